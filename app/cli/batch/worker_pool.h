#pragma once
// Worker threads that live as long as a run: started once, woken for each
// piece of work, the calling thread always one of the workers. When the
// system refuses a thread, the pool makes do with those it has, down to the
// calling thread alone.

#include <condition_variable>
#include <cstdint>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zantrel::cli {

// The processors this process may run on (its affinity mask), at least 1.
// Read once; later calls return the first answer.
std::size_t UsableProcessors();

// Starts a thread running body, or raises std::system_error as std::thread
// does when the system refuses one. Tests put a starter in that refuses.
using TThreadStarter = std::function<std::thread(std::function<void()> body)>;

std::thread StartThread(std::function<void()> body);

class TWorkerPool {
public:
    // Asks for wanted workers, the calling thread among them (so wanted - 1
    // threads are started). A refused start ends the starting; the pool
    // keeps the threads started before it.
    explicit TWorkerPool(std::size_t wanted, const TThreadStarter& start = StartThread);
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    // The workers there are, the calling thread included (1 when no thread started).
    std::size_t Size() const { return helpers_.size() + 1; }

    // Runs job(w) on workers w = 0 .. used - 1 (used at most Size(); 0 is
    // the calling thread) and returns when all have finished. An exception
    // of a job is raised again here, the first worker's first.
    void Run(std::size_t used, const std::function<void(std::size_t worker)>& job);

private:
    void Serve(std::size_t worker);

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t used_ = 0;
    std::size_t pending_ = 0;       // helpers still on the current job
    std::uint64_t generation_ = 0;  // counts the jobs, so a helper runs each once
    bool stopping_ = false;
    std::vector<std::exception_ptr> failures_;
};

}  // namespace zantrel::cli
