#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Engine {

// Background work, one thread per action. An exception that leaves an action is caught
// and logged on the worker: it never ends the process. Threads are joined, never
// detached: finished ones at the next Run, the others when the runtime goes, which
// waits for them. Main thread only; the actions themselves reach the main thread
// through a queue of their own.
class WorkerThreads {
public:
    WorkerThreads() = default;
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // The current runtime's workers.
    static WorkerThreads& Current();

    void Run(std::function<void()> action);
    // Workers started and not yet joined.
    std::size_t count() const { return workers_.size(); }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void JoinFinished();

    std::vector<Worker> workers_;
};

} // namespace Engine
