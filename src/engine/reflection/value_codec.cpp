/*
 * Holds the non-template half of the value codec: reading, writing and zeroing whole registered
 * classes, looking up enum names and shared objects, and wording messages. The class functions
 * walk the members known to the registry and hand each one to its access object, whose templates
 * come back here for nested classes. Reader and writer carry a path, pushed around each member,
 * from which a message can tell where a value sits. Failures go through the reader or writer,
 * which decides whether work goes on.
 */
#include "engine/reflection/value_codec.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine::Reflection {

std::string ValuePath::Text() const
{
    std::string text;
    for (std::size_t i = 0; i < size_; ++i) {
        const auto& [name, index] = segments_[i];
        if (name.empty()) {
            text += '[' + std::to_string(index) + ']';
        } else {
            // The dot goes only between parts: cats, index 2 and name give cats[2].name, with no
            // dot before the first name or before a bracket.
            if (!text.empty())
                text += '.';
            text += name;
        }
    }
    return text;
}

std::string TypeDisplayName(std::type_index id)
{
    if (const ClassInfo* info = FindClass(id))
        return info->fullName;
    int status = 0;
    char* demangled = abi::__cxa_demangle(id.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : id.name();
    // The demangler allocates its result with malloc, so it is freed here, after the copy; free
    // accepts the null left by a failure.
    std::free(demangled);
    return name;
}

namespace {

// Only the outermost container is opened: [[1,2],[]] becomes [[...],[]], and [1,2,3,4,5] becomes
// [1,2,3,4,...]. This keeps messages short and the recursion at most one level deep.
void Describe(const nlohmann::json& value, int depth, std::string& out)
{
    constexpr std::size_t MaxText = 40;
    constexpr std::size_t MaxMembers = 4;
    switch (value.type()) {
    case nlohmann::json::value_t::string: {
        const auto& text = value.get_ref<const std::string&>();
        out += '"';
        out.append(text, 0, MaxText);
        out += text.size() > MaxText ? "...\"" : "\"";
        return;
    }
    case nlohmann::json::value_t::object:
    case nlohmann::json::value_t::array: {
        const bool object = value.is_object();
        out += object ? '{' : '[';
        if (depth > 0 && !value.empty())
            out += "...";
        std::size_t shown = 0;
        for (auto it = value.begin(); depth == 0 && it != value.end(); ++it) {
            if (shown > 0)
                out += ',';
            if (shown++ == MaxMembers) {
                out += "...";
                break;
            }
            if (object) {
                // The key is wrapped as a JSON string so that it gets the same quotes and the same
                // 40-byte cut as a text value.
                Describe(nlohmann::json(it.key()), depth + 1, out);
                out += ':';
            }
            Describe(it.value(), depth + 1, out);
        }
        out += object ? '}' : ']';
        return;
    }
    case nlohmann::json::value_t::binary:
        out += "<" + std::to_string(value.get_binary().size()) + " bytes>";
        return;
    default: // null, booleans and numbers hold no text
        out += value.dump();
    }
}

} // namespace

std::string DescribeJson(const nlohmann::json& value)
{
    std::string out;
    Describe(value, 0, out);
    return out;
}

const ClassInfo* RequireClass(std::type_index id, ValueReader& reader)
{
    const ClassInfo* info = FindClass(id);
    if (!info)
        reader.Fail("type '" + TypeDisplayName(id) + "' is not registered");
    return info;
}

nlohmann::json WriteClass(const ClassInfo& info, const void* object, ValueWriter& writer)
{
    // The hooks refresh an object's own mirror fields before it is written; objects handed
    // to a writer are never defined const.
    void* mutableObject = const_cast<void*>(object);
    if (info.onBeforeSerialize)
        info.onBeforeSerialize(mutableObject);
    nlohmann::json out = nlohmann::json::object();
    VisitMembers(info, mutableObject, [&](const MemberInfo& member, void* declaring) {
        if (!member.serialized)
            return;
        PathScope scope(writer.path, std::string_view(member.name));
        // When a name recurs, emplace keeps the first value and its bool tells of the clash.
        if (!out.emplace(member.name, member.access->Write(declaring, writer)).second)
            writer.Fail("the field name is used twice in '" + info.fullName + "'");
    });
    return out;
}

bool ReadClass(const ClassInfo& info, void* object, const nlohmann::json& value, ValueReader& reader)
{
    if (!value.is_object())
        return reader.Fail("expected an object");
    // A graph is read by member, content by key. Walking the members finds fields the data lacks,
    // which must be zeroed; walking the keys finds names the class lacks, which must be reported.
    if (reader.IsGraph()) {
        if (!info.serializable)
            return reader.Fail("type '" + info.fullName + "' is not serializable");
        VisitMembers(info, object, [&](const MemberInfo& member, void* declaring) {
            if (!member.serialized)
                return;
            PathScope scope(reader.path, std::string_view(member.name));
            auto it = value.find(member.name);
            if (it == value.end())
                member.access->Zero(declaring);
            else
                member.access->Read(declaring, *it, reader);
        });
        if (info.onDeserialized)
            reader.Completed(object, info);
        return true;
    }
    // One refused key does not stop the others: Read stands before "&& ok" so that it runs even
    // after an earlier failure.
    bool ok = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        PathScope scope(reader.path, std::string_view(it.key()));
        void* declaring = object;
        // A property passes without the serialized mark as long as it is writable; only fields
        // need the mark.
        const MemberInfo* member = FindMember(info, it.key(), declaring);
        if (!member)
            ok = reader.Fail("unknown field of '" + info.fullName + "'");
        else if (member->kind == MemberKind::Field && !member->serialized)
            ok = reader.Fail("the field is not serialized");
        else if (!member->access->Writable())
            ok = reader.Fail("read-only property");
        else
            ok = member->access->Read(declaring, it.value(), reader) && ok;
    }
    // Runs even when keys were refused, so the hook has to cope with a partly updated object.
    if (info.onAfterDeserialize)
        info.onAfterDeserialize(object);
    return ok;
}

void ZeroClass(const ClassInfo& info, void* object)
{
    // Members not marked serialized keep their values.
    VisitMembers(info, object, [](const MemberInfo& member, void* declaring) {
        if (member.serialized)
            member.access->Zero(declaring);
    });
}

namespace detail {

// The JSON must already be known to be a string, as get_ref throws on other types. The result is
// 64 bits wide; the caller checks that it fits the enum's underlying type.
bool ReadEnumName(const rttr::type& type, const nlohmann::json& json, std::int64_t& value, ValueReader& reader)
{
    const EnumInfo* info = FindEnum(type);
    if (!info)
        return reader.Fail("enum type '" + std::string(type.get_name()) + "' is not registered");
    const auto parsed = info->Parse(json.get_ref<const std::string&>());
    if (!parsed)
        return reader.Fail("'" + json.get<std::string>() + "' is no member of '" + info->fullName + "'");
    value = *parsed;
    return true;
}

bool ReadSharedObject(const nlohmann::json& json, std::type_index targetType, bool owning,
                      std::shared_ptr<void>& object, void*& target, ValueReader& reader)
{
    const ClassInfo* info = nullptr;
    if (!reader.ReadObject(json, owning, object, info))
        return false;
    // The shared pointer keeps the whole object alive, while target is the address of its
    // targetType part, which can differ from the object's own address when a class has several
    // bases.
    target = Upcast(*info, object.get(), targetType);
    if (!target)
        return reader.Fail("an object of type '" + info->fullName + "' is no '" + TypeDisplayName(targetType) + "'");
    return true;
}

nlohmann::json WriteSharedObject(const void* mostDerived, std::type_index dynamicType, bool owning,
                                 ValueWriter& writer)
{
    // The pointer carries no type of its own, so mostDerived must be the start of an object of
    // exactly dynamicType.
    const ClassInfo* info = FindClass(dynamicType);
    if (!info) {
        writer.Fail("type '" + TypeDisplayName(dynamicType) + "' is not registered");
        return nullptr;
    }
    return writer.WriteObject(mostDerived, *info, owning);
}

} // namespace detail

} // namespace Engine::Reflection
