#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Engine {

// Any C++ object under shared ownership, kept with its type and a text form. Two values
// are equal when they hold the very same object (or both hold none); a typed read gives
// none for an object of another type. For run-time values that are never stored.
class InstanceValue {
public:
    InstanceValue() = default;
    InstanceValue(std::nullptr_t) {}
    template <class T>
    InstanceValue(std::shared_ptr<T> object) : object_(std::move(object)), type_(typeid(T))
    {
        if (object_)
            text_ = [](const void*) { return std::string(typeid(T).name()); };
        if constexpr (requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; })
            text_ = [](const void* o) { return static_cast<const T*>(o)->ToString(); };
        if (!object_)
            type_ = typeid(void);
    }

    bool HasValue() const { return object_ != nullptr; }
    explicit operator bool() const { return HasValue(); }
    std::type_index Type() const { return type_; }
    const void* Identity() const { return object_.get(); }

    // The object when it is exactly of type T, else none.
    template <class T>
    std::shared_ptr<T> As() const
    {
        if (!object_ || type_ != std::type_index(typeid(T)))
            return nullptr;
        return std::static_pointer_cast<T>(std::const_pointer_cast<void>(object_));
    }

    // The object's own text when it has one, else its type's name; "null" for none.
    std::string ToString() const { return object_ ? text_(object_.get()) : std::string("null"); }

    friend bool operator==(const InstanceValue& a, const InstanceValue& b) { return a.object_ == b.object_; }

private:
    std::shared_ptr<const void> object_;
    std::type_index type_ = typeid(void);
    std::string (*text_)(const void*) = nullptr;
};

} // namespace Engine
