#pragma once

// What the value codec and the graph encoder share: where in a value they are, and which
// kind of C++ value a member type is.

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Reflection {

// Tracks where in a value the reader or writer is, for messages: "cats[2].name".
// Kept for every value written or read, though only a message reads it: pushing and
// popping are a store and a count once the stack has grown to the deepest value.
class ValuePath {
public:
    void Push(std::string_view name) { Add({name, 0}); }
    void Push(std::size_t index) { Add({{}, index}); }
    void Pop() { --size_; }
    std::string Text() const;

private:
    using Segment = std::pair<std::string_view, std::size_t>;
    void Add(Segment segment)
    {
        if (size_ == segments_.size())
            segments_.resize(2 * size_ + 8);
        segments_[size_++] = segment;
    }
    std::vector<Segment> segments_;
    std::size_t size_ = 0;
};

class PathScope {
public:
    template <class Key>
    PathScope(ValuePath& path, Key key) : path_(path)
    {
        path_.Push(key);
    }
    ~PathScope() { path_.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    ValuePath& path_;
};

// The registered full name, else the C++ name.
std::string TypeDisplayName(std::type_index id);

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class U, class A> struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class U, std::size_t N> struct IsArray<std::array<U, N>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A> struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class U> struct IsShared<std::shared_ptr<U>> : std::true_type {};
template <class T> struct IsWeak : std::false_type {};
template <class U> struct IsWeak<std::weak_ptr<U>> : std::true_type {};
template <class T> struct IsHandle : std::false_type {};
template <class U> struct IsHandle<Handle<U>> : std::true_type {};

// The engine's small maths values, written as arrays of their components.
template <class T> struct MathValue : std::false_type {};
template <> struct MathValue<Vector2> : std::true_type {
    static constexpr std::array members{&Vector2::x, &Vector2::y};
};
template <> struct MathValue<Vector3> : std::true_type {
    static constexpr std::array members{&Vector3::x, &Vector3::y, &Vector3::z};
};
template <> struct MathValue<Vector4> : std::true_type {
    static constexpr std::array members{&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
};
template <> struct MathValue<Color> : std::true_type {
    static constexpr std::array members{&Color::r, &Color::g, &Color::b, &Color::a};
};
template <> struct MathValue<Color32> : std::true_type {
    static constexpr std::array members{&Color32::r, &Color32::g, &Color32::b, &Color32::a};
};
template <> struct MathValue<Quaternion> : std::true_type {
    static constexpr std::array members{&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w};
};

template <class T>
constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

} // namespace detail

} // namespace Engine::Reflection
