#pragma once

#include "foundation/serialization/custom_serializer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PlayerTests {

// Writes the value, lets `edit` change the field maps of every stored object of the named
// class, and reads the result back: a saved form the current code would never write, such
// as an older one without some fields, or a damaged one.
template <class T>
std::shared_ptr<T> ReadEdited(const std::shared_ptr<T>& value, const std::string& className,
                              const std::function<void(nlohmann::json& fields)>& edit)
{
    const auto bytes = Qor::CustomSerializer::SerializeToBytes(value);
    if (!bytes)
        return nullptr;
    nlohmann::json document = nlohmann::json::from_cbor(*bytes);
    const auto& types = document["types"];
    for (auto& object : document["objects"]) {
        const auto typeIndex = object[0].get<std::size_t>();
        if (typeIndex < types.size() && types[typeIndex].get<std::string>() == className)
            edit(object[1]);
    }
    const std::vector<std::uint8_t> edited = nlohmann::json::to_cbor(document);
    return Qor::CustomSerializer::DeserializeFromBytes<std::shared_ptr<T>>(edited);
}

} // namespace PlayerTests
