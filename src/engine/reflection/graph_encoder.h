#pragma once

// Writes reflected values straight into CBOR bytes for the object-graph serializer, without
// building a JSON tree first. The bytes are exactly those nlohmann's to_cbor gives for the
// tree of the same values (see WriteValue): the smallest heads, a float as single precision
// when that holds it exactly, NaN and infinities as half precision, and the members of every
// map in key order.

#include "engine/reflection/registry.h"
#include "engine/reflection/value_traits.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Reflection {

class GraphEncoder {
public:
    virtual ~GraphEncoder() = default;

    // Reports a value that cannot be written; does not return.
    [[noreturn]] virtual void Fail(std::string_view problem) = 0;
    // The number of a shared object (given as its most-derived class), queued to be
    // written when it is first met. `owning` tells a std::shared_ptr from a std::weak_ptr.
    virtual std::uint64_t ObjectId(const void* object, const ClassInfo& info, bool owning) = 0;

    void Head(std::uint8_t major, std::uint64_t value);
    void Null() { out.push_back(0xF6); }
    void Bool(bool value) { out.push_back(value ? 0xF5 : 0xF4); }
    void Integer(std::int64_t value)
    {
        if (value >= 0)
            Head(0, static_cast<std::uint64_t>(value));
        else
            Head(1, static_cast<std::uint64_t>(-1 - value));
    }
    void Unsigned(std::uint64_t value) { Head(0, value); }
    void Float(double value);
    void Text(std::string_view text)
    {
        Head(3, text.size());
        Raw({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    void Raw(std::span<const std::uint8_t> bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

    // The registered class of a dynamic type, looked up once per writer.
    const ClassInfo* ClassOf(std::type_index id);

    std::vector<std::uint8_t> out;
    ValuePath path;

    // Offsets and bytes kept aside while the fields of a class are put in key order.
    std::vector<std::size_t> marks;
    std::vector<std::uint8_t> scratch;

private:
    std::unordered_map<std::type_index, const ClassInfo*> classes_;
};

void EncodeClass(const ClassInfo& info, const void* object, GraphEncoder& encoder);

namespace detail {

// The registered class of a static type, looked up once (a miss is looked up again).
template <class T>
const ClassInfo* StaticClass()
{
    static std::atomic<const ClassInfo*> cached{nullptr};
    const ClassInfo* info = cached.load(std::memory_order_acquire);
    if (!info) {
        info = FindClass(typeid(T));
        cached.store(info, std::memory_order_release);
    }
    return info;
}

void EncodeSharedObject(const void* mostDerived, std::type_index dynamicType, const ClassInfo* known, bool owning,
                        GraphEncoder& encoder);

template <class Map>
constexpr bool KeepsKeyOrder = false;
template <class V, class A>
constexpr bool KeepsKeyOrder<std::map<std::string, V, std::less<std::string>, A>> = true;
template <class V, class A>
constexpr bool KeepsKeyOrder<std::map<std::string, V, std::less<>, A>> = true;

} // namespace detail

template <class T>
void EncodeValue(const T& value, GraphEncoder& encoder)
{
    using namespace detail;
    static_assert(!std::is_pointer_v<T>, "raw pointers are not reflected values; use std::shared_ptr, std::weak_ptr or Handle");
    if constexpr (std::is_same_v<T, bool>) {
        encoder.Bool(value);
    } else if constexpr (IsInteger<T>) {
        if constexpr (std::is_signed_v<T>)
            encoder.Integer(value);
        else
            encoder.Unsigned(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        encoder.Float(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        encoder.Text(value);
    } else if constexpr (std::is_enum_v<T>) {
        EncodeValue(static_cast<std::underlying_type_t<T>>(value), encoder);
    } else if constexpr (MathValue<T>::value) {
        encoder.Head(4, MathValue<T>::members.size());
        for (auto member : MathValue<T>::members)
            EncodeValue(value.*member, encoder);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            EncodeValue(*value, encoder);
        else
            encoder.Null();
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        encoder.Head(4, value.size());
        std::size_t i = 0;
        for (const auto& element : value) {
            PathScope scope(encoder.path, i++);
            EncodeValue(static_cast<const typename T::value_type&>(element), encoder);
        }
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        if constexpr (std::is_same_v<Key, std::string>) {
            encoder.Head(5, value.size());
            const auto member = [&](const std::string& key, const auto& element) {
                PathScope scope(encoder.path, std::string_view(key));
                encoder.Text(key);
                EncodeValue(element, encoder);
            };
            if constexpr (KeepsKeyOrder<T>) {
                for (const auto& [key, element] : value)
                    member(key, element);
            } else {
                std::vector<const typename T::value_type*> entries;
                entries.reserve(value.size());
                for (const auto& entry : value)
                    entries.push_back(&entry);
                std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
                for (const auto* entry : entries)
                    member(entry->first, entry->second);
            }
        } else {
            encoder.Head(4, value.size());
            for (const auto& [key, element] : value) {
                encoder.Head(4, 2);
                EncodeValue(key, encoder);
                EncodeValue(element, encoder);
            }
        }
    } else if constexpr (IsShared<T>::value || IsWeak<T>::value) {
        using U = typename T::element_type;
        const U* target = nullptr;
        std::shared_ptr<U> locked;
        if constexpr (IsWeak<T>::value) {
            locked = value.lock();
            target = locked.get();
        } else {
            target = value.get();
        }
        if (!target)
            encoder.Null();
        else if constexpr (std::is_polymorphic_v<U>)
            EncodeSharedObject(dynamic_cast<const void*>(target), typeid(*target), nullptr, IsShared<T>::value, encoder);
        else
            EncodeSharedObject(target, typeid(U), StaticClass<U>(), IsShared<T>::value, encoder);
    } else if constexpr (IsHandle<T>::value) {
        encoder.Fail("a reference to an engine object cannot be part of a serialized graph");
    } else {
        static_assert(std::is_class_v<T>, "unsupported reflected value type");
        const ClassInfo* info = StaticClass<T>();
        if (!info)
            encoder.Fail("type '" + TypeDisplayName(typeid(T)) + "' is not registered");
        EncodeClass(*info, &value, encoder);
    }
}

} // namespace Engine::Reflection
