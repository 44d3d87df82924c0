#pragma once

#include "engine/core/log.h"
#include "engine/serialization/base64.h"
#include "engine/serialization/object_graph.h"

#include <rttr/type.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Qor {

// May rename a stored type before it is looked up, for data written before a class was
// renamed or moved. Each replacer registers itself once at start-up with
// CustomSerializationBinder::AddTypeReplacer.
class AbstractCustomSerializationTypeReplacer {
public:
    virtual ~AbstractCustomSerializationTypeReplacer() = default;
    // Returns true when it changed either name.
    virtual bool ReplaceType(std::string& assemblyName, std::string& typeName) = 0;
};

// Finds the class to create for each type the serializer reads: by its stored full name
// among the system's own types, whatever code module the data names.
class CustomSerializationBinder {
public:
    // Stands for the system's own code module.
    static constexpr std::string_view OwnModuleName = "Mewsly";

    // None when either name is empty, or when no registered class has the name.
    rttr::type BindToType(std::string assemblyName, std::string typeName) const;

    // Appends a replacer; they are asked in the order they were added. Call at start-up,
    // before anything is read.
    static void AddTypeReplacer(std::unique_ptr<AbstractCustomSerializationTypeReplacer> replacer);

private:
    static std::vector<std::unique_ptr<AbstractCustomSerializationTypeReplacer>>& typeReplacer();
};

// Object graph to bytes or Base64 text and back, through the engine's object-graph
// serializer. Failures never reach the caller: they are logged and give none or the
// default value, so a damaged saved record cannot break start-up.
class CustomSerializer {
public:
    CustomSerializer() = delete;

    template <class T>
    static std::optional<std::string> SerializeToString(const T& serializableObject)
    {
        auto bytes = Write(serializableObject, "SerializeToString");
        if (!bytes)
            return std::nullopt;
        return Engine::Base64Encode(*bytes);
    }

    // Empty text gives the default of T without a log line. Text that is not Base64, damaged
    // data and a root of another type log the error and give the default of T.
    template <class T>
    static T DeserializeFromString(std::string_view str)
    {
        if (str.empty())
            return T{};
        if (str.size() / 4 * 3 > Engine::GraphLimits().maxBytes) {
            Engine::Log::Exception(Engine::SerializationError("DeserializeFromString: the text is too long"));
            return T{};
        }
        const auto bytes = Engine::Base64Decode(str);
        if (!bytes) {
            Engine::Log::Exception(Engine::SerializationError("DeserializeFromString: the text is not Base64"));
            return T{};
        }
        return DeserializeFromBytes<T>(*bytes);
    }

    // The raw bytes, as stored in the cloud copy.
    template <class T>
    static std::optional<std::vector<std::uint8_t>> SerializeToBytes(const T& serializableObject)
    {
        return Write(serializableObject, "SerializeToBytes");
    }

    // Empty data gives the default of T without a log line; failures as above.
    template <class T>
    static T DeserializeFromBytes(std::span<const std::uint8_t> bytes)
    {
        if (bytes.empty())
            return T{};
        try {
            return Engine::ObjectGraph::Read<T>(bytes, {}, &BindStoredType);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
            return T{};
        }
    }

private:
    template <class T>
    static std::optional<std::vector<std::uint8_t>> Write(const T& serializableObject, const char* operation)
    {
        if constexpr (Engine::Reflection::detail::IsShared<T>::value || Engine::Reflection::detail::IsWeak<T>::value) {
            bool isNull = false;
            if constexpr (Engine::Reflection::detail::IsWeak<T>::value)
                isNull = serializableObject.expired();
            else
                isNull = serializableObject == nullptr;
            if (isNull) {
                Engine::Log::Error(std::string(operation) + ": serializableObject is null!");
                return std::nullopt;
            }
        }
        try {
            return Engine::ObjectGraph::Write(serializableObject);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
            return std::nullopt;
        }
    }

    static rttr::type BindStoredType(const std::string& typeName);
};

} // namespace Qor
