#pragma once

#include <rttr/rttr_enable.h>
#include <rttr/type.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

class Object;

// Stored bits of an object's editor visibility; only saving and export read them.
enum HideFlags : std::uint32_t {
    HideFlagsNone = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 4 | 16 | 32,
    HideAndDontSave = 1 | 4 | 8 | 16 | 32,
};

namespace detail {
// Shared by an object and every handle to it; cleared when the object is destroyed,
// so handles outlive their target safely.
struct ObjectLife {
    Object* object = nullptr;
    int instanceId = 0;
};
} // namespace detail

// The base of every engine object: scene objects, components and data assets.
class Object {
    RTTR_ENABLE()
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Run-unique and negative, so it never collides with authored ids.
    int GetInstanceID() const { return life_->instanceId; }

    // A component shares the name of its scene object.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    std::uint32_t hideFlags() const { return hideFlags_; }
    void SetHideFlags(std::uint32_t flags) { hideFlags_ = flags; }

    // False once destroyed (immediately, or when a deferred destroy has been carried out).
    bool IsAlive() const { return life_->object != nullptr; }
    // True from the moment any destroy was asked for.
    bool IsDestroyRequested() const { return destroyRequested_; }

    virtual std::string ToString() const;

    // Deferred destroy: carried out at the end of the frame (or once `delay` scaled seconds
    // have passed). Idempotent; a null or dead object is ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once. Memory is released at the end of the frame, so a hook that
    // destroys its own object can still return safely.
    static void DestroyImmediate(Object* object);

    const std::shared_ptr<detail::ObjectLife>& life() const { return life_; }

protected:
    void MarkDestroyRequested() { destroyRequested_ = true; }
    void MarkDead();

    friend class Runtime;

private:
    std::shared_ptr<detail::ObjectLife> life_;
    std::string name_;
    std::uint32_t hideFlags_ = HideFlagsNone;
    bool destroyRequested_ = false;
};

// A weak reference to an engine object: reads as null once the target is destroyed.
template <class T>
class Handle {
public:
    using element_type = T;

    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object)
    {
        if (object)
            life_ = object->life();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : life_(other.life())
    {
    }

    T* Get() const
    {
        if (!life_ || !life_->object)
            return nullptr;
        return static_cast<T*>(life_->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Checked downcast; null when the object is dead or of another kind.
    template <class U>
    Handle<U> As() const
    {
        return Handle<U>(dynamic_cast<U*>(static_cast<Object*>(Get())));
    }

    void Reset() { life_.reset(); }
    int InstanceId() const { return life_ && life_->object ? life_->instanceId : 0; }

    const std::shared_ptr<detail::ObjectLife>& life() const { return life_; }

    // A dead target compares equal to null, as the engine's objects do.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<detail::ObjectLife> life_;
};

// True when the pointer is set and the object has not been destroyed.
inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }

} // namespace Engine
