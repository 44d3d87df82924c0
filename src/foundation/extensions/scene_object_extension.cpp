/*
 * Works on a scene object together with the tree below it: switching, searching, sound, teardown,
 * projection and bounds. ForEach visits a snapshot so that its callback may change the tree, while
 * the searches walk the live tree. Bounds are gathered in the object's local space, graphics first
 * and renderers second, and GetWorldCenter takes the center of the result back to world space.
 * Destruction and activation send their messages only in play mode, and before the change itself.
 */
#include "foundation/extensions/scene_object_extension.h"

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"
#include "engine/text/culture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/iinteractable_listener.h"
#include "foundation/extensions/string_extension.h"
#include "foundation/extensions/transform_extension.h"
#include "foundation/extensions/vector3_projection_extension.h"

#include <deque>

namespace Qor::Extensions {
namespace {

// Compares whole names for FindChildWithName. The last argument of Compare is the ignore-case
// switch, and a result of 0 means equal.
bool NamesEqual(const std::string& a, const std::string& b, Engine::StringComparison comparison)
{
    using Engine::StringComparison;
    switch (comparison) {
    case StringComparison::CurrentCulture: return Engine::Culture::Current().Compare(a, b, false) == 0;
    case StringComparison::CurrentCultureIgnoreCase: return Engine::Culture::Current().Compare(a, b, true) == 0;
    case StringComparison::InvariantCulture: return Engine::Culture::Invariant().Compare(a, b, false) == 0;
    case StringComparison::InvariantCultureIgnoreCase: return Engine::Culture::Invariant().Compare(a, b, true) == 0;
    case StringComparison::Ordinal: return a == b;
    case StringComparison::OrdinalIgnoreCase: return Engine::Text::EqualsOrdinalIgnoreCase(a, b);
    }
    // Only a value without a case above gets here, and it matches no name.
    return false;
}

} // namespace

void SceneObjectExtension::EnableColliders(Engine::SceneObject* object, bool enable)
{
    ForEachComponent<Engine::Collider>(object, [enable](Engine::Collider& c) { c.SetEnabled(enable); });
    ForEachComponent<Engine::Collider2D>(object, [enable](Engine::Collider2D& c) { c.SetEnabled(enable); });
}

void SceneObjectExtension::SetLayer(Engine::SceneObject* object, int layer, bool includeChildren)
{
    if (!includeChildren) {
        object->SetLayer(layer);
        return;
    }
    ForEach(object, [layer](Engine::SceneObject* o) { o->SetLayer(layer); });
}

void SceneObjectExtension::ForEach(Engine::SceneObject* object, const SceneObjectDelegate& visit)
{
    // The object is visited before its descendants are collected, so children that this first call
    // adds or removes are already accounted for.
    visit(object);
    // Handles are collected first because a visit may change the tree while it is being walked. An
    // object that is gone by its turn gives null and is skipped; one added during the second loop
    // is not visited.
    auto descendants = CachedList<Engine::Handle<Engine::SceneObject>>::Get();
    for (Engine::SceneObject* child : object->children())
        child->VisitDepthFirst(true, [&](const Engine::SceneObject& o) {
            descendants->emplace_back(&o);
            return true;
        });
    for (const auto& handle : *descendants)
        if (Engine::SceneObject* o = handle.Get())
            visit(o);
}

Engine::SceneObject* SceneObjectExtension::FindChildWithName(Engine::SceneObject* object, const std::string& name,
                                                             Engine::StringComparison comparison)
{
    Engine::Transform* found = TransformExtension::FindDeepChild(
        object->transform(), [&](const std::string& candidate) { return NamesEqual(candidate, name, comparison); });
    return found ? found->sceneObject() : nullptr;
}

std::vector<Engine::SceneObject*> SceneObjectExtension::FindChilds(Engine::SceneObject* object, const std::string& name,
                                                                   Engine::StringComparison comparison)
{
    std::vector<Engine::SceneObject*> found;
    object->VisitDepthFirst(true, [&](const Engine::SceneObject& o) {
        // The name need only contain the text: a search for Item finds both Item and ItemList,
        // where FindChildWithName would accept only Item.
        if (StringExtension::Contains(o.name(), name, comparison))
            found.push_back(const_cast<Engine::SceneObject*>(&o));
        return true;
    });
    return found;
}

// The flag changes the search order as well as the scope. Suppose the first child has a match only
// on its own child, and the second child matches directly. With inactive objects included, the
// breadth-first search returns the second child's component; without them, the depth-first walk
// returns the grandchild's.
Engine::Component* SceneObjectExtension::GetComponentInChildren(Engine::SceneObject* object, const rttr::type& type,
                                                                bool includeInactive)
{
    const auto find = [&type](const Engine::SceneObject& o) { return o.GetComponent(type); };
    if (includeInactive)
        return FindBreadthFirst(object, find);
    Engine::Component* found = nullptr;
    object->VisitDepthFirst(false, [&](const Engine::SceneObject& o) {
        found = find(o);
        // Returning false ends the walk, so the first match is not overwritten by a later one.
        return found == nullptr;
    });
    return found;
}

Engine::Component* SceneObjectExtension::FindBreadthFirst(
    Engine::SceneObject* object, const std::function<Engine::Component*(const Engine::SceneObject&)>& find)
{
    std::deque<const Engine::SceneObject*> queue{object};
    while (!queue.empty()) {
        const Engine::SceneObject* next = queue.front();
        queue.pop_front();
        if (Engine::Component* found = find(*next))
            return found;
        // Children join at the back, so a whole level is tested before the next one, and siblings
        // keep their order.
        for (const Engine::SceneObject* child : next->children())
            queue.push_back(child);
    }
    return nullptr;
}

Engine::AudioSource* SceneObjectExtension::PlaySound(Engine::SceneObject* object, Engine::AudioClip* clip,
                                                     Engine::AudioSource* source, float volume, bool loop)
{
    // The source is the one passed in, else the one already on the object, else a newly added one,
    // so the result can be used for later calls.
    if (!source)
        source = object->GetComponent<Engine::AudioSource>();
    if (!source)
        source = object->AddComponent<Engine::AudioSource>();
    source->clip = clip;
    source->loop = loop;
    // Zero or a negative volume means keep the source's present volume; it does not mute.
    if (volume > 0.0f)
        source->volume = volume;
    // A source that is already playing takes the new clip and loop values but gets no new Play
    // call. A disabled one is set up and returned without being started.
    if (source->enabled() && !source->isPlaying())
        source->Play();
    return source;
}

void SceneObjectExtension::StopSound(Engine::SceneObject* object)
{
    if (auto* source = object->GetComponent<Engine::AudioSource>())
        source->Stop();
}

void SceneObjectExtension::Destroy(Engine::SceneObject* object, float delay)
{
    // Outside play mode the object goes at once: the delay is ignored and no message is sent.
    if (!Engine::Application::isPlaying()) {
        Engine::Object::DestroyImmediate(object);
        return;
    }
    // The message is sent when destruction is requested, not when the delay runs out, so receivers
    // hear of it while the object still exists.
    object->BroadcastMessage("OnParentBeingDestroyed", object);
    Engine::Object::Destroy(object, delay);
}

void SceneObjectExtension::SetActiveAndNotifyChildren(Engine::SceneObject* object, bool active)
{
    // Only the object's own switch is compared, so a repeated call with the same value sends no
    // message.
    if (object->activeSelf() == active)
        return;
    if (Engine::Application::isPlaying())
        object->BroadcastMessage(active ? "OnParentBeingActivated" : "OnParentBeingDeactivated", object);
    object->SetActive(active);
}

std::optional<Engine::Vector3> SceneObjectExtension::WorldToScreenPoint(const Engine::SceneObject* object)
{
    return Vector3ProjectionExtension::WorldToScreenPoint(object->transform()->position(), object->layer());
}

std::optional<Engine::Vector3> SceneObjectExtension::WorldToViewportPoint(const Engine::SceneObject* object)
{
    return Vector3ProjectionExtension::WorldToViewportPoint(object->transform()->position(), object->layer());
}

std::optional<Engine::Vector3> SceneObjectExtension::WorldToPointOnRectTransform(
    const Engine::SceneObject* object, const Engine::RectTransform* rectTransform)
{
    return Vector3ProjectionExtension::WorldToPointOnRectTransform(object->transform()->position(), object->layer(),
                                                                   rectTransform);
}

Engine::Bounds SceneObjectExtension::GetLocalBounds(const Engine::SceneObject* object)
{
    // The box starts as a point at the local origin, so the origin is part of the result even when
    // nothing is drawn there. A mesh spanning x 2..4 gives 0..4 with its center at 2, not 3;
    // without graphics or meshes the box stays that point.
    const Engine::Bounds origin(Engine::Vector3::zero, Engine::Vector3::zero);
    return EncapsulateRendererBounds(object, EncapsulateGraphicBounds(object, origin));
}

Engine::Bounds SceneObjectExtension::EncapsulateGraphicBounds(const Engine::SceneObject* object, Engine::Bounds bounds)
{
    // One active graphic anywhere in the tree is enough to count the corners of all active rect
    // transforms, including those without a graphic of their own.
    if (!object->GetComponentInChildren<Engine::Graphic>(false))
        return bounds;
    const Engine::Matrix4x4 worldToLocal = object->transform()->worldToLocalMatrix();
    // Kept empty until the first corner arrives, so that the box grows from a real corner and not
    // from an arbitrary starting point.
    std::optional<Engine::Bounds> rectangles;
    for (const Engine::RectTransform* rect : object->GetComponentsInChildren<Engine::RectTransform>(false))
        for (const Engine::Vector3& corner : rect->GetWorldCorners()) {
            const Engine::Vector3 local = worldToLocal.MultiplyPoint3x4(corner);
            if (rectangles)
                rectangles->Encapsulate(local);
            else
                rectangles.emplace(local, Engine::Vector3::zero);
        }
    if (rectangles)
        bounds.Encapsulate(*rectangles);
    return bounds;
}

Engine::Bounds SceneObjectExtension::EncapsulateRendererBounds(const Engine::SceneObject* object, Engine::Bounds bounds)
{
    const Engine::Matrix4x4 worldToLocal = object->transform()->worldToLocalMatrix();
    for (const Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>(false)) {
        const auto* filter = renderer->sceneObject()->GetComponent<Engine::MeshFilter>();
        // Only enabled renderers with a mesh filter and a mesh count; other kinds of renderer add
        // nothing to the bounds.
        if (!renderer->enabled() || !filter || !filter->sharedMesh)
            continue;
        // Read from right to left: mesh space to world space, then world space to the local space
        // of the root object.
        const Engine::Matrix4x4 toLocal = worldToLocal * renderer->transform()->localToWorldMatrix();
        const Engine::Vector3 lo = filter->sharedMesh->bounds().min();
        const Engine::Vector3 hi = filter->sharedMesh->bounds().max();
        // The bits of corner choose between low and high: 5 is 4 + 1, giving high x, low y, high
        // z. All eight corners are needed because a rotation can make any of them the outermost.
        for (int corner = 0; corner < 8; ++corner)
            bounds.Encapsulate(toLocal.MultiplyPoint3x4(
                {(corner & 4) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 1) ? hi.z : lo.z}));
    }
    return bounds;
}

Engine::Vector3 SceneObjectExtension::GetWorldCenter(const Engine::SceneObject* object)
{
    // The center is that of the box including the object's origin, so it can lie off the middle of
    // the visible shape.
    return object->transform()->TransformPoint(GetLocalBounds(object).center);
}

void SceneObjectExtension::SetInteractable(Engine::SceneObject* object, bool interactable)
{
    ForEachComponent<IInteractableListener>(
        object, [interactable](IInteractableListener& listener) { listener.SetInteractable(interactable); });
}

} // namespace Qor::Extensions
