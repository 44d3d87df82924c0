#pragma once

#include "engine/core/object.h"

#include <rttr/type.h>
#include <rttr/variant.h>

#include <functional>
#include <optional>

namespace Engine {

// What reflection needs to know about a `Handle<T>` field: which object kind it points
// at, and how to read and write it through a variant. Registered once per T.
struct HandleTypeInfo {
    rttr::type handleType = rttr::type::get<void>();
    rttr::type targetType = rttr::type::get<void>();
    Object* (*get)(const rttr::variant& handle) = nullptr;
    rttr::variant (*make)(Object* object) = nullptr; // null (empty handle) when the object is not a T
};

// Reflection sees a std::optional as an opaque value; this opens the optional of a handle.
struct OptionalHandleTypeInfo {
    rttr::type optionalType = rttr::type::get<void>();
    rttr::variant (*get)(const rttr::variant& optional) = nullptr; // invalid when empty
    rttr::variant (*make)(const rttr::variant& handle) = nullptr;
};

class HandleTypes {
public:
    template <class T>
    static void Register()
    {
        using Optional = std::optional<Handle<T>>;
        OptionalHandleTypeInfo optional;
        optional.optionalType = rttr::type::get<Optional>();
        optional.get = [](const rttr::variant& v) -> rttr::variant {
            if (!v.is_type<Optional>() || !v.get_value<Optional>())
                return {};
            return *v.get_value<Optional>();
        };
        optional.make = [](const rttr::variant& h) -> rttr::variant {
            return Optional(h.is_type<Handle<T>>() ? h.get_value<Handle<T>>() : Handle<T>());
        };
        AddOptional(optional);

        HandleTypeInfo info;
        info.handleType = rttr::type::get<Handle<T>>();
        info.targetType = rttr::type::get<T>();
        info.get = [](const rttr::variant& v) -> Object* {
            return v.is_type<Handle<T>>() ? static_cast<Object*>(v.get_value<Handle<T>>().Get()) : nullptr;
        };
        info.make = [](Object* o) -> rttr::variant { return Handle<T>(dynamic_cast<T*>(o)); };
        Add(info);
    }
    static const HandleTypeInfo* Find(const rttr::type& handleType);
    static const OptionalHandleTypeInfo* FindOptional(const rttr::type& optionalType);

private:
    static void Add(const HandleTypeInfo& info);
    static void AddOptional(const OptionalHandleTypeInfo& info);
};

} // namespace Engine
