#pragma once

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

#include <string>
#include <utility>

namespace Engine {

// The key a handler of `owner`'s member `member` goes under; Callback::Remove with it takes
// that handler off again.
inline CallbackKey OwnedKey(const Object* owner, std::string member) { return {owner, std::move(member)}; }

// Hangs a handler of another object on a callback, keyed by that owner and its handling
// member (see OwnedKey), so the owner can take it off by the same key. Once the owner is
// destroyed the handler is never called again and the next call drops it, so a long-lived
// callback keeps no dead object's handler. A handler without an owner could never be dropped:
// it is refused with a warning and 0 is answered.
template <class... Args, class F>
CallbackId AddOwned(Callback<void(Args...)>& callback, const Object* owner, std::string member, F&& handler)
{
    if (!owner) {
        Log::Warning("A handler '" + member + "' without an owner is not added");
        return 0;
    }
    return callback.AddWhile(OwnedKey(owner, std::move(member)),
                             [life = Handle<Object>(owner)] { return static_cast<bool>(life); },
                             std::forward<F>(handler));
}

} // namespace Engine
