/*
 * Clones a scene object with its whole subtree, in two passes. The first builds detached copies
 * and records which copy stands for which original; the second copies the components' registered
 * fields, using that record to redirect references. Only then is the finished tree placed under
 * its parent or at its pose, so the copies are complete before they join a scene.
 */
#include "engine/core/log.h"
#include "engine/core/object_copy.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

#include <typeinfo>
#include <unordered_map>

namespace Engine {
namespace {

// Copies one object and its components, detached from any scene so nothing wakes yet.
std::unique_ptr<SceneObject> CopyObject(const SceneObject& source, std::unordered_map<const Object*, Object*>& map,
                                      std::vector<std::pair<const Component*, Component*>>& components)
{
    std::unique_ptr<SceneObject> owned = SceneObjectFactory::CreateDetached(source.name());
    SceneObject* copy = owned.get();
    // A kind of transform (a UI object's rect transform) is copied as a component, so its
    // registered state follows; it replaces the plain transform of the copy.
    const bool kindOfTransform = typeid(*source.transform()) != typeid(Transform);
    if (kindOfTransform) {
        rttr::variant created = rttr::type::get(*source.transform()).create();
        bool ok = created.is_valid();
        Component* made = ok ? created.convert<Component*>(&ok) : nullptr;
        if (ok && made)
            copy->AttachComponent(std::unique_ptr<Component>(made));
    }
    map[&source] = copy;
    // Read after the attach above, because that may have replaced the copy's transform; the map
    // must hold the one that stays.
    map[source.transform()] = copy->transform();
    // Fields are copied only between transforms of the same exact type. If the special kind could
    // not be created, the copy keeps its plain transform and gets just the local pose below.
    if (kindOfTransform && typeid(*copy->transform()) == typeid(*source.transform()))
        components.emplace_back(source.transform(), copy->transform());
    copy->SetTag(source.tag());
    copy->SetLayer(source.layer());
    copy->SetHideFlags(source.hideFlags());
    SceneObjectFactory::SetActiveSelf(*copy, source.activeSelf());
    Transform* t = copy->transform();
    t->SetLocalPosition(source.transform()->localPosition());
    t->SetLocalRotation(source.transform()->localRotation());
    t->SetLocalScale(source.transform()->localScale());
    for (Component* c : source.components()) {
        // The transform was handled above; creating it again here would attach a second one.
        if (c == source.transform())
            continue;
        const rttr::type type = rttr::type::get(*c);
        rttr::variant created = type.create();
        bool ok = created.is_valid();
        Component* made = ok ? created.convert<Component*>(&ok) : nullptr;
        // The exact type is compared as well, since a class without its own reflection data can be
        // reported as its base, and creating that would yield a different component.
        if (!ok || !made || typeid(*made) != typeid(*c)) {
            Log::Error("Instantiate: the component type of '" + source.name() + "' (" + std::string(type.get_name()) +
                           ") is not registered with a constructor; it was not copied",
                       c);
            // Nothing owns the created component yet, so it is freed here; deleting null does
            // nothing.
            delete made;
            continue;
        }
        // The enabled flag is set before the component is attached, so it joins the copy already
        // in its final state.
        SceneObjectFactory::SetEnabledSilently(*made, c->enabled());
        copy->AttachComponent(std::unique_ptr<Component>(made));
        map[c] = made;
        // Fields wait for the second pass, because they may refer to objects that have not been
        // copied yet.
        components.emplace_back(c, made);
    }
    return owned;
}

// Copies the hierarchy in depth-first order (parents before children, children in
// order), without recursion, so any depth can be copied.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& root, std::unordered_map<const Object*, Object*>& map,
                                      std::vector<std::pair<const Component*, Component*>>& components)
{
    std::unique_ptr<SceneObject> copy;
    root.VisitDepthFirst(true, [&](const SceneObject& source) {
        std::unique_ptr<SceneObject> made = CopyObject(source, map, components);
        // The root has no copied parent, so it is held here and owns the rest through adoption.
        // For every other object the parent was visited earlier, so its copy is already in the
        // map.
        if (&source == &root)
            copy = std::move(made);
        else
            SceneObjectFactory::AdoptDetached(*static_cast<SceneObject*>(map.at(source.parent())), std::move(made));
        return true;
    });
    return copy;
}

SceneObject* InstantiateImpl(const SceneObject* original, SceneObject* parent, bool worldPositionStays,
                             const Vector3* position, const Quaternion* rotation)
{
    if (!Engine::IsAlive(original)) {
        Log::Error("Instantiate: the object you want to instantiate is null or destroyed.");
        return nullptr;
    }
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> components;
    std::unique_ptr<SceneObject> copy = CopyTree(*original, map, components);
    // Only the root is renamed: "Lamp" becomes "Lamp(Clone)" while its children keep their names.
    copy->SetName(original->name() + "(Clone)");

    // References into the copied hierarchy point at the copies; others are kept.
    const ReferenceRemap remap = [&map](Object* referenced) -> Object* {
        auto it = map.find(referenced);
        return it == map.end() ? referenced : it->second;
    };
    // Runs after the whole tree exists, so a parent's field that points at a deep child finds that
    // child's copy in the map.
    for (auto& [source, target] : components)
        CopyRegisteredFields(*source, *target, remap);

    Vector3 p = original->transform()->position();
    Quaternion r = original->transform()->rotation();
    // Position and rotation are given together or not at all, so testing the position is enough
    // before reading both.
    if (position) {
        p = *position;
        r = *rotation;
    }
    // Under a parent without a given pose the copy keeps its local pose unless asked otherwise.
    const bool setWorldPose = position || !parent || worldPositionStays;
    return SceneObjectFactory::PlaceDetached(std::move(copy), parent, setWorldPose ? &p : nullptr,
                                             setWorldPose ? &r : nullptr);
}

} // namespace

SceneObject* Instantiate(const SceneObject* original) { return InstantiateImpl(original, nullptr, false, nullptr, nullptr); }

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool worldPositionStays)
{
    return InstantiateImpl(original, parent, worldPositionStays, nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent)
{
    // The flag makes no difference here, because a given position already selects the world pose.
    return InstantiateImpl(original, parent, true, &position, &rotation);
}

} // namespace Engine
