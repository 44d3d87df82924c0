#pragma once

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "foundation/singletons/cached_component.h"
#include "foundation/singletons/isingleton.h"

#include <rttr/type.h>

#include <string>

namespace Qor {

// A scene component that registers itself as the one instance of T when it wakes and,
// unless DoNotDestroyOnLoad says otherwise, keeps its whole root hierarchy across scene
// loads. OnAwake and OnInitialized run once per instance lifetime.
//
// The singleton templates carry no reflection of their own (a type that names itself as
// a template argument of its base cannot be reflected); a derived class declares
// RTTR_ENABLE(Qor::CachedComponent) and is registered under its own name.
//
// `Base` is the component class the singleton derives from: CachedComponent, or a
// non-template class of it whose instances others list by that base (the modal dialogs).
template <class T, class Base = CachedComponent>
class ComponentSingleton : public Base, public ISingleton {
public:
    // Null until an instance has woken. Outside play mode the loaded scenes are searched.
    static T* Instance()
    {
        if (!instance && !Engine::Application::isPlaying())
            if (auto* runtime = Engine::Runtime::TryCurrent())
                instance = runtime->FindObjectOfType<T>(true);
        return instance.Get();
    }
    static bool IsInitialized() { return isInitialized; }

    void Awake() override
    {
        Base::Awake();
        T* self = static_cast<T*>(this);
        if (instance && instance.Get() != self) {
            // A duplicate: it goes with its whole object, silently, and runs no hook.
            if (Engine::Application::isPlaying())
                Engine::Object::Destroy(this->sceneObject());
            return;
        }
        // A previous instance that went during a shutdown left the flag set; a new one
        // after it (a new runtime) is initialized all the same.
        const bool previousGone = !instance;
        instance = self;
        if (!isInitialized || previousGone) {
            OnAwake();
            isInitialized = true;
            OnInitialized();
        }
        if (DoNotDestroyOnLoad() && Engine::Application::isPlaying())
            Engine::SceneManager::DontDestroyOnLoad(this->sceneObject()->root());
    }

    // Not overridable: derived classes start in OnStart.
    void Start() final
    {
        if (isInitialized)
            OnStart();
    }

    void OnDestroy() override
    {
        if (CachedComponent::IsApplicationShuttingDown())
            return;
        if (instance.Get() == static_cast<T*>(this)) {
            isInitialized = false;
            OnShutdown();
            instance.Reset();
        }
    }

protected:
    static void SetIsInitialized(bool value) { isInitialized = value; }

    virtual bool DoNotDestroyOnLoad() const { return true; }
    virtual void OnStart() {}
    virtual void OnAwake() {}
    virtual void OnInitialized() {}
    virtual void OnShutdown() {}

    static inline Engine::Handle<T> instance;
    static inline bool isInitialized = false;
};

// A component singleton that dies with its scene.
template <class T>
class WeakComponentSingleton : public ComponentSingleton<T> {
protected:
    bool DoNotDestroyOnLoad() const override { return false; }
};

// A component singleton that makes its own scene object, named "_" plus the class name,
// on first access. In play mode Instance never returns null.
template <class T>
class AutoCreatedComponentSingleton : public ComponentSingleton<T> {
public:
    static T* Instance()
    {
        using Base = ComponentSingleton<T>;
        if (!Base::instance) {
            Engine::SceneObject* object = Engine::SceneObject::Create(GetName());
            T* component = object->AddComponent<T>();
            if (component) {
                Base::instance = component;
                object->SetHideFlags(component->HideFlags());
            }
        }
        return Base::instance.Get();
    }

    static std::string GetName()
    {
        std::string name(rttr::type::get<T>().get_name());
        const auto cut = name.find_last_of(".:");
        if (cut != std::string::npos)
            name = name.substr(cut + 1);
        return "_" + name;
    }

    // The hide flags of the created scene object.
    virtual std::uint32_t HideFlags() const { return Engine::HideFlagsNone; }
};

} // namespace Qor
