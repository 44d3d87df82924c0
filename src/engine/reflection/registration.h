#pragma once

// Registering a type once, under its full dotted name, makes it known to RTTR (names,
// fields, properties, methods, enums, attributes as metadata) and to the value readers and
// writers (content JSON and the object-graph serializer):
//
//   RTTR_REGISTRATION
//   {
//       using namespace Engine::Reflection;
//       Class<Mewsly::CatProperties>("Mewsly.CatProperties")
//           .Serializable()
//           .Field("wellBeing", &Mewsly::CatProperties::wellBeing)
//           .Field("cache", &Mewsly::CatProperties::cache, NonSerialized)
//           .Property("Total", &Mewsly::CatProperties::Total, &Mewsly::CatProperties::SetTotal)
//           .Method("Reset", &Mewsly::CatProperties::Reset);
//       Enum<Mewsly::Gender>("Mewsly.Gender", {{"Male", Mewsly::Gender::Male}, {"Female", Mewsly::Gender::Female}});
//   }
//
// Fields are listed in declared order; that order is kept everywhere. A polymorphic class
// must declare RTTR_ENABLE(its bases) itself, and its bases must be registered too, so that
// its dynamic type and inherited fields are found. The serializer hooks are public members
// found by name: OnSerializing() and OnDeserialized() for the object-graph serializer,
// OnBeforeSerialize() and OnAfterDeserialize() for authored content.

#include "engine/core/component.h"
#include "engine/core/handle_types.h"
#include "engine/core/object.h"
#include "engine/reflection/attribute.h"
#include "engine/reflection/registry.h"
#include "engine/reflection/value_codec.h"

#include <rttr/registration>

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine::Reflection {

// Member options, given after the member pointer in any order, together with attributes.
struct NonSerializedOption {};
inline constexpr NonSerializedOption NonSerialized{}; // reflected, but not written or read as data
struct NonPublicOption {};
inline constexpr NonPublicOption NonPublic{}; // found only under the non-public binding flag

// Keys of the RTTR metadata that registration attaches.
enum class Meta { Kind, Attributes, GenericArgument };

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

namespace detail {

template <class T>
concept DeclaresRttrEnable = requires { &T::get_type; } && std::is_same_v<decltype(&T::get_type), rttr::type (T::*)() const>;

template <class T, class = void>
struct BaseList {
    using type = rttr::detail::type_list<>;
};
template <class T>
struct BaseList<T, std::void_t<typename T::base_class_list>> {
    using type = typename T::base_class_list;
};

// RTTR keeps names as views: they point into interned copies.
inline rttr::string_view RttrName(std::string_view name)
{
    const std::string_view kept = Intern(name);
    return {kept.data(), kept.size()};
}

// Makes every Handle<T> a member's type holds, directly or inside containers, known to
// the reference machinery (scene references, copies, the verifier).
template <class M>
void RegisterHandleTypes()
{
    if constexpr (Reflection::detail::IsHandle<M>::value) {
        HandleTypes::Register<typename M::element_type>();
    } else if constexpr (requires { typename M::mapped_type; }) {
        RegisterHandleTypes<typename M::mapped_type>();
    } else if constexpr (requires { typename M::value_type; } && !std::is_same_v<M, std::string>) {
        RegisterHandleTypes<typename M::value_type>();
    }
}

// Whether T declares OnAnimatorMove itself or inherits it from a class below Component: the
// member pointer then names that class. One declared out of reach (private) counts too.
template <class T>
constexpr bool OverridesAnimatorMove =
    !requires { { &T::OnAnimatorMove } -> std::same_as<void (Component::*)()>; };

template <class Option>
constexpr bool IsOption = std::is_same_v<std::decay_t<Option>, NonSerializedOption> ||
                          std::is_same_v<std::decay_t<Option>, NonPublicOption>;

template <class... Options>
AttributeList CollectAttributes(Options&&... options)
{
    AttributeList list;
    (
        [&](auto&& option) {
            using O = std::decay_t<decltype(option)>;
            static_assert(IsOption<O> || std::is_base_of_v<Attribute, O>,
                          "a member option is NonSerialized, NonPublic or an Attribute");
            if constexpr (!IsOption<O>)
                list.push_back(std::make_shared<const O>(std::forward<decltype(option)>(option)));
        }(std::forward<Options>(options)),
        ...);
    return list;
}

template <class... Options>
using AccessLevel = std::conditional_t<(std::is_same_v<std::decay_t<Options>, NonPublicOption> || ...),
                                       rttr::detail::private_access, rttr::detail::public_access>;

} // namespace detail

template <class T>
class Class {
public:
    explicit Class(std::string_view fullName) : info_(DeclareClass(typeid(T), rttr::type::get<T>(), fullName))
    {
        static_assert(!std::is_polymorphic_v<T> || detail::DeclaresRttrEnable<T>,
                      "a polymorphic reflected class declares RTTR_ENABLE(bases) itself");
        if (info_.fromInstance)
            return; // declared before; members are added below
        info_.size = sizeof(T);
        info_.fromInstance = [](const rttr::instance& instance) -> void* { return instance.try_convert<T>(); };
        AddBases(typename detail::BaseList<T>::type{});
        if constexpr (std::is_base_of_v<Component, T>)
            info_.takesRootMotion = detail::OverridesAnimatorMove<T>;
        if constexpr (requires(T& t) { t.OnSerializing(); })
            info_.onSerializing = [](void* object) { static_cast<T*>(object)->OnSerializing(); };
        if constexpr (requires(T& t) { t.OnDeserialized(); })
            info_.onDeserialized = [](void* object) { static_cast<T*>(object)->OnDeserialized(); };
        if constexpr (requires(T& t) { t.OnBeforeSerialize(); })
            info_.onBeforeSerialize = [](void* object) { static_cast<T*>(object)->OnBeforeSerialize(); };
        if constexpr (requires(T& t) { t.OnAfterDeserialize(); })
            info_.onAfterDeserialize = [](void* object) { static_cast<T*>(object)->OnAfterDeserialize(); };

        rttr::registration::class_<T> registration(Name());
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            // Engine objects belong to the runtime, which takes a raw pointer; everything
            // else is created shared.
            if constexpr (std::is_base_of_v<Object, T>) {
                registration.template constructor<>()(rttr::policy::ctor::as_raw_ptr);
            } else {
                registration.template constructor<>();
                info_.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
            }
        }
    }

    // Marks the class as one the object-graph serializer may write and create.
    Class& Serializable()
    {
        static_assert(!std::is_base_of_v<Object, T>, "engine objects are referred to by handle, never serialized");
        info_.serializable = true;
        return *this;
    }

    template <class M, class... Options>
    Class& Field(std::string_view name, M T::*member, Options&&... options)
    {
        constexpr bool serialized = !(std::is_same_v<std::decay_t<Options>, NonSerializedOption> || ...);
        detail::RegisterHandleTypes<M>();
        std::unique_ptr<MemberAccess> access;
        if constexpr (serialized)
            access = std::make_unique<Reflection::detail::FieldAccess<T, M>>(member);
        AddMember(name, MemberKind::Field, rttr::type::get<M>(), serialized, std::move(access));
        rttr::registration::class_<T>(Name())
            .property(detail::RttrName(name), member, detail::AccessLevel<Options...>{})(
                rttr::metadata(Meta::Kind, MemberKind::Field),
                rttr::metadata(Meta::Attributes, detail::CollectAttributes(std::forward<Options>(options)...)));
        return *this;
    }

    // A property with a const getter and a setter of the same value type.
    template <class Getter, class Setter, class... Options>
    Class& Property(std::string_view name, Getter getter, Setter setter, Options&&... options)
    {
        using M = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        AddMember(name, MemberKind::Property, rttr::type::get<M>(), false,
                  std::make_unique<Reflection::detail::PropertyAccess<T, M, Getter, Setter>>(getter, setter));
        rttr::registration::class_<T>(Name())
            .property(detail::RttrName(name), getter, setter, detail::AccessLevel<Options...>{})(
                rttr::metadata(Meta::Kind, MemberKind::Property),
                rttr::metadata(Meta::Attributes, detail::CollectAttributes(std::forward<Options>(options)...)));
        return *this;
    }

    template <class Getter, class... Options>
    Class& ReadOnlyProperty(std::string_view name, Getter getter, Options&&... options)
    {
        using M = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        AddMember(name, MemberKind::Property, rttr::type::get<M>(), false,
                  std::make_unique<Reflection::detail::PropertyAccess<T, M, Getter, std::nullptr_t>>(getter, nullptr));
        rttr::registration::class_<T>(Name())
            .property_readonly(detail::RttrName(name), getter, detail::AccessLevel<Options...>{})(
                rttr::metadata(Meta::Kind, MemberKind::Property),
                rttr::metadata(Meta::Attributes, detail::CollectAttributes(std::forward<Options>(options)...)));
        return *this;
    }

    // A member or static function; overloads are told apart with rttr::select_overload.
    template <class F, class... Options>
    Class& Method(std::string_view name, F function, Options&&... options)
    {
        rttr::registration::class_<T>(Name()).method(detail::RttrName(name), function, detail::AccessLevel<Options...>{})(
            rttr::metadata(Meta::Attributes, detail::CollectAttributes(std::forward<Options>(options)...)));
        return *this;
    }

    // One instantiation of a member template, found by name and type argument.
    template <class Argument, class F, class... Options>
    Class& GenericMethod(std::string_view name, F function, Options&&... options)
    {
        rttr::registration::class_<T>(Name()).method(detail::RttrName(name), function, detail::AccessLevel<Options...>{})(
            rttr::metadata(Meta::GenericArgument, rttr::type::get<Argument>()),
            rttr::metadata(Meta::Attributes, detail::CollectAttributes(std::forward<Options>(options)...)));
        return *this;
    }

    // Attributes of the class itself.
    template <class... A>
    Class& Attributes(A&&... attributes)
    {
        for (auto& attribute : detail::CollectAttributes(std::forward<A>(attributes)...))
            info_.attributes.push_back(std::move(attribute));
        return *this;
    }

private:
    rttr::string_view Name() const { return detail::RttrName(info_.fullName); }

    template <class... Bases>
    void AddBases(rttr::detail::type_list<Bases...>)
    {
        (info_.bases.push_back(
             {typeid(Bases), [](void* derived) -> void* { return static_cast<Bases*>(static_cast<T*>(derived)); }}),
         ...);
    }

    void AddMember(std::string_view name, MemberKind kind, const rttr::type& type, bool serialized,
                   std::unique_ptr<MemberAccess> access)
    {
        for (const MemberInfo& existing : info_.members)
            if (existing.name == name)
                throw std::logic_error("Reflection: '" + info_.fullName + "' registers '" + std::string(name) + "' twice");
        MemberInfo member;
        member.name = name;
        member.kind = kind;
        member.type = type;
        member.serialized = serialized;
        member.access = std::move(access);
        info_.members.push_back(std::move(member));
    }

    ClassInfo& info_;
};

template <class E, std::size_t N>
void Enum(std::string_view fullName, const EnumEntry<E> (&members)[N])
{
    static_assert(std::is_enum_v<E>);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        rttr::registration::enumeration<E>(detail::RttrName(fullName))(rttr::value(detail::RttrName(members[I].name), members[I].value)...);
    }(std::make_index_sequence<N>{});
    EnumInfo info;
    info.fullName = fullName;
    info.type = rttr::type::get<E>();
    for (const auto& member : members)
        info.members.push_back({std::string(member.name), static_cast<std::int64_t>(member.value)});
    DeclareEnum(std::move(info));
}

} // namespace Engine::Reflection
