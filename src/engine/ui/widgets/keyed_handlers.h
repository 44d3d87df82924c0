#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Widgets {

// Handlers hung on a widget by other components, each under its owner and the owner's
// member name. A handler whose owner has been destroyed is never called again and is
// dropped from the list, so a list on a long-lived widget never keeps a dead component's
// handler.
template <class... Args>
class KeyedHandlers {
public:
    using Handler = std::function<void(Args...)>;

    // A null owner is refused (a handler that could never be dropped); answers 0 then.
    CallbackId Add(const Object* owner, std::string member, Handler handler)
    {
        if (!owner || !handler)
            return 0;
        DropDeadKeys();
        const Handle<Object> alive(owner);
        const CallbackId id =
            callback_.AddWhile([alive] { return alive.Get() != nullptr; }, std::move(handler));
        keys_.push_back({alive, std::move(member), id});
        return id;
    }

    // Removes the handler last added under the owner and member.
    bool Remove(const Object* owner, const std::string& member)
    {
        for (auto it = keys_.rbegin(); it != keys_.rend(); ++it) {
            if (it->owner.Get() != owner || it->member != member)
                continue;
            const CallbackId id = it->id;
            keys_.erase(std::next(it).base());
            return callback_.Remove(id);
        }
        return false;
    }

    bool Contains(const Object* owner, const std::string& member) const
    {
        return std::any_of(keys_.begin(), keys_.end(), [&](const Key& key) {
            return owner && key.owner.Get() == owner && key.member == member;
        });
    }

    void Clear()
    {
        callback_.Clear();
        keys_.clear();
    }

    // Handlers whose owner is alive.
    std::size_t Count() const
    {
        return static_cast<std::size_t>(
            std::count_if(keys_.begin(), keys_.end(), [](const Key& key) { return key.owner.Get() != nullptr; }));
    }

    // Runs the live handlers in the order they were added and drops the dead ones.
    void Invoke(Args... args)
    {
        DropDeadKeys();
        callback_.Invoke(args...);
    }

private:
    struct Key {
        Handle<Object> owner;
        std::string member;
        CallbackId id = 0;
    };

    void DropDeadKeys()
    {
        std::erase_if(keys_, [this](const Key& key) {
            if (key.owner.Get())
                return false;
            callback_.Remove(key.id);
            return true;
        });
    }

    Callback<void(Args...)> callback_;
    std::vector<Key> keys_;
};

} // namespace Engine::Widgets
