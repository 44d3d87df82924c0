#pragma once

// The object-graph serializer: writes every value reachable from a root through the
// serialized fields of registered serializable classes, and reads it back.
//
// The bytes are one CBOR document:
//   {"types": [full type names], "objects": [[type index, {field: value}]...],
//    "rootType": name, "root": value}
// Classes are named by their registered full name and fields by name. A shared object
// (std::shared_ptr, std::weak_ptr) is written once in "objects" and referred to by its index,
// so shared references and cycles survive; null stays distinct from empty. A value of a
// class held by value is written inline as {field: value}. Enums are integers.
//
// Reading is version tolerant: a field missing from the data gets its zero or empty value
// (not its constructor's default), a field the class no longer has is skipped. The data
// is outside input: only registered serializable classes are created, and sizes, counts,
// nesting depth and the memory taken are bounded before anything is allocated for them.

#include "engine/reflection/value_codec.h"

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// Anything that keeps a graph from being written or read: an unregistered or
// non-serializable type, damaged or oversized data, a root of another type.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GraphLimits {
    std::size_t maxBytes = 4u << 20;    // a saved record is a few hundred kilobytes at most
    int maxDepth = 64;                  // of nested arrays and maps in the data
    std::size_t maxObjects = 1u << 20;  // shared objects
    std::size_t maxMemory = 256u << 20; // bytes of values made from the data
};

// Maps a stored type name to the class to create; an invalid type means there is none.
using TypeBinder = std::function<rttr::type(const std::string& storedName)>;

namespace detail {

class GraphWriter;
class GraphReader;

inline constexpr std::size_t NoObject = static_cast<std::size_t>(-1);

// Which shared objects own which through std::shared_ptr. Such references must not form a
// cycle: it would never be freed. Back references are std::weak_ptr.
class OwnershipGraph {
public:
    void Add(std::size_t owner, std::size_t owned);
    bool HasCycle() const;

private:
    std::vector<std::vector<std::size_t>> owned_;
};

nlohmann::json ParseGraphDocument(std::span<const std::uint8_t> bytes, const GraphLimits& limits);

// The name stored for the root's type, checked when it is read.
template <class T>
std::string GraphTypeName()
{
    using namespace Reflection::detail;
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, std::int8_t>) return "int8";
    else if constexpr (std::is_same_v<T, std::uint8_t>) return "uint8";
    else if constexpr (std::is_same_v<T, std::int16_t>) return "int16";
    else if constexpr (std::is_same_v<T, std::uint16_t>) return "uint16";
    else if constexpr (std::is_same_v<T, std::int32_t>) return "int32";
    else if constexpr (std::is_same_v<T, std::uint32_t>) return "uint32";
    else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, long long>) return "int64";
    else if constexpr (std::is_same_v<T, std::uint64_t> || std::is_same_v<T, unsigned long long>) return "uint64";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_enum_v<T>) {
        const Reflection::EnumInfo* info = Reflection::FindEnum(rttr::type::get<T>());
        return info ? info->fullName : Reflection::TypeDisplayName(typeid(T));
    }
    else if constexpr (IsOptional<T>::value) return "Nullable<" + GraphTypeName<typename T::value_type>() + ">";
    else if constexpr (IsVector<T>::value) return "List<" + GraphTypeName<typename T::value_type>() + ">";
    else if constexpr (IsArray<T>::value)
        return GraphTypeName<typename T::value_type>() + "[" + std::to_string(std::tuple_size_v<T>) + "]";
    else if constexpr (IsMap<T>::value)
        return "Dictionary<" + GraphTypeName<typename T::key_type>() + "," + GraphTypeName<typename T::mapped_type>() + ">";
    else if constexpr (IsShared<T>::value || IsWeak<T>::value) return "object"; // checked by the object's own type
    else return Reflection::TypeDisplayName(typeid(T));
}

// Writes the bytes as it walks the values: the root first, then every shared object in the
// order they were met, then the document around them.
class GraphWriter final : public Reflection::GraphEncoder {
public:
    [[noreturn]] void Fail(std::string_view problem) override;
    std::uint64_t ObjectId(const void* object, const Reflection::ClassInfo& info, bool owning) override;
    // Writes the queued objects around the root written so far and returns the document.
    std::vector<std::uint8_t> Finish(const std::string& rootType);

private:
    struct Pending {
        const void* object;
        const Reflection::ClassInfo* info;
    };
    std::unordered_map<const void*, std::size_t> ids_;
    std::vector<Pending> objects_;
    OwnershipGraph owns_;
    std::size_t current_ = NoObject;
};

class GraphReader final : public Reflection::ValueReader {
public:
    GraphReader(const nlohmann::json& document, const GraphLimits& limits, const TypeBinder& binder);
    bool IsGraph() const override { return true; }
    [[noreturn]] bool Fail(std::string_view problem) override;
    bool ReadObject(const nlohmann::json& id, bool owning, std::shared_ptr<void>& object,
                    const Reflection::ClassInfo*& info) override;
    rttr::variant ResolveReference(const rttr::type&, const nlohmann::json&) override { return {}; }
    void Charge(std::size_t bytes) override;
    void Completed(void* object, const Reflection::ClassInfo& info) override;

    // Checks the stored root type, creates every object and reads their fields.
    const nlohmann::json& Begin(const std::string& rootType);
    // Runs the after-read hooks, once everything including the root has been read.
    void End();
    // After a failure: empties every object read so far, so that no references among them
    // outlive the read.
    void Abandon();

private:
    struct Entry {
        std::shared_ptr<void> object;
        const Reflection::ClassInfo* info;
    };
    const nlohmann::json& document_;
    GraphLimits limits_;
    const TypeBinder& binder_;
    std::size_t memory_ = 0;
    std::vector<Entry> objects_;
    std::vector<std::pair<void*, const Reflection::ClassInfo*>> completed_;
    OwnershipGraph owns_;
    std::size_t current_ = NoObject;
};

} // namespace detail

namespace ObjectGraph {

// Throws SerializationError.
template <class T>
std::vector<std::uint8_t> Write(const T& root)
{
    detail::GraphWriter writer;
    Reflection::EncodeValue(root, writer);
    return writer.Finish(detail::GraphTypeName<T>());
}

// Throws SerializationError for damaged data, unknown types and a root of another type.
// Without a binder, stored names are looked up among the registered classes.
template <class T>
T Read(std::span<const std::uint8_t> bytes, const GraphLimits& limits = {}, const TypeBinder& binder = {})
{
    const nlohmann::json document = detail::ParseGraphDocument(bytes, limits);
    detail::GraphReader reader(document, limits, binder);
    T root{};
    try {
        const nlohmann::json& rootValue = reader.Begin(detail::GraphTypeName<T>());
        Reflection::ReadValue(root, rootValue, reader);
        reader.End();
    } catch (...) {
        reader.Abandon();
        throw;
    }
    return root;
}

} // namespace ObjectGraph

} // namespace Engine
