#pragma once

#include "engine/reflection/attribute.h"

#include <nlohmann/json_fwd.hpp>
#include <rttr/type.h>
#include <rttr/instance.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine::Reflection {

class GraphEncoder;
class ValueReader;
class ValueWriter;
struct SerializedFields;

// Reads and writes one member of an object of the declaring class through a type-erased
// pointer to that object. Made by the registration templates, so every member type is
// checked at compile time.
class MemberAccess {
public:
    virtual ~MemberAccess() = default;
    virtual nlohmann::json Write(const void* object, ValueWriter& writer) const = 0;
    // False when the value was refused (the reader has said why).
    virtual bool Read(void* object, const nlohmann::json& value, ValueReader& reader) const = 0;
    // Writes the member straight into the graph encoder's bytes.
    virtual void Encode(const void* object, GraphEncoder& encoder) const = 0;
    // Sets the member to its zero or empty value.
    virtual void Zero(void* object) const = 0;
    virtual bool Writable() const = 0;
};

enum class MemberKind { Field, Property };

struct MemberInfo {
    std::string name;
    MemberKind kind = MemberKind::Field;
    rttr::type type = rttr::type::get<void>();
    // Fields take part in serialization unless marked NonSerialized; properties never do.
    bool serialized = false;
    std::unique_ptr<MemberAccess> access;
};

struct BaseLink {
    std::type_index base;
    void* (*upcast)(void* derived);
};

// What the registry knows of one class beyond RTTR: its members in declared order with
// their value access, bases, factory and hooks.
struct ClassInfo {
    std::string fullName;
    rttr::type type = rttr::type::get<void>();
    std::type_index id = typeid(void);
    std::size_t size = 0;
    bool serializable = false;
    std::vector<MemberInfo> members; // this class's own, in registration order
    std::vector<BaseLink> bases;     // direct bases, in declared order
    AttributeList attributes;
    // A component type that overrides the root-motion hook (itself or through a base): the
    // animation phase hands such an object its root motion instead of moving the transform.
    bool takesRootMotion = false;

    std::shared_ptr<void> (*create)() = nullptr; // null: abstract or not default-constructible
    void* (*fromInstance)(const rttr::instance& instance) = nullptr;
    // Object-graph serializer hooks: before the object is written, after the whole graph is read.
    void (*onSerializing)(void* object) = nullptr;
    void (*onDeserialized)(void* object) = nullptr;
    // Authored-data hooks: before fields are written as content, after they are read.
    void (*onBeforeSerialize)(void* object) = nullptr;
    void (*onAfterDeserialize)(void* object) = nullptr;

    // The serialized fields of the class and its bases as the graph encoder walks them,
    // made on first use (see graph_encoder.cpp).
    mutable std::atomic<const SerializedFields*> serializedFields{nullptr};
};

struct EnumMember {
    std::string name;
    std::int64_t value = 0;
};

struct EnumInfo {
    std::string fullName;
    rttr::type type = rttr::type::get<void>();
    std::vector<EnumMember> members; // in value order; members of equal value in declared order

    // The first member with the value, or null.
    const EnumMember* Find(std::int64_t value) const;
    std::optional<std::int64_t> Parse(std::string_view name) const;
};

// The registration side; use the helpers of registration.h rather than these.
// Keeps a copy of a name for the life of the program (RTTR keeps names as views).
std::string_view Intern(std::string_view name);
ClassInfo& DeclareClass(std::type_index id, const rttr::type& type, std::string_view fullName);
void DeclareEnum(EnumInfo info);

const ClassInfo* FindClass(std::type_index id);
const ClassInfo* FindClass(const rttr::type& type);
const ClassInfo* FindClassByName(std::string_view fullName);
const EnumInfo* FindEnum(const rttr::type& type);

// Every field and property of the class and its bases, root class first, each level in
// registration order; `object` is adjusted to the declaring class of each member.
void VisitMembers(const ClassInfo& info, void* object,
                  const std::function<void(const MemberInfo& member, void* declaringObject)>& visit);
// The member of that name (a field or a property) of the class or a base, or null.
const MemberInfo* FindMember(const ClassInfo& info, std::string_view name, void*& object);
// `object` (of the class `from`) seen as the base `to`; null when `to` is not `from` or one of its bases.
void* Upcast(const ClassInfo& from, void* object, std::type_index to);

} // namespace Engine::Reflection
