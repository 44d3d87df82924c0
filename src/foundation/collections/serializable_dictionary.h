#pragma once

#include "engine/reflection/registration.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Qor {

// Marks the serializable dictionaries of every key and value type.
struct ISerializableDictionary {};

// A key-value map that survives both authored-data and object-graph serialization: before
// it is written it mirrors its entries into a list of pairs, and after it is read it
// rebuilds itself from that list. Only `dictionary` is authoritative while the game runs.
template <class TKey, class TValue>
class SerializableDictionary : public ISerializableDictionary {
public:
    struct Pair {
        TKey key{};
        TValue value{};

        Pair() = default;
        Pair(TKey k, TValue v) : key(std::move(k)), value(std::move(v)) {}
        const TKey& Key() const { return key; }
        const TValue& Value() const { return value; }
    };

    // Reading a missing key throws std::out_of_range.
    const TValue& operator[](const TKey& key) const { return dictionary.at(key); }
    // Adds or replaces.
    void Set(const TKey& key, TValue value) { dictionary.insert_or_assign(key, std::move(value)); }

    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        for (const auto& entry : dictionary)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        for (const auto& entry : dictionary)
            values.push_back(entry.second);
        return values;
    }
    std::size_t Count() const { return dictionary.size(); }

    bool TryGetValue(const TKey& key, TValue& value) const
    {
        auto it = dictionary.find(key);
        if (it == dictionary.end())
            return false;
        value = it->second;
        return true;
    }
    bool ContainsKey(const TKey& key) const { return dictionary.count(key) != 0; }
    bool ContainsValue(const TValue& value) const
    {
        for (const auto& entry : dictionary)
            if (entry.second == value)
                return true;
        return false;
    }
    void Remove(const TKey& key) { dictionary.erase(key); }
    // Throws std::invalid_argument for a key already present.
    void Add(const TKey& key, TValue value)
    {
        if (!dictionary.try_emplace(key, std::move(value)).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    }
    void Clear() { dictionary.clear(); }

    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

    void OnBeforeSerialize()
    {
        serializedDictionary.clear();
        for (const auto& [key, value] : dictionary)
            serializedDictionary.emplace_back(key, value);
    }
    // A later pair with an equal key overwrites an earlier one.
    void OnAfterDeserialize()
    {
        dictionary.clear();
        for (const Pair& pair : serializedDictionary)
            dictionary.insert_or_assign(pair.key, pair.value);
    }
    void OnSerializing() { OnBeforeSerialize(); }
    void OnDeserialized() { OnAfterDeserialize(); }

    std::vector<Pair> serializedDictionary;
    std::map<TKey, TValue> dictionary;
};

// Registers one instantiation (and its pair) under a full name, such as
// "Qor.SerializableDictionary<int32,string>"; call it from a registration block.
template <class TKey, class TValue>
void RegisterSerializableDictionary(std::string_view fullName)
{
    using namespace Engine::Reflection;
    using Dictionary = SerializableDictionary<TKey, TValue>;
    using Pair = typename Dictionary::Pair;
    Class<Pair>(std::string(fullName) + ".Pair").Serializable().Field("key", &Pair::key).Field("value", &Pair::value);
    Class<Dictionary>(fullName)
        .Serializable()
        .Field("serializedDictionary", &Dictionary::serializedDictionary)
        .Field("dictionary", &Dictionary::dictionary);
}

} // namespace Qor
