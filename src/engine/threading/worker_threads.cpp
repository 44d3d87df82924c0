/*
 * Runs each action on a new thread and keeps that thread until it is joined. A worker raises its
 * shared flag as its last step; each Run first joins the workers whose flag is up, and the
 * destructor joins the rest.
 */
#include "engine/threading/worker_threads.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <exception>
#include <utility>

namespace Engine {

WorkerThreads::~WorkerThreads()
{
    // Nothing tells an action to stop, so this blocks until the longest one returns.
    for (auto& worker : workers_)
        worker.thread.join();
}

WorkerThreads& WorkerThreads::Current() { return Runtime::Current().Service<WorkerThreads>(); }

void WorkerThreads::Run(std::function<void()> action)
{
    JoinFinished();
    // Held by shared pointer because worker and list entry both use the flag, and entries move
    // when the vector grows or is compacted.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([action = std::move(action), finished]() mutable {
        if (action)
            RunLogged(action, nullptr, "WorkerThreads: unknown exception in a worker");
        action = nullptr; // captures go on the worker, before it reports
        finished->store(true, std::memory_order_release);
    });
    workers_.push_back({std::move(thread), std::move(finished)});
}

void WorkerThreads::JoinFinished()
{
    std::erase_if(workers_, [](Worker& worker) {
        // The acquire pairs with the worker's release store. Once the flag is seen, the action has
        // ended and the join waits only for the thread to exit.
        if (!worker.finished->load(std::memory_order_acquire))
            return false;
        worker.thread.join();
        return true;
    });
}

} // namespace Engine
