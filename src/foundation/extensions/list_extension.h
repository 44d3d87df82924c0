#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <vector>

namespace Qor::Extensions {

// List operations; the random ones draw from the engine's shared source (main thread).
class ListExtension {
public:
    ListExtension() = delete;

    // Fisher–Yates in place: every order is equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list)
    {
        Engine::Random::Shuffle(list);
    }

    // The element at a uniformly drawn index. An empty list is a misuse: std::out_of_range.
    template <class T>
    static const T& RandomElement(const std::vector<T>& list)
    {
        return list.at(static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size()))));
    }

    // The first element, from the front, that satisfies the predicate; else T{}.
    template <class T, class Predicate>
    static T FindFirstOrDefault(const std::vector<T>& list, Predicate predicate)
    {
        const auto it = std::find_if(list.begin(), list.end(), predicate);
        return it != list.end() ? *it : T{};
    }

    // The same from the back.
    template <class T, class Predicate>
    static T FindLastOrDefault(const std::vector<T>& list, Predicate predicate)
    {
        const auto it = std::find_if(list.rbegin(), list.rend(), predicate);
        return it != list.rend() ? *it : T{};
    }

    // Whether every element of other is in the list; true for an empty other.
    template <class T>
    static bool ContainsAll(const std::vector<T>& list, const std::vector<T>& other)
    {
        return std::all_of(other.begin(), other.end(),
                           [&](const T& item) { return std::find(list.begin(), list.end(), item) != list.end(); });
    }
};

} // namespace Qor::Extensions
