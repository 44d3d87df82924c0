#pragma once

#include "engine/core/random.h"
#include "foundation/pools/cached_list.h"
#include "foundation/pools/object_pool.h"

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ranges>

namespace Qor::General {

// An item that a WeightedRandomList picks in proportion to its weight.
class IHasRandomWeight {
public:
    virtual ~IHasRandomWeight() = default;
    virtual float RandomWeight() const = 0;
};

// Items given by value or through a pointer-like handle.
template <class T>
concept RandomWeighted = requires(const T& item) {
    { item.RandomWeight() } -> std::convertible_to<float>;
} || requires(const T& item) {
    { item->RandomWeight() } -> std::convertible_to<float>;
};

// A pooled list that picks items by weight: an item owns the share of [0, maxDistance]
// that its weight covers, in list order.
template <RandomWeighted T>
class WeightedRandomList : public CachedList<T> {
public:
    // The sum of the weights, kept by RecalculateMaxDistance and GetAndRemoveItem.
    float maxDistance = 0.0f;

    WeightedRandomList() = default;
    template <std::ranges::input_range Items>
    explicit WeightedRandomList(const Items& items)
    {
        Add(items);
    }
    WeightedRandomList(std::initializer_list<T> items) { Add(items); }

    // A list from the pool holding the items; the handle gives it back.
    template <std::ranges::input_range Items>
    static Pooled<WeightedRandomList> Get(const Items& items)
    {
        auto list = ObjectPoolManager::CreateObject<WeightedRandomList>();
        list->Add(items);
        return list;
    }

    void RecalculateMaxDistance()
    {
        maxDistance = 0.0f;
        for (const T& item : *this)
            maxDistance += WeightOf(item);
    }

    // The first item whose running weight sum reaches maxDistance × randomValue; −1 when
    // none does (an empty list, a value above 1 or not a number).
    int GetIndex(float randomValue) const
    {
        const float threshold = maxDistance * randomValue;
        float sum = 0.0f;
        for (std::size_t i = 0; i < this->size(); ++i) {
            sum += WeightOf((*this)[i]);
            if (threshold <= sum)
                return static_cast<int>(i);
        }
        return -1;
    }

    std::optional<T> GetItem(float randomValue) const
    {
        const int index = GetIndex(randomValue);
        return index < 0 ? std::nullopt : std::optional<T>((*this)[static_cast<std::size_t>(index)]);
    }

    // With a draw in [0, 1] from the engine's shared source.
    std::optional<T> GetRandomItem() const { return GetItem(Engine::Random::value()); }

    std::optional<T> GetAndRemoveItem(float randomValue)
    {
        const int index = GetIndex(randomValue);
        if (index < 0)
            return std::nullopt;
        const auto at = this->begin() + index;
        std::optional<T> item(std::move(*at));
        this->erase(at);
        maxDistance -= WeightOf(*item);
        return item;
    }

    void OnReturnedToPool() noexcept override
    {
        CachedList<T>::OnReturnedToPool();
        maxDistance = 0.0f;
    }

private:
    static float WeightOf(const T& item)
    {
        if constexpr (requires { item.RandomWeight(); })
            return static_cast<float>(item.RandomWeight());
        else
            return static_cast<float>(item->RandomWeight());
    }

    template <class Items>
    void Add(const Items& items)
    {
        for (const auto& item : items)
            this->push_back(item);
        RecalculateMaxDistance();
    }
};

} // namespace Qor::General
