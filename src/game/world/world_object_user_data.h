#pragma once

#include "foundation/serialization/custom_serializer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Mewsly {

// One saved field of a world object: the field's name and the serializer's text of its value.
struct WorldObjectUserDataPair {
    std::string key;
    std::string value;
};

// The saved fields of one world object, in the order their keys were first written.
// Each value is a self-contained text of the record serializer, so it reads back whatever
// else the record holds.
class WorldObjectUserData {
public:
    std::vector<std::shared_ptr<WorldObjectUserDataPair>> data;

    // Writes the value under the key, in the key's first place. A value the serializer
    // cannot write (a null reference: it logs why) is stored as an empty value.
    template <class T>
    void SetData(std::string_view key, const T& value)
    {
        WorldObjectUserDataPair& pair = FindOrAdd(key);
        pair.value = Qor::CustomSerializer::SerializeToString(value).value_or(std::string());
    }

    // The first pair with the key, or null.
    std::shared_ptr<WorldObjectUserDataPair> GetData(std::string_view key) const;

    // The default when the key is missing or its value empty; else the value read back,
    // which is T's zero value when the text does not read as a T (after the serializer's log).
    template <class T>
    T GetData(std::string_view key, const T& defaultValue) const
    {
        const auto pair = GetData(key);
        if (!pair || pair->value.empty())
            return defaultValue;
        return Qor::CustomSerializer::DeserializeFromString<T>(pair->value);
    }

private:
    WorldObjectUserDataPair& FindOrAdd(std::string_view key);
};

} // namespace Mewsly
