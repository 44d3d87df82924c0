#pragma once

#include "engine/core/child_list.h"
#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <rttr/type.h>
#include <rttr/variant.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;
class Transform;

// An object of a scene: a named node of the hierarchy that owns its components and
// its children. Every scene object has a transform as its first component.
class SceneObject : public Object {
    RTTR_ENABLE(Object)
public:
    // Creates an active root object in the active scene.
    static SceneObject* Create(std::string name = "New Object");
    // Creates a root object in the given scene (the active one when null).
    static SceneObject* Create(std::string name, Scene* scene, bool active = true);

    ~SceneObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Wakes and enables (or disables) the subtree's components synchronously.
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    // Hierarchy. Children are kept in index order.
    SceneObject* parent() const { return parent_; }
    SceneObject* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;
    std::vector<SceneObject*> children() const;
    // Reparents (null: to the scene root), keeping the world pose when asked.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject* ancestor) const; // true for itself too
    // Finds a descendant by a "/"-separated path of names relative to this object.
    SceneObject* Find(const std::string& path) const;

    // Components.
    template <class T>
    T* AddComponent()
    {
        auto* c = new T();
        // Null when refused (the component is gone then) or destroyed by its own wake.
        return AttachComponent(std::unique_ptr<Component>(c)) ? c : nullptr;
    }
    Component* AddComponent(const rttr::type& type);
    // Adds a component created elsewhere (a factory). Wakes it at once on an active object.
    // An object being destroyed refuses new components (logged as a warning): null then.
    // A kind of transform (a RectTransform) replaces the object's plain transform, taking its
    // pose; the plain one is gone then. Any other second transform is refused as an error.
    Component* AttachComponent(std::unique_ptr<Component> component);

    std::vector<Component*> components() const;
    int componentCount() const { return static_cast<int>(components_.size()); }

    template <class T>
    T* GetComponent() const
    {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        VisitDepthFirst(includeInactive, [&](const SceneObject& o) {
            for (auto* t : o.GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    // This object, then its ancestors. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (includeInactive || o->activeInHierarchy_)
                if (auto* t = o->GetComponent<T>())
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (const SceneObject* o = this; o; o = o->parent_)
            if (includeInactive || o->activeInHierarchy_)
                for (auto* t : o->GetComponents<T>())
                    out.push_back(t);
        return out;
    }
    // By reflected type (the type or any type derived from it).
    Component* GetComponent(const rttr::type& type) const;
    // By registered class name, full ("Qor.General.X") or simple ("X"): see NamesType.
    Component* GetComponent(const std::string& typeName) const;
    // Whether `typeName` names the registered class `fullName` as GetComponent reads it: the
    // whole name, or its part after the last '.' or ':'.
    static bool NamesType(std::string_view fullName, std::string_view typeName);

    // Messages by method name. A receiver without the method is skipped; with
    // RequireReceiver, finding none at all is logged as an error.
    // Inactive objects take part only with includeInactive; disabled components always do.
    void SendMessage(const std::string& method, rttr::variant argument = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver,
                     bool includeInactive = false);
    // To this object and every descendant. Inactive objects take part only with includeInactive.
    void BroadcastMessage(const std::string& method, rttr::variant argument = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver,
                          bool includeInactive = false);
    // To this object and every ancestor.
    void SendMessageUpwards(const std::string& method, rttr::variant argument = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    // Depth first over this subtree, this object first; the visitor returns false to stop.
    // The walk follows parent links, so any depth works without growing the stack; the
    // visitor must not move or destroy objects of the subtree.
    template <class F>
    bool VisitDepthFirst(bool includeInactive, F&& visit) const
    {
        const SceneObject* node = this;
        while (node) {
            const bool enter = includeInactive || node->activeInHierarchy_;
            if (enter && !visit(*node))
                return false;
            node = node->NextInSubtree(*this, enter);
        }
        return true;
    }

private:
    friend class Scene;
    friend class Runtime;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend class SceneLoader;
    friend struct SceneObjectFactory;
    friend class ChildList;

    SceneObject(std::string name, Scene* scene);

    // The object after this one in a depth-first walk of `top`'s subtree; with `descend`
    // false this object's children are skipped. Null at the end of the subtree.
    const SceneObject* NextInSubtree(const SceneObject& top, bool descend) const;
    const ChildList& siblings() const;
    ChildList& siblings();

    void RecomputeActiveInHierarchy(std::vector<SceneObject*>& activated, std::vector<SceneObject*>& deactivated);
    static void RunActivation(const std::vector<SceneObject*>& activated, const std::vector<SceneObject*>& deactivated);
    void AwakeAndEnableComponents();
    void WakeAndEnable(Component* component);
    void DisableComponents();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<SceneObject> child, int index = -1);
    void RemoveComponent(Component* component, std::vector<std::unique_ptr<Object>>& graveyard);
    Component* ReplaceTransform(std::unique_ptr<Transform> incoming);
    void CollectReceivers(Messages::Batch& batch) const;
    // The parent changed: the world pose follows the new one.
    void OnParentChanged();

    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    ChildList children_;
    std::size_t slot_ = 0; // place in the parent's child list or the scene's root list
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

// Copies a hierarchy with its registered component fields; references into the copied
// hierarchy are remapped to the copies. The copy is named "<name>(Clone)", is placed in
// the active scene (or under `parent`) and wakes inside the call.
SceneObject* Instantiate(const SceneObject* original);
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);

// Building blocks for code that assembles hierarchies before they join a scene.
struct SceneObjectFactory {
    // A scene object with a transform that belongs to no scene, so nothing on it wakes.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    static void AdoptDetached(SceneObject& parent, std::unique_ptr<SceneObject> child);
    static void SetActiveSelf(SceneObject& object, bool active);
    static void SetEnabledSilently(Component& component, bool enabled);
    // Places a detached hierarchy under `parent` (or in the active scene), optionally at a
    // world pose, then activates it: wake and enable hooks run inside the call.
    static SceneObject* PlaceDetached(std::unique_ptr<SceneObject> root, SceneObject* parent, const Vector3* position,
                                      const Quaternion* rotation);
};

} // namespace Engine
