#pragma once

#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/text/text.h"
#include "foundation/pools/cached_list.h"
#include "foundation/pools/scene_object_pool.h"

#include <rttr/type.h>
#include <rttr/variant.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
class RectTransform;
} // namespace Engine

namespace Qor::Extensions {

using SceneObjectDelegate = std::function<void(Engine::SceneObject*)>;

// Operations on scene objects and their hierarchies. "Hierarchy order" is depth first,
// an object before its children, children in index order. Arguments are not checked:
// a null object is a misuse.
class SceneObjectExtension {
public:
    SceneObjectExtension() = delete;

    // Sets the enabled flag of every 3D and 2D collider of the hierarchy, inactive included.
    static void EnableColliders(Engine::SceneObject* object, bool enable);
    static void SetLayer(Engine::SceneObject* object, int layer, bool includeChildren);

    // The object, then every descendant in hierarchy order, inactive included. Objects
    // destroyed by the delegate during the walk are skipped.
    static void ForEach(Engine::SceneObject* object, const SceneObjectDelegate& visit);

    // Every component of type T (a component type or an interface) of the hierarchy, in
    // hierarchy order, inactive included.
    template <class T, class F>
    static void ForEachComponent(Engine::SceneObject* object, F&& callback)
    {
        const auto found = Collect<T>(object);
        for (const auto& handle : *found)
            if (Engine::Component* c = handle.Get())
                callback(*dynamic_cast<T*>(c));
    }

    // The first descendant (never the object itself) whose name equals `name` under the
    // comparison: direct children first, then the children's subtrees in index order.
    static Engine::SceneObject* FindChildWithName(Engine::SceneObject* object, const std::string& name,
                                                  Engine::StringComparison comparison);
    // Every object of the hierarchy, the object included, whose name contains `name`.
    static std::vector<Engine::SceneObject*> FindChilds(Engine::SceneObject* object, const std::string& name,
                                                        Engine::StringComparison comparison);

    // Sends the message to every component of type T of the hierarchy, inactive included;
    // an empty value sends it without one. A component without the method is skipped.
    template <class T>
    static void SendMessage(Engine::SceneObject* object, const std::string& message, const rttr::variant& value = {})
    {
        const auto found = Collect<T>(object);
        for (const auto& handle : *found)
            if (Engine::Component* c = handle.Get())
                Engine::Messages::Invoke(*c, message, value);
    }

    // Hands the scene object of every T of the hierarchy (the object's own included) back to
    // the scene-object pool.
    template <class T>
    static void ClearChildren(Engine::SceneObject* object, bool includeInactive)
    {
        std::vector<Engine::Handle<Engine::SceneObject>> owners;
        for (T* component : object->GetComponentsInChildren<T>(includeInactive))
            owners.emplace_back(dynamic_cast<Engine::Component*>(component)->sceneObject());
        for (const auto& owner : owners)
            SceneObjectPool::ReturnToPool(owner.Get());
    }

    // Without includeInactive the engine's depth-first lookup over active objects; with it
    // a breadth-first search, so nearer descendants win over deeper ones.
    static Engine::Component* GetComponentInChildren(Engine::SceneObject* object, const rttr::type& type,
                                                     bool includeInactive);
    template <class T>
    static T* GetComponentInChildren(Engine::SceneObject* object, bool includeInactive)
    {
        if (!includeInactive)
            return object->GetComponentInChildren<T>(false);
        return dynamic_cast<T*>(FindBreadthFirst(object, [](const Engine::SceneObject& o) -> Engine::Component* {
            return dynamic_cast<Engine::Component*>(o.GetComponent<T>());
        }));
    }

    // The components of the hierarchy that implement the interface T.
    template <class T>
    static std::vector<T*> GetInterfacesInChildren(Engine::SceneObject* object, bool includeInactive = false)
    {
        return object->GetComponentsInChildren<T>(includeInactive);
    }

    // Plays the clip on `source`, or on the object's audio source (added when missing).
    // The volume is set only when positive; playback starts when the source is enabled
    // and not already playing.
    static Engine::AudioSource* PlaySound(Engine::SceneObject* object, Engine::AudioClip* clip,
                                          Engine::AudioSource* source, float volume, bool loop);
    static void StopSound(Engine::SceneObject* object);

    static bool IsActive(const Engine::SceneObject* object) { return object->activeInHierarchy(); }

    // In play mode, first tells the hierarchy "OnParentBeingDestroyed" (with the object as
    // value), then destroys it at the end of the frame or after the delay. Outside play
    // mode it destroys at once, silently.
    static void Destroy(Engine::SceneObject* object, float delay = 0.0f);
    // Nothing when the object's own flag already equals `active`. Otherwise, in play mode,
    // tells the hierarchy "OnParentBeingActivated" or "OnParentBeingDeactivated" (with the
    // object as value) before switching. Messages reach active objects only.
    static void SetActiveAndNotifyChildren(Engine::SceneObject* object, bool active);

    // The object's position projected by the camera that renders its layer; none when no
    // camera renders it.
    static std::optional<Engine::Vector3> WorldToScreenPoint(const Engine::SceneObject* object);
    static std::optional<Engine::Vector3> WorldToViewportPoint(const Engine::SceneObject* object);
    // The object's position carried onto the rect transform through the camera that renders
    // the object's layer; none when no camera renders it.
    static std::optional<Engine::Vector3> WorldToPointOnRectTransform(const Engine::SceneObject* object,
                                                                      const Engine::RectTransform* rectTransform);

    // Bounds in the object's local space that always hold its origin, grown by its canvas
    // rectangles and its renderers' meshes.
    static Engine::Bounds GetLocalBounds(const Engine::SceneObject* object);
    // When the object or an active descendant holds a canvas graphic, grows `bounds` by the
    // corners of every rect transform of the object and its active descendants, in the
    // object's local space.
    static Engine::Bounds EncapsulateGraphicBounds(const Engine::SceneObject* object, Engine::Bounds bounds);
    // Grows `bounds` by the mesh corners of every enabled renderer on the object and its
    // active descendants whose object has a mesh filter with a mesh, in the object's local space.
    static Engine::Bounds EncapsulateRendererBounds(const Engine::SceneObject* object, Engine::Bounds bounds);
    // The centre of GetLocalBounds in world space.
    static Engine::Vector3 GetWorldCenter(const Engine::SceneObject* object);

    // Switches every interactable listener of the hierarchy, inactive included.
    static void SetInteractable(Engine::SceneObject* object, bool interactable);

private:
    // The components of type T of the hierarchy in hierarchy order, inactive included, held
    // weakly so that callbacks may destroy any of them.
    template <class T>
    static Pooled<CachedList<Engine::Handle<Engine::Component>>> Collect(Engine::SceneObject* object)
    {
        auto found = CachedList<Engine::Handle<Engine::Component>>::Get();
        object->VisitDepthFirst(true, [&](const Engine::SceneObject& o) {
            for (Engine::Component* c : o.components())
                if (dynamic_cast<T*>(c))
                    found->emplace_back(c);
            return true;
        });
        return found;
    }

    static Engine::Component* FindBreadthFirst(
        Engine::SceneObject* object, const std::function<Engine::Component*(const Engine::SceneObject&)>& find);
};

} // namespace Qor::Extensions
