#pragma once

#include "engine/core/object.h"
#include "engine/core/owned_callback.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Widgets {

// Keeps a widget hooked on an asset that may name a replacement (a font, an atlas) and on
// each replacement down its chain, since a change anywhere on it changes what draws. T has
// `Callback<void(T&)> onChanged` and `T* replacement()`. The owner hooks again on each
// change, as a replacement may have changed.
// Whether following replacements from `from` reaches `target`.
template <class T>
bool LeadsTo(const T* from, const T* target)
{
    std::vector<const T*> seen;
    for (const T* step = from; step; step = step->replacement()) {
        if (step == target)
            return true;
        if (std::find(seen.begin(), seen.end(), step) != seen.end())
            return false; // a loop that does not pass the target
        seen.push_back(step);
    }
    return false;
}

// The end of the chain of replacements from `first`, `first` when it has none. Authored
// data may still form a loop; it ends where an asset comes round again.
template <class T>
const T* EndOfReplacements(const T* first)
{
    std::vector<const T*> seen{first};
    const T* asset = first;
    while (const T* next = asset->replacement()) {
        if (std::find(seen.begin(), seen.end(), next) != seen.end())
            break;
        seen.push_back(next);
        asset = next;
    }
    return asset;
}

template <class T>
class ReplacementFollower {
public:
    ReplacementFollower(const Object* owner, std::string member) : owner_(owner), member_(std::move(member)) {}

    void Follow(T* first, const std::function<void()>& onChange)
    {
        Unfollow();
        for (T* asset = first; asset; asset = asset->replacement()) {
            // A loop in authored replacements ends where an asset comes round again.
            if (std::any_of(followed_.begin(), followed_.end(), [asset](const Handle<T>& f) { return f.Get() == asset; }))
                break;
            followed_.emplace_back(asset);
            AddOwned(asset->onChanged, owner_, member_, [onChange](T&) { onChange(); });
        }
    }

    void Unfollow()
    {
        for (const Handle<T>& asset : followed_)
            if (T* followed = asset.Get())
                followed->onChanged.Remove(OwnedKey(owner_, member_));
        followed_.clear();
    }

private:
    const Object* owner_;
    std::string member_;
    std::vector<Handle<T>> followed_;
};

} // namespace Engine::Widgets
