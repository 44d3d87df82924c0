/*
 * Carries actions from other threads to the main thread through two locked lists, one for
 * immediate and one for delayed actions. QueueOnMainThread takes a shared hold on the registered
 * dispatcher's lists through Current and appends to one of them. Update moves what is due into
 * currentActions under the list's lock, and RunCurrent runs it once the lock is released. Awake
 * publishes the lists and OnDestroy withdraws them.
 */
#include "foundation/threading/threading.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/threading/worker_threads.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace Qor {

Threading* Threading::Instance()
{
    if (!instance) {
        Engine::SceneObject* object = Engine::SceneObject::Create("_Threading");
        object->SetHideFlags(Engine::HideInHierarchy | Engine::NotEditable);
        instance = object->AddComponent<Threading>(); // its wake registers it
        isInitialized = true;
    }
    return instance.Get();
}

void Threading::QueueOnMainThread(std::function<void()> action, float time, std::string name)
{
    if (!isInitialized)
        return;
    // This copy of the shared pointer keeps the lists alive for the rest of the call, even if the
    // main thread destroys the dispatcher meanwhile.
    const std::shared_ptr<Queues> queues = Current();
    if (!queues)
        return;
    // A NaN fails every comparison, so a named item with a NaN due time would never pass the `<=`
    // test in Update and would stay in the list.
    if (std::isnan(time)) {
        Engine::Log::Warning("Threading: a delay that is not a number was queued; running it without delay");
        time = 0.0f;
    }
    // The absolute value sends negative delays to the delayed list too: a time of -1 gives a due
    // time already past, so the next delayed pass can take it.
    if (std::abs(time) > std::numeric_limits<float>::denorm_min() || !name.empty()) {
        const float due = Engine::Time::ThreadSafeTime() + time;
        // The search for the name and the append share one lock, so two threads queuing the same
        // name cannot both add an item.
        std::lock_guard lock(queues->delayedLock);
        if (!name.empty()) {
            auto& delayed = queues->delayed;
            auto pending = std::find_if(delayed.begin(), delayed.end(), [&](auto& item) { return item.name == name; });
            if (pending != delayed.end()) {
                pending->time = due;
                return;
            }
        }
        queues->delayed.push_back({due, std::move(action), std::move(name)});
    } else {
        std::lock_guard lock(queues->actionsLock);
        queues->actions.push_back(std::move(action));
    }
}

void Threading::RunAsync(std::function<void()> action)
{
    // Done here because the worker cannot create the dispatcher itself, and without one its
    // QueueOnMainThread calls would return early.
    if (!isInitialized && Engine::Application::isPlaying())
        Instance();
    Engine::WorkerThreads::Current().Run(std::move(action));
}

std::shared_ptr<Threading::Queues> Threading::Current()
{
    std::lock_guard lock(currentLock);
    return current;
}

void Threading::SetCurrent(std::shared_ptr<Queues> queues)
{
    std::lock_guard lock(currentLock);
    std::swap(current, queues); // the lists let go, if at all, after the lock
}

void Threading::Awake()
{
    CachedComponent::Awake();
    // A second dispatcher destroys its whole object and never publishes its own lists, so
    // `current` keeps pointing at those of the first.
    if (!instance) {
        instance = this;
        isInitialized = true;
        SetCurrent(queues);
    } else if (instance.Get() != this) {
        Engine::Object::Destroy(sceneObject());
        return;
    }
    Engine::SceneManager::DontDestroyOnLoad(sceneObject());
}

void Threading::Update()
{
    // Outside play mode the queued actions are dropped, not kept for later.
    if (!Engine::Application::isPlaying()) {
        Clear();
        return;
    }
    std::size_t count = 0;
    {
        std::lock_guard lock(queues->actionsLock);
        auto& actions = queues->actions;
        // With 5000 actions queued, this frame takes the first 4000 in queue order and the other
        // 1000 move to the front for the next frame.
        count = std::min(actions.size(), MaxActionsPerFrame);
        const auto end = actions.begin() + static_cast<std::ptrdiff_t>(count);
        std::move(actions.begin(), end, currentActions.begin());
        actions.erase(actions.begin(), end);
    }
    // Runs after the lock is released, since an action may call QueueOnMainThread and would
    // otherwise lock the same mutex twice. An immediate action added that way waits for the next
    // update.
    RunCurrent(count);

    count = 0;
    {
        std::lock_guard lock(queues->delayedLock);
        auto& delayed = queues->delayed;
        // Walking backwards lets each erase shift only items already visited. Due items therefore
        // run in reverse list order, and those beyond the frame's limit stay for a later update.
        for (std::size_t i = delayed.size(); i-- > 0 && count < MaxActionsPerFrame;) {
            if (delayed[i].time <= Engine::Time::time()) {
                currentActions[count++] = std::move(delayed[i].action);
                delayed.erase(delayed.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    RunCurrent(count);
}

void Threading::RunCurrent(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        // Emptying the slot makes this local the owner, so the action's captures go at the end of
        // the iteration instead of lingering in the buffer.
        const auto action = std::exchange(currentActions[i], nullptr);
        // Caught for each action, so one that throws is logged and the rest of the batch still
        // runs.
        try {
            if (action)
                action();
        } catch (const std::exception& e) {
            Engine::Log::Exception(e, this);
        } catch (...) {
            Engine::Log::Exception("Threading: unknown exception in a queued action", this);
        }
    }
}

void Threading::OnDestroy()
{
    // Clears only this component's own lists, so a duplicate going away leaves the registered
    // dispatcher's work alone.
    Clear();
    if (instance.Get() == this) {
        instance.Reset();
        SetCurrent(nullptr);
    }
}

void Threading::Clear()
{
    // Dropped after the locks: an action's captures may queue again as they go.
    std::vector<std::function<void()>> actions;
    std::vector<DelayedQueueItem> delayed;
    {
        std::lock_guard lock(queues->actionsLock);
        actions.swap(queues->actions);
    }
    {
        std::lock_guard lock(queues->delayedLock);
        delayed.swap(queues->delayed);
    }
}

} // namespace Qor
