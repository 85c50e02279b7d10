/*
 * Keeps helper threads parked on a condition variable between jobs. Run publishes a job pointer
 * under the mutex, bumps the generation and wakes the helpers, runs worker 0 on the caller, then
 * waits until the count of busy helpers falls to zero. Each worker stores a thrown exception in
 * its own failures_ slot, and Run rethrows the lowest-numbered one.
 */
#include "worker_pool.h"

#include <algorithm>
#include <system_error>

#include <sched.h>

namespace zantrel::cli {

namespace {

std::size_t CountUsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<std::size_t>(count);
    }
    // hardware_concurrency may return 0, hence the floor of 1.
    return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace

std::size_t UsableProcessors() {
    // A function-local static is initialised once, even when the first calls come from several
    // threads at once.
    static const std::size_t count = CountUsableProcessors();
    return count;
}

std::thread StartThread(std::function<void()> body) { return std::thread(std::move(body)); }

TWorkerPool::TWorkerPool(std::size_t wanted, const TThreadStarter& start) {
    for (std::size_t w = 1; w < wanted; ++w) {
        try {
            helpers_.push_back(start([this, w] { Serve(w); }));
        } catch (const std::system_error&) {
            break;  // no more threads for this process: the ones there are do the work
        }
    }
    // Sized once the starting is over and Size() is known; helpers touch it only after a Run has
    // woken them.
    failures_.resize(Size());
}

TWorkerPool::~TWorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void TWorkerPool::Serve(std::size_t worker) {
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(std::size_t)>* job = nullptr;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            // Helpers numbered at or beyond used_ sit this job out, and since pending_ does not
            // count them they do not decrement it.
            if (worker < used_) job = job_;
        }
        if (!job) continue;
        try {
            (*job)(worker);
        } catch (...) {
            failures_[worker] = std::current_exception();
        }
        {
            std::lock_guard lock(mutex_);
            if (--pending_ == 0) done_.notify_one();
        }
    }
}

void TWorkerPool::Run(std::size_t used, const std::function<void(std::size_t)>& job) {
    // Clamped to 1 .. Size(): used 0 becomes 1, and used 10 on a pool of 4 becomes 4; with 1 no
    // helper is woken and the mutex is never taken.
    used = std::min(std::max<std::size_t>(used, 1), Size());
    if (used > 1) {
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            used_ = used;
            pending_ = used - 1;
            ++generation_;
        }
        wake_.notify_all();
    }
    try {
        job(0);
    } catch (...) {
        failures_[0] = std::current_exception();
    }
    if (used > 1) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return pending_ == 0; });
        job_ = nullptr;
    }
    for (std::exception_ptr& failure : failures_) {
        if (!failure) continue;
        const std::exception_ptr first = failure;
        // Every slot is cleared so the next Run starts with no stale failures.
        for (std::exception_ptr& other : failures_) other = nullptr;
        std::rethrow_exception(first);
    }
}

}  // namespace zantrel::cli
