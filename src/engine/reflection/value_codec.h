/*
 * Turns C++ values into JSON and back by choosing a branch at compile time from the value's type,
 * recursing for elements, optionals and nested classes. FieldAccess and PropertyAccess bind these
 * templates to one member of one class behind the untyped MemberAccess interface; WriteClass,
 * ReadClass and ZeroClass call them through it, which closes the loop for nested classes. Reading
 * returns a bool, where false means that something was refused and already reported through the
 * reader.
 */
#pragma once

// How each C++ value type of a reflected member becomes a JSON value and back. One set of
// rules serves both users: authored content (JSON text) and the object-graph serializer
// (the same values, stored as CBOR; graph_encoder.h writes them without a JSON tree). The
// reader and writer passed in decide the rest: whether a refusal is a warning or an error,
// and what references mean.

#include "engine/reflection/graph_encoder.h"
#include "engine/reflection/registry.h"
#include "engine/reflection/value_traits.h"

#include <nlohmann/json.hpp>
#include <rttr/variant.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Reflection {

// Supplies the policy that the shared reading rules leave open. Code that calls Fail must still
// handle its false result, because only a graph reader leaves by exception.
class ValueReader {
public:
    virtual ~ValueReader() = default;
    // Graph reading zeroes fields missing from the data and skips unknown ones silently;
    // content reading keeps the value of a missing field and warns of unknown ones.
    virtual bool IsGraph() const = 0;
    // Reports a value that cannot be taken. Content readers log it and return false so that
    // reading goes on; the graph reader throws SerializationError.
    virtual bool Fail(std::string_view problem) = 0;
    // The object that a graph reference names, as its most-derived class. `owning` tells a
    // std::shared_ptr from a std::weak_ptr.
    virtual bool ReadObject(const nlohmann::json& id, bool owning, std::shared_ptr<void>& object,
                            const ClassInfo*& info) = 0;
    // An engine object reference of authored content; an invalid variant when unresolved.
    virtual rttr::variant ResolveReference(const rttr::type& fieldType, const nlohmann::json& ref) = 0;
    // Accounts for memory about to be allocated from the data (graph reading bounds it).
    virtual void Charge(std::size_t bytes) {}
    // A class value has been read; its after-read hook runs once the whole graph is read.
    virtual void Completed(void* object, const ClassInfo& info) {}

    // Segments are string views, so a name pushed here must outlive its PathScope. Member names
    // and JSON keys do, as they last through the call that reads them.
    ValuePath path;
};

// Writes values as authored content. (The object-graph serializer writes its bytes
// directly, through GraphEncoder.)
class ValueWriter {
public:
    virtual ~ValueWriter() = default;
    // Reports a value that cannot be written; content writers log and write null.
    virtual void Fail(std::string_view problem) = 0;
    // The reference to a shared object (given as its most-derived class).
    virtual nlohmann::json WriteObject(const void* object, const ClassInfo& info, bool owning) = 0;

    ValuePath path;
};

// The class parts, shared by every class type.
nlohmann::json WriteClass(const ClassInfo& info, const void* object, ValueWriter& writer);
// Returns false if any field was refused, though other fields may already have been stored.
bool ReadClass(const ClassInfo& info, void* object, const nlohmann::json& value, ValueReader& reader);
void ZeroClass(const ClassInfo& info, void* object);
// Returns null after reporting the problem, so with a content reader the caller has to test the
// result.
const ClassInfo* RequireClass(std::type_index id, ValueReader& reader);
// A short JSON-like picture of a value for messages. Texts of the input are copied as they
// are, never re-encoded: nlohmann's dump() throws on a text that is not valid UTF-8, and a
// message about damaged input must not fail on that damage. Long texts and big containers
// are cut short.
std::string DescribeJson(const nlohmann::json& value);

namespace detail {

template <class T>
bool ReadInteger(T& value, const nlohmann::json& json, ValueReader& reader)
{
    // Unsigned must be tested first, because is_number_integer is also true for unsigned numbers.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check of a signed
    // type. Here 300 is refused for a uint8_t, and -1 reaches the signed branch and is refused for
    // any unsigned type.
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (!std::in_range<T>(u))
            return reader.Fail("number out of range");
        value = static_cast<T>(u);
        return true;
    }
    if (json.is_number_integer()) {
        const auto s = json.get<std::int64_t>();
        if (!std::in_range<T>(s))
            return reader.Fail("number out of range");
        value = static_cast<T>(s);
        return true;
    }
    // A number stored as floating point ends here too, so 2.0 is refused rather than converted.
    return reader.Fail("expected an integer");
}

template <class T>
bool ReadFloat(T& value, const nlohmann::json& json, ValueReader& reader)
{
    if (!json.is_number())
        return reader.Fail("expected a number");
    const double d = json.get<double>();
    if constexpr (std::is_same_v<T, float>) {
        // A finite double beyond float's range, such as 1e39, has no defined conversion and is
        // refused. Infinity is larger than FLT_MAX as well but converts cleanly, hence the
        // isfinite test that lets it through.
        if (std::isfinite(d) && std::fabs(d) > FLT_MAX)
            return reader.Fail("number out of range");
    }
    value = static_cast<T>(d);
    return true;
}

bool ReadEnumName(const rttr::type& type, const nlohmann::json& json, std::int64_t& value, ValueReader& reader);
// Reads a reference and sees the object as `targetType`.
bool ReadSharedObject(const nlohmann::json& json, std::type_index targetType, bool owning,
                      std::shared_ptr<void>& object, void*& target, ValueReader& reader);
nlohmann::json WriteSharedObject(const void* mostDerived, std::type_index dynamicType, bool owning,
                                 ValueWriter& writer);

} // namespace detail

template <class T> nlohmann::json WriteValue(const T& value, ValueWriter& writer);
// What a false result leaves in value depends on the type. Numbers, strings, enums, maths values,
// optionals and pointers keep their old value; vectors, arrays, maps and classes may be partly
// changed. FieldAccess::Read makes up for this where it matters by reading into a copy.
template <class T> bool ReadValue(T& value, const nlohmann::json& json, ValueReader& reader);
template <class T> void ZeroValue(T& value);

template <class T>
nlohmann::json WriteValue(const T& value, ValueWriter& writer)
{
    using namespace detail;
    static_assert(!std::is_pointer_v<T>, "raw pointers are not reflected values; use std::shared_ptr, std::weak_ptr or Handle");
    if constexpr (std::is_same_v<T, bool> || IsInteger<T> || std::is_floating_point_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // Written as a number; reading accepts this form as well as a registered name.
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (MathValue<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        // The order of the members table is the order in the array, and ReadValue goes by the same
        // table, so reordering it would swap components in existing data.
        for (auto member : MathValue<T>::members)
            out.push_back(value.*member);
        return out;
    } else if constexpr (IsOptional<T>::value) {
        return value ? WriteValue(*value, writer) : nlohmann::json();
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        std::size_t i = 0;
        for (const auto& element : value) {
            PathScope scope(writer.path, i++);
            // Iterating a vector<bool> may yield a proxy instead of a bool. The cast gives
            // WriteValue the real element type, so that it picks the bool branch.
            out.push_back(WriteValue(static_cast<const typename T::value_type&>(element), writer));
        }
        return out;
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        // JSON object keys must be text, so a map with another key type becomes an array of pairs:
        // 3 mapped to "a" is written as [[3,"a"]].
        nlohmann::json out = std::is_same_v<Key, std::string> ? nlohmann::json::object() : nlohmann::json::array();
        for (const auto& [key, element] : value) {
            if constexpr (std::is_same_v<Key, std::string>) {
                PathScope scope(writer.path, std::string_view(key));
                out[key] = WriteValue(element, writer);
            } else {
                out.push_back(nlohmann::json::array({WriteValue(key, writer), WriteValue(element, writer)}));
            }
        }
        return out;
    } else if constexpr (IsShared<T>::value || IsWeak<T>::value) {
        using U = typename T::element_type;
        // Holding a shared_ptr keeps the object alive while it is written, even if the member is a
        // weak_ptr. An expired weak_ptr gives an empty one here and is written as null.
        std::shared_ptr<U> shared;
        if constexpr (IsWeak<T>::value)
            shared = value.lock();
        else
            shared = value;
        if (!shared)
            return nullptr;
        // For a polymorphic type, the dynamic_cast to void yields the start of the whole object
        // and typeid its run-time class; the two must go together. Without virtual functions
        // neither can be found, so the declared type U is taken as the object's class.
        if constexpr (std::is_polymorphic_v<U>)
            return WriteSharedObject(dynamic_cast<const void*>(shared.get()), typeid(*shared), IsShared<T>::value, writer);
        else
            return WriteSharedObject(shared.get(), typeid(U), IsShared<T>::value, writer);
    } else if constexpr (IsHandle<T>::value) {
        return nullptr;
    } else {
        static_assert(std::is_class_v<T>, "unsupported reflected value type");
        // What is left is a class of its own, written member by member if it is registered.
        const ClassInfo* info = FindClass(typeid(T));
        if (!info) {
            writer.Fail("type '" + TypeDisplayName(typeid(T)) + "' is not registered");
            return nullptr;
        }
        return WriteClass(*info, &value, writer);
    }
}

template <class T>
bool ReadValue(T& value, const nlohmann::json& json, ValueReader& reader)
{
    using namespace detail;
    static_assert(!std::is_pointer_v<T>, "raw pointers are not reflected values; use std::shared_ptr, std::weak_ptr or Handle");
    if constexpr (std::is_same_v<T, bool>) {
        // Numbers are not converted: 1 is refused, not taken as true.
        if (!json.is_boolean())
            return reader.Fail("expected true or false");
        value = json.get<bool>();
        return true;
    } else if constexpr (IsInteger<T>) {
        return ReadInteger(value, json, reader);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloat(value, json, reader);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string())
            return reader.Fail("expected a string");
        const auto& text = json.get_ref<const std::string&>();
        // Charged before the copy, so that a reader with a limit can refuse before the memory is
        // taken. The containers below do the same.
        reader.Charge(text.size());
        value = text;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        using Under = std::underlying_type_t<T>;
        if (json.is_string()) {
            std::int64_t named = 0;
            if (!ReadEnumName(rttr::type::get<T>(), json, named, reader))
                return false;
            // Registered names map to 64-bit values, so a value that does not fit the underlying
            // type is refused here instead of being cut off by the cast.
            if (!std::in_range<Under>(named))
                return reader.Fail("number out of range");
            value = static_cast<T>(static_cast<Under>(named));
            return true;
        }
        // A number only has to fit the underlying type. It is not compared with the named members,
        // so a combination of flags passes.
        Under raw{};
        if (!ReadInteger(raw, json, reader))
            return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (MathValue<T>::value) {
        constexpr auto& members = MathValue<T>::members;
        if (!json.is_array() || json.size() != members.size())
            return reader.Fail("expected an array of " + std::to_string(members.size()) + " numbers");
        // Components go into a copy that is stored only when all were read; a bad third component
        // would otherwise leave a mix of new and old ones.
        T read = value;
        for (std::size_t i = 0; i < members.size(); ++i)
            if (!ReadValue(read.*members[i], json[i], reader))
                return false;
        value = read;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        // Read into a fresh inner value, so a refusal leaves the optional as it was, whether empty
        // or set.
        typename T::value_type inner{};
        if (!ReadValue(inner, json, reader))
            return false;
        value = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array())
            return reader.Fail("expected an array");
        using U = typename T::value_type;
        // For 1000 elements of 4 bytes this charges 4000 bytes. Memory that the elements allocate
        // themselves is charged when they are read.
        reader.Charge(json.size() * sizeof(U));
        // Clearing before the resize makes every element start fresh. With resize alone, a class
        // element would keep old contents in fields that authored content leaves out.
        value.clear();
        value.resize(json.size());
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            PathScope scope(reader.path, i);
            if constexpr (std::is_same_v<U, bool>) {
                // The elements of a vector<bool> cannot be bound to a bool reference, so each one
                // goes through a local.
                bool element = false;
                ok = ReadValue(element, json[i], reader) && ok;
                value[i] = element;
            } else {
                // The read comes first in the expression; with ok in front, the elements after a
                // refused one would be skipped and their problems not reported.
                ok = ReadValue(value[i], json[i], reader) && ok;
            }
        }
        return ok;
    } else if constexpr (IsArray<T>::value) {
        // The length is fixed by the type, so both shorter and longer lists are refused before any
        // element is touched.
        if (!json.is_array() || json.size() != value.size())
            return reader.Fail("expected an array of " + std::to_string(value.size()) + " elements");
        bool ok = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            PathScope scope(reader.path, i);
            ok = ReadValue(value[i], json[i], reader) && ok;
        }
        return ok;
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        // Entries left from before would be taken for duplicates of the keys being read.
        value.clear();
        bool ok = true;
        const auto readEntry = [&](Key key, const nlohmann::json& element) {
            // Two pointers are added to the entry size as an allowance for what a map node needs
            // beside its entry.
            reader.Charge(sizeof(typename T::value_type) + 2 * sizeof(void*));
            // The entry is made first and its value read in place. With a duplicate key the
            // earlier entry stays as it is; if the value is refused, the entry remains with
            // whatever was read into it.
            auto [slot, inserted] = value.try_emplace(std::move(key));
            if (!inserted)
                return reader.Fail("duplicate key");
            return ReadValue(slot->second, element, reader);
        };
        if constexpr (std::is_same_v<Key, std::string>) {
            if (!json.is_object())
                return reader.Fail("expected an object");
            for (const auto& [key, element] : json.items()) {
                PathScope scope(reader.path, std::string_view(key));
                ok = readEntry(key, element) && ok;
            }
        } else {
            if (!json.is_array())
                return reader.Fail("expected an array of [key, value] pairs");
            for (std::size_t i = 0; i < json.size(); ++i) {
                PathScope scope(reader.path, i);
                const auto& pair = json[i];
                if (!pair.is_array() || pair.size() != 2) {
                    // With a content reader the loop goes on, so one bad pair costs only itself,
                    // yet the map as a whole still reports false.
                    ok = reader.Fail("expected a [key, value] pair");
                    continue;
                }
                Key key{};
                if (!ReadValue(key, pair[0], reader)) {
                    ok = false;
                    continue;
                }
                ok = readEntry(std::move(key), pair[1]) && ok;
            }
        }
        return ok;
    } else if constexpr (IsShared<T>::value || IsWeak<T>::value) {
        using U = typename T::element_type;
        if (json.is_null()) {
            value.reset();
            return true;
        }
        // ReadSharedObject fills both: object owns the instance, target is the U inside it. They
        // stay untyped because the instance may be of any class that has a U part.
        std::shared_ptr<void> object;
        void* target = nullptr;
        if (!ReadSharedObject(json, typeid(U), IsShared<T>::value, object, target, reader))
            return false;
        // This shared_ptr shares ownership with object but points at the U part, so the whole
        // instance is destroyed through its original owner. A weak_ptr takes no share, and lives
        // on only while something else owns the instance.
        value = std::shared_ptr<U>(object, static_cast<U*>(target));
        return true;
    } else if constexpr (IsHandle<T>::value) {
        if (reader.IsGraph())
            return reader.Fail("a reference to an engine object cannot be part of a serialized graph");
        if (json.is_null()) {
            value.Reset();
            return true;
        }
        rttr::variant resolved = reader.ResolveReference(rttr::type::get<T>(), json);
        // The variant has to hold exactly T; a handle to another type is refused like an
        // unresolved one and no conversion is tried.
        if (!resolved.is_valid() || !resolved.is_type<T>())
            return reader.Fail("unresolved reference " + DescribeJson(json));
        value = resolved.get_value<T>();
        return true;
    } else {
        static_assert(std::is_class_v<T>, "unsupported reflected value type");
        const ClassInfo* info = RequireClass(typeid(T), reader);
        // The null test must come first, since a content reader returns from a failed lookup.
        return info && ReadClass(*info, &value, json, reader);
    }
}

template <class T>
void ZeroValue(T& value)
{
    using namespace detail;
    // Arrays go element by element so that class elements get the member-wise treatment below.
    if constexpr (IsArray<T>::value) {
        for (auto& element : value)
            ZeroValue(element);
    } else if constexpr (MathValue<T>::value) {
        for (auto member : MathValue<T>::members)
            value.*member = 0;
    } else if constexpr (std::is_class_v<T> && !MathValue<T>::value && !IsVector<T>::value && !IsMap<T>::value && !IsOptional<T>::value &&
                         !IsShared<T>::value && !IsWeak<T>::value && !IsHandle<T>::value &&
                         !std::is_same_v<T, std::string>) {
        // A registered class is zeroed member by member, because T{} would run its default
        // initialisers: a field declared as int hp = 100 must become 0 here, not 100. Members that
        // are not serialized stay untouched.
        if (const ClassInfo* info = FindClass(typeid(T)))
            ZeroClass(*info, &value);
        else
            value = T{};
    } else {
        // Leaves numbers and enums at 0, strings and containers empty, and pointers, handles and
        // optionals without a value.
        value = T{};
    }
}

namespace detail {

// Class values are read in place so that a refused sub-field leaves only itself
// unchanged; other values are read aside and kept only when read whole.
template <class T>
constexpr bool ReadsInPlace = std::is_class_v<T> && !MathValue<T>::value && !IsVector<T>::value && !IsArray<T>::value && !IsMap<T>::value &&
                              !IsOptional<T>::value && !IsShared<T>::value && !IsWeak<T>::value &&
                              !IsHandle<T>::value && !std::is_same_v<T, std::string>;

// Reaches a data member through a pointer-to-member. The untyped object must be the address of the
// C part itself, not of a class derived from it, because static_cast from void adjusts nothing.
template <class C, class M>
class FieldAccess final : public MemberAccess {
public:
    explicit FieldAccess(M C::*member) : member_(member) {}
    nlohmann::json Write(const void* object, ValueWriter& writer) const override
    {
        return WriteValue(static_cast<const C*>(object)->*member_, writer);
    }
    bool Read(void* object, const nlohmann::json& value, ValueReader& reader) const override
    {
        M& field = static_cast<C*>(object)->*member_;
        // A type that cannot be copied has no way to be read aside, so it is read in place like a
        // class and may be left partly changed.
        if constexpr (ReadsInPlace<M> || !std::is_copy_constructible_v<M>) {
            return ReadValue(field, value, reader);
        } else {
            // A graph reader throws on refusal instead of returning to a field that should keep
            // its value, so the copy is spared.
            if (reader.IsGraph())
                return ReadValue(field, value, reader);
            // Starts as a copy of the field, not as an empty value, so that class elements of an
            // array keep the fields that the content does not mention.
            M read = field;
            if (!ReadValue(read, value, reader))
                return false;
            field = std::move(read);
            return true;
        }
    }
    void Encode(const void* object, GraphEncoder& encoder) const override
    {
        // Hands over the same member as Write does, but straight to the encoder, with no JSON
        // value in between.
        EncodeValue(static_cast<const C*>(object)->*member_, encoder);
    }
    void Zero(void* object) const override { ZeroValue(static_cast<C*>(object)->*member_); }
    bool Writable() const override { return true; }

private:
    M C::*member_;
};

// Reaches a value through member functions. A Setter of type nullptr_t marks the property as
// read-only, and the setter call is then not even compiled.
template <class C, class M, class Getter, class Setter>
class PropertyAccess final : public MemberAccess {
public:
    PropertyAccess(Getter getter, Setter setter) : getter_(getter), setter_(setter) {}
    nlohmann::json Write(const void* object, ValueWriter& writer) const override
    {
        // The getter may return something other than M, such as a const reference; the cast
        // settles the type that picks the branch in WriteValue.
        return WriteValue(static_cast<M>((static_cast<const C*>(object)->*getter_)()), writer);
    }
    bool Read(void* object, const nlohmann::json& value, ValueReader& reader) const override
    {
        // ReadClass asks Writable first only for content. In a graph, a serialized read-only
        // property gets here and is refused.
        if constexpr (std::is_same_v<Setter, std::nullptr_t>) {
            return reader.Fail("read-only property");
        } else {
            C* target = static_cast<C*>(object);
            // Begins with the current value, so parts missing from authored content survive. The
            // setter runs once, with the complete result; if any part is refused it does not run,
            // unlike a class field, which keeps the parts that were accepted.
            M read = (target->*getter_)();
            if (!ReadValue(read, value, reader))
                return false;
            (target->*setter_)(std::move(read));
            return true;
        }
    }
    void Encode(const void* object, GraphEncoder& encoder) const override
    {
        EncodeValue(static_cast<M>((static_cast<const C*>(object)->*getter_)()), encoder);
    }
    void Zero(void* object) const override
    {
        // A read-only property is left alone without an error.
        if constexpr (!std::is_same_v<Setter, std::nullptr_t>)
            (static_cast<C*>(object)->*setter_)(M{});
    }
    bool Writable() const override { return !std::is_same_v<Setter, std::nullptr_t>; }

private:
    Getter getter_;
    Setter setter_;
};

} // namespace detail

} // namespace Engine::Reflection
