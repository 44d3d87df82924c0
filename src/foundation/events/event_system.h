#pragma once

#include "engine/core/callback.h"
#include "foundation/events/game_event.h"
#include "foundation/pools/object_pool.h"
#include "foundation/singletons/abstract_singleton.h"

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Qor {

template <class T>
concept EventType = std::derived_from<T, IEvent> && Poolable<T>;

// The process-wide publish and subscribe bus. Listeners register for one exact event
// type; base types and interfaces of a sent event are never consulted. Main thread only.
class EventSystem : public AbstractSingleton<EventSystem> {
public:
    template <class T>
    using EventDelegate = std::function<void(T&)>;

    // Appends the listener; one added twice runs twice. The key is what RemoveListener
    // finds it by.
    template <EventType T>
    void AddListener(Engine::CallbackKey key, EventDelegate<T> del)
    {
        auto& entry = delegates[typeid(T)];
        if (!entry)
            entry = std::make_shared<TypedListeners<T>>();
        static_cast<TypedListeners<T>&>(*entry).listeners.Add(std::move(key), std::move(del));
    }

    // Removes the listener last added with this key; a type left without listeners loses
    // its entry.
    template <EventType T>
    void RemoveListener(const Engine::CallbackKey& key)
    {
        auto found = delegates.find(typeid(T));
        if (found == delegates.end())
            return;
        auto& listeners = static_cast<TypedListeners<T>&>(*found->second).listeners;
        if (listeners.Remove(key) && listeners.Empty())
            delegates.erase(found);
    }

    // Hands the event to the listeners of its exact type, in the order they were added,
    // then returns it to its pool. Listeners added or removed meanwhile take effect from
    // the next event. A listener's exception reaches the caller and skips the listeners
    // after it; the event still goes back to its pool.
    void SendEvent(Pooled<IEvent> e);

private:
    struct Listeners {
        virtual ~Listeners() = default;
        virtual void Invoke(IEvent& e) const = 0;
    };

    template <class T>
    struct TypedListeners final : Listeners {
        Engine::Callback<void(T&)> listeners;
        void Invoke(IEvent& e) const override { listeners.Invoke(static_cast<T&>(e)); }
    };

    std::unordered_map<std::type_index, std::shared_ptr<Listeners>> delegates;
};

namespace EventSystemExtensions {

// Takes a T from its pool, lets the initializer fill it, when one is given, and sends it.
template <EventType T>
void SendEvent(EventSystem& es, const std::function<void(T&)>& initializer = nullptr)
{
    es.SendEvent(ObjectPoolManager::CreateObject<T>(initializer));
}

} // namespace EventSystemExtensions

} // namespace Qor
