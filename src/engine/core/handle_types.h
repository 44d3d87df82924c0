#pragma once

#include "engine/core/object.h"

#include <rttr/type.h>
#include <rttr/variant.h>

#include <functional>

namespace Engine {

// What reflection needs to know about a `Handle<T>` field: which object kind it points
// at, and how to read and write it through a variant. Registered once per T.
struct HandleTypeInfo {
    rttr::type handleType = rttr::type::get<void>();
    rttr::type targetType = rttr::type::get<void>();
    Object* (*get)(const rttr::variant& handle) = nullptr;
    rttr::variant (*make)(Object* object) = nullptr; // null (empty handle) when the object is not a T
};

class HandleTypes {
public:
    template <class T>
    static void Register()
    {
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

private:
    static void Add(const HandleTypeInfo& info);
};

} // namespace Engine
