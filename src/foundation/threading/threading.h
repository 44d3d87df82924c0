#pragma once

#include "foundation/singletons/cached_component.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Qor {

// The bridge from other threads to the main thread. RunAsync starts a worker thread for
// one action; the worker hands results back with QueueOnMainThread. The dispatcher, on
// the hidden object "_Threading", runs the queued actions in its frame update, at most
// MaxActionsPerFrame a frame, then the delayed actions whose time has come.
//
// Its two lists are owned together with the component and shared with the threads that
// queue into them, so a worker that still holds them after the dispatcher went appends
// to lists nobody runs: its work is dropped, never run by a later dispatcher. Each list
// has its own lock; the two are never held together, and never while an action runs.
class Threading : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static constexpr std::size_t MaxActionsPerFrame = 4000;

    struct DelayedQueueItem {
        float time = 0;                // game time in seconds at which the action is due
        std::function<void()> action;
        std::string name;              // empty for an anonymous item
    };

    // Creates the dispatcher on first use (and after it was destroyed). Main thread only.
    static Threading* Instance();
    // Set once a dispatcher was created or woke; never cleared.
    static bool IsInitialized() { return isInitialized.load(); }

    // Any thread. A delay (of more than the smallest positive float) or a name sends the
    // action to the delayed list, due at the current game time plus `time`. Queuing a
    // name that is pending only moves that item's due time: it keeps its first action and
    // this one is dropped. Anything else runs at the dispatcher's next update. Dropped
    // without a word while there is no dispatcher.
    static void QueueOnMainThread(std::function<void()> action, float time = 0.0f, std::string name = {});
    // Starts a worker thread for the action (creating the dispatcher first when none was
    // ever created, in play mode). Main thread only.
    static void RunAsync(std::function<void()> action);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Queues {
        std::mutex actionsLock;
        std::vector<std::function<void()>> actions;
        std::mutex delayedLock;
        std::vector<DelayedQueueItem> delayed;
    };

    void Clear();
    void RunCurrent(std::size_t count);

    static inline Engine::Handle<Threading> instance;   // main thread only
    static inline std::atomic<bool> isInitialized{false};
    static std::shared_ptr<Queues> Current();
    static void SetCurrent(std::shared_ptr<Queues> queues);

    // The lists of the registered dispatcher, as the other threads find them. The lock
    // guards only the copy of the pointer, never a list.
    static inline std::mutex currentLock;
    static inline std::shared_ptr<Queues> current;

    std::shared_ptr<Queues> queues = std::make_shared<Queues>();
    // The run buffer of one frame, allocated once.
    std::vector<std::function<void()>> currentActions = std::vector<std::function<void()>>(MaxActionsPerFrame);
};

} // namespace Qor
