#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"

#include <string>
#include <utility>

namespace Engine::Widgets {

// Hangs a handler of another object on a callback, keyed by that owner and the name of its
// handling member, so the owner can take it off again (Callback::Remove with the same key).
// Once the owner is destroyed the handler no longer runs, and the first call after that drops
// it from the list.
template <class... Args, class F>
CallbackId AddOwnedHandler(Callback<void(Args...)>& callback, const Object* owner, std::string member, F&& handler)
{
    CallbackKey key{owner, std::move(member)};
    return callback.Add(key, [&callback, key, life = Handle<Object>(owner),
                              call = std::forward<F>(handler)](Args... args) {
        if (!life) {
            // Runs from the callback's own call, so the callback is there; the list is
            // changed for the next call.
            callback.Remove(key);
            return;
        }
        call(args...);
    });
}

} // namespace Engine::Widgets
