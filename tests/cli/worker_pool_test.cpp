/*
 * Tests for the worker pool and for how a batch run copes when threads cannot be started.
 * RefusingAfter builds a TThreadStarter that throws std::system_error once a set count is reached,
 * so the pool must shrink to the threads it actually gets. The tests check which workers run for
 * each job, that a job's exception reaches the caller without breaking the pool, and that a full
 * batch gives the same status and output whatever the number of granted threads.
 */
#include "worker_pool.h"

#include <atomic>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <gtest/gtest.h>

#include "batch_command.h"

namespace zantrel::cli {
namespace {

// Starts the first `allowed` threads, then refuses as a process at its
// thread limit does.
TThreadStarter RefusingAfter(int allowed, std::shared_ptr<int> started = std::make_shared<int>(0)) {
    // The counter is held by shared_ptr, so every copy of the starter counts toward the same
    // limit.
    return [allowed, started](std::function<void()> body) {
        // resource_unavailable_try_again is the error std::thread raises when the system has no
        // thread to give.
        if (*started >= allowed)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        ++*started;
        return std::thread(std::move(body));
    };
}

TEST(WorkerPool, RunsEachWorkerOnceForEveryJobAndKeepsItsThreads) {
    TWorkerPool pool(4);
    ASSERT_EQ(pool.Size(), 4U);
    std::array<std::atomic<int>, 4> runs{};
    // Run(n, ...) runs workers 0 to n-1, and n cycles through 1 to 4, so worker w runs in 100 -
    // 25·w jobs: 100, 75, 50, 25.
    for (std::size_t job = 0; job < 100; ++job) pool.Run(job % 4 + 1, [&](std::size_t w) { ++runs[w]; });
    EXPECT_EQ(runs[0], 100);
    EXPECT_EQ(runs[1], 75);
    EXPECT_EQ(runs[2], 50);
    EXPECT_EQ(runs[3], 25);
}

TEST(WorkerPool, MakesDoWithTheThreadsTheSystemGrants) {
    for (int allowed : {0, 1, 2}) {
        TWorkerPool pool(8, RefusingAfter(allowed));
        // The calling thread counts as a worker, so with no thread granted the pool still has size
        // 1.
        EXPECT_EQ(pool.Size(), static_cast<std::size_t>(allowed) + 1);
        std::atomic<int> runs = 0;
        // Asking for 8 workers runs only as many as the pool holds.
        pool.Run(8, [&](std::size_t) { ++runs; });
        EXPECT_EQ(runs, allowed + 1);
    }
}

TEST(WorkerPool, AnErrorOfAJobIsRaisedInTheCallerAndThePoolGoesOn) {
    TWorkerPool pool(3);
    // Worker 2's exception must come out of Run; the next Run must still run all three workers.
    EXPECT_THROW(pool.Run(3,
                          [](std::size_t w) {
                              if (w == 2) throw std::runtime_error("worker 2");
                          }),
                 std::runtime_error);
    std::atomic<int> runs = 0;
    pool.Run(3, [&](std::size_t) { ++runs; });
    EXPECT_EQ(runs, 3);
}

// A schedule long enough for several workers, with passing, failing and
// refused rows mixed.
std::string MixedSchedule(int rows) {
    std::string schedule = "id,model,Wk,f,DeflLimitN\n";
    // Odd rows are double spans. Every 11th row gets a non-numeric f and every 13th a zero
    // deflection limit; row 0 gets both.
    for (int i = 0; i < rows; ++i) {
        schedule += "M" + std::to_string(i) + (i % 2 ? ",double," : ",simple,") + std::to_string(1 + i % 7) + "," +
                    (i % 11 == 0 ? "x" : "85.5") + "," + (i % 13 == 0 ? "0" : "180") + "\n";
    }
    return schedule;
}

std::pair<int, std::string> RunWith(const std::string& schedule, std::size_t workers, const TThreadStarter& start) {
    std::istringstream in(schedule);
    std::ostringstream out, err;
    TBatchOptions options;
    options.workers = workers;
    options.startThread = start;
    const int status = RunBatch(in, options, out, err);
    // Joining both streams with a marker lets one comparison cover the status, the output and the
    // errors.
    return {status, out.str() + "\n--\n" + err.str()};
}

// With fewer threads than processors the run finishes with the same output
// in input order, down to the calling thread alone.
TEST(WorkerPool, ABatchRunFinishesWhenThreadsAreRefused) {
    const std::string schedule = MixedSchedule(1000);
    // One worker with the real starter gives the reference result; its status is expected to be 2.
    const auto alone = RunWith(schedule, 1, StartThread);
    EXPECT_EQ(alone.first, 2);
    for (int allowed : {0, 1, 3}) {
        SCOPED_TRACE(allowed);
        // Four workers requested with only 0, 1 or 3 threads granted must match the reference
        // exactly, order included.
        EXPECT_EQ(RunWith(schedule, 4, RefusingAfter(allowed)), alone);
    }
}

}  // namespace
}  // namespace zantrel::cli
