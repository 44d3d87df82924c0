/*
 * Keeps a tree of named objects that own their children and components, and runs wake, enable and
 * disable hooks as the tree changes. SetParent, SetActive and PlaceDetached share one path: change
 * the link or flag, let RecomputeActiveInHierarchy refresh the cached activity of the subtree, let
 * RunActivation call the hooks, then notify the parents concerned. Hooks may destroy or switch
 * objects, so the state is checked again after them. Ownership moves as a unique_ptr between child
 * lists and the roots of a scene, while the parent, scene and transform links are plain pointers.
 */
#include "engine/core/scene_object.h"

#include "engine/core/component_events.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/messages.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

#include <algorithm>
#include <typeinfo>

namespace Engine {

// Leaves the object without a transform. Create and CreateDetached attach one right away, and
// SetParent relies on it without a check.
SceneObject::SceneObject(std::string name, Scene* scene) : scene_(scene)
{
    Object::SetName(std::move(name));
}

SceneObject::~SceneObject()
{
    // Descendants go before their ancestors, so nothing outlives its owner's handle. The
    // subtree is flattened first (each object after its ancestors) and freed from the
    // back, so no destructor recurses, however deep the hierarchy.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    children_.TakeAll(doomed);
    // The list grows while it is walked, so the size is read again at each step. With B under this
    // object and D under B, it becomes B, D; D is freed first, and neither destructor finds
    // children left to free.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        doomed[i]->children_.TakeAll(doomed);
    while (!doomed.empty())
        doomed.pop_back();
    components_.clear();
}

SceneObject* SceneObject::Create(std::string name) { return Create(std::move(name), nullptr, true); }

SceneObject* SceneObject::Create(std::string name, Scene* scene, bool active)
{
    auto& runtime = Runtime::Current();
    if (!scene)
        scene = runtime.activeScene();
    if (!scene)
        scene = runtime.CreateScene("Untitled");
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), scene));
    SceneObject* raw = object.get();
    // Starts off whatever was asked for, so that attaching the transform wakes nothing. The
    // SetActive call below then makes a real switch, after the object has joined its scene.
    raw->activeSelf_ = false;
    raw->AttachComponent(std::make_unique<Transform>());
    scene->AdoptRoot(std::move(object));
    if (active)
        raw->SetActive(true);
    return raw;
}

// ----- activation ---------------------------------------------------------

void SceneObject::RecomputeActiveInHierarchy(std::vector<SceneObject*>& activated,
                                             std::vector<SceneObject*>& deactivated)
{
    // Parents come before their children in this walk, so the parent's flag read below is already
    // the new one. Inactive branches are entered too: switching an object on must reach
    // descendants that were off because of it.
    for (const SceneObject* node = this; node; node = node->NextInSubtree(*this, true)) {
        auto* o = const_cast<SceneObject*>(node);
        // A root takes the place of a parent's state from its scene: without a scene, or while the
        // scene holds activation, it counts as inactive.
        const bool parentActive = o->parent_ ? o->parent_->activeInHierarchy_
                                             : (o->scene_ != nullptr && !o->scene_->holdsActivation());
        const bool now = parentActive && o->activeSelf_ && o->IsAlive();
        // Only objects whose state really changes are listed, so the others get no hook.
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            (now ? activated : deactivated).push_back(o);
        }
    }
}

// The flags of the whole subtree are already updated when the first hook runs. Within one call the
// disables come before the enables.
void SceneObject::RunActivation(const std::vector<SceneObject*>& activated,
                                const std::vector<SceneObject*>& deactivated)
{
    // Hooks may switch objects of either list back (a child's OnDisable reactivating its
    // parent): each object's state is read again just before it is handled.
    std::vector<Handle<SceneObject>> off(deactivated.begin(), deactivated.end());
    for (auto& h : off)
        if (auto* o = h.Get(); o && !o->activeInHierarchy_)
            o->DisableComponents();
    std::vector<Handle<SceneObject>> on(activated.begin(), activated.end());
    for (auto& h : on)
        if (auto* o = h.Get(); o && o->activeInHierarchy_)
            o->AwakeAndEnableComponents();
}

// Wakes the component once, then enables it if it should be; its hooks may destroy it.
void SceneObject::WakeAndEnable(Component* c)
{
    Handle<Component> keep(c);
    if (!c->awoken_) {
        // Set before Awake runs, so that an activation started from inside Awake cannot wake the
        // component a second time.
        c->awoken_ = true;
        RunLogged([c] { c->Awake(); }, c);
    }
    if (keep)
        Runtime::Current().OnComponentEnabled(c);
}

void SceneObject::AwakeAndEnableComponents()
{
    // Index loop: a wake may add components, which then wake on their own.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Checked before each component, because the previous one may have switched this object
        // off or destroyed it. The components left over are then not woken.
        if (!activeInHierarchy_ || !IsAlive())
            return;
        if (c->IsAlive() && !c->IsDestroyRequested())
            WakeAndEnable(c);
    }
}

void SceneObject::DisableComponents()
{
    auto& runtime = Runtime::Current();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // An OnDisable may have activated this object again.
        if (activeInHierarchy_)
            return;
        Component* c = components_[i].get();
        if (c->IsAlive()) {
            // Routines are stopped for each live component reached here, without looking at its
            // own enabled flag.
            runtime.OnComponentDisabled(c);
            runtime.StopRoutines(c);
        }
    }
}

namespace {

// Tells the parent's components that its children changed.
void TellChildrenChanged(SceneObject* parent)
{
    if (IsAlive(parent) && !parent->IsDestroyRequested())
        DeliverHook(*parent, &Component::OnTransformChildrenChanged);
}

} // namespace

void SceneObject::SetActive(bool active)
{
    if (!IsAlive())
        return;
    // Both flags must already match for a return. If a root was switched on while its scene held
    // activation, its own flag is true but it is inactive in the hierarchy, so a repeated
    // SetActive(true) goes on and recomputes. Under an inactive parent the same repeat has nothing
    // to do and returns.
    if (activeSelf_ == active && activeInHierarchy_ == (active && (parent_ ? parent_->activeInHierarchy_ : true)))
        return;
    const bool switched = activeSelf_ != active;
    activeSelf_ = active;
    std::vector<SceneObject*> activated, deactivated;
    RecomputeActiveInHierarchy(activated, deactivated);
    RunActivation(activated, deactivated);
    // The parent hears only of a change to this object's own flag, not of a call that merely
    // brings the hierarchy state up to date.
    if (switched && IsAlive())
        TellChildrenChanged(parent_);
}

void SceneObject::SetTag(std::string tag)
{
    // An undefined tag is refused and the object keeps the one it had.
    if (!Tags::IsDefined(tag)) {
        Log::Error("Tag: " + tag + " is not defined.", this);
        return;
    }
    tag_ = std::move(tag);
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31) {
        Log::Error("A scene object can only be in one layer. The layer needs to be in the range [0...31]", this);
        return;
    }
    layer_ = layer;
}

void SceneObject::SetLayerRecursively(int layer)
{
    SetLayer(layer);
    // SetLayer reports a refusal only by leaving the layer as it was. A call with 40 logs once,
    // stops here and leaves the descendants alone.
    if (layer_ != layer)
        return;
    VisitDepthFirst(true, [layer](const SceneObject& o) {
        const_cast<SceneObject&>(o).layer_ = layer;
        return true;
    });
}

// ----- hierarchy ----------------------------------------------------------

SceneObject* SceneObject::root()
{
    SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

SceneObject* SceneObject::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds", this);
        return nullptr;
    }
    return children_.At(static_cast<std::size_t>(index));
}

std::vector<SceneObject*> SceneObject::children() const { return children_.Snapshot(); }

// Goes down first, otherwise climbs until some ancestor has a next sibling, and never climbs past
// top. For top T with children A and B, and A1 under A: the step from A1 climbs to A and gives B,
// and the step from B reaches T and gives null. With descend false, A leads straight to B.
const SceneObject* SceneObject::NextInSubtree(const SceneObject& top, bool descend) const
{
    if (descend)
        if (const SceneObject* first = children_.First())
            return first;
    for (const SceneObject* o = this; o != &top && o->parent_; o = o->parent_)
        if (const SceneObject* next = o->parent_->children_.After(*o))
            return next;
    return nullptr;
}

// A root has its siblings in the scene, so an object with neither parent nor scene must not get
// here. The callers below return early for it.
const ChildList& SceneObject::siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

ChildList& SceneObject::siblings() { return parent_ ? parent_->children_ : scene_->roots_; }

bool SceneObject::IsChildOf(const SceneObject* ancestor) const
{
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == ancestor)
            return true;
    return false;
}

// Empty parts are skipped, so "a//b" and "/a/b" both read as "a/b". Each part takes the first
// living child of that name without going back: if only the second of two children named "Body"
// has an "Arm", "Body/Arm" gives null.
SceneObject* SceneObject::Find(const std::string& path) const
{
    const SceneObject* current = this;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        const auto slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            const SceneObject* next = current->children_.First();
            while (next && !(next->IsAlive() && next->name() == part))
                next = current->children_.After(*next);
            current = next;
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    // An empty path gives this object. A path of slashes alone named nothing, so it gives null.
    return const_cast<SceneObject*>(current == this && !path.empty() ? nullptr : current);
}

// The caller becomes the owner, and dropping the result destroys the object. The scene pointer is
// left in place, since SetParent reads it afterwards to choose where a new root goes.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner()
{
    if (parent_) {
        std::unique_ptr<SceneObject> self = parent_->children_.Release(*this);
        parent_ = nullptr;
        return self;
    }
    if (scene_)
        return scene_->ReleaseRoot(this);
    return nullptr;
}

// An index below 0 or past the end appends. Activity is not recomputed here: SetParent and
// PlaceDetached do that once the object is in its place.
void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index)
{
    SceneObject& adopted = *child;
    adopted.parent_ = this;
    adopted.SetSceneRecursive(scene_);
    if (index < 0 || index > childCount())
        children_.Append(std::move(child));
    else
        children_.Insert(static_cast<std::size_t>(index), std::move(child));
    adopted.OnParentChanged();
}

void SceneObject::SetSceneRecursive(Scene* scene)
{
    VisitDepthFirst(true, [scene](const SceneObject& o) {
        const_cast<SceneObject&>(o).scene_ = scene;
        return true;
    });
}

void SceneObject::OnParentChanged()
{
    if (transform_) {
        transform_->InvalidateWorld();
        transform_->ParentChanged();
    }
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays)
{
    if (!IsAlive() || newParent == parent_)
        return;
    // A childless object cannot become its own ancestor: the walk up is skipped then, so
    // chaining objects one under the next stays linear.
    if (newParent && (newParent == this || (childCount() > 0 && newParent->IsChildOf(this)))) {
        Log::Error("Cannot make '" + name() + "' a child of its own descendant '" + newParent->name() + "'.", this);
        return;
    }
    // The world pose has to be read before the object is detached, while it still follows from the
    // old parent.
    const Vector3 worldPosition = transform_->position();
    const Quaternion worldRotation = transform_->rotation();
    const Vector3 worldScale = transform_->lossyScale();
    SceneObject* oldParent = parent_;

    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (newParent) {
        newParent->AdoptChild(std::move(self));
    } else {
        Scene* target = scene_ ? scene_ : Runtime::Current().activeScene();
        SetSceneRecursive(target);
        target->AdoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_->SetPositionAndRotation(worldPosition, worldRotation);
        Vector3 parentScale = newParent ? newParent->transform_->lossyScale() : Vector3::one;
        // Turns the saved world scale into a local one per axis: 6 under a parent scale of 2 gives
        // 3. A parent scale of 0 cannot be divided out, so the world value 6 is kept.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_->SetLocalScale(
            {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y), safeDiv(worldScale.z, parentScale.z)});
    }
    // The new parent may be active where the old one was not, or the reverse. These hooks run
    // before the components hear of the parent change.
    std::vector<SceneObject*> activated, deactivated;
    RecomputeActiveInHierarchy(activated, deactivated);
    RunActivation(activated, deactivated);
    if (!IsAlive())
        return;
    NotifySubtree(*this, &Component::OnTransformParentChanged);
    if (IsAlive())
        NotifySubtree(*this, &Component::OnCanvasGroupChanged);
    TellChildrenChanged(oldParent);
    // Reads parent_ again instead of using newParent, because a hook may have moved the object
    // once more.
    if (IsAlive())
        TellChildrenChanged(parent_);
}

int SceneObject::GetSiblingIndex() const
{
    if (!parent_ && !scene_)
        return 0;
    return static_cast<int>(siblings().IndexOf(*this));
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!parent_ && !scene_)
        return;
    // A negative index counts as 0; cast directly, -1 would become a huge unsigned number.
    siblings().Move(*this, static_cast<std::size_t>(std::max(index, 0)));
    TellChildrenChanged(parent_);
}

void SceneObject::SetAsLastSibling()
{
    if (!parent_ && !scene_)
        return;
    ChildList& list = siblings();
    list.Move(*this, list.size() - 1);
    TellChildrenChanged(parent_);
}

// ----- components ---------------------------------------------------------

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component)
{
    if (!component)
        return nullptr;
    if (IsDestroyRequested() || !IsAlive()) {
        // It could never start nor run a frame, and its end would come after the object's own.
        Log::Warning("AddComponent: '" + std::string(rttr::type::get(*component).get_name()) +
                         "' was not added to '" + name() + "', which is being destroyed.",
                     this);
        return nullptr;
    }
    Component* c = component.get();
    // The first transform takes the ordinary path below. A later one goes to ReplaceTransform, and
    // release hands over ownership under the derived type that the dynamic_cast has just
    // confirmed.
    if (auto* incoming = dynamic_cast<Transform*>(c); incoming && transform_)
        return ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(component.release())));
    c->owner_ = this;
    if (!transform_)
        transform_ = dynamic_cast<Transform*>(c);
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && IsAlive())
        WakeAndEnable(c);
    return Engine::IsAlive(c) ? c : nullptr;
}

// The typeid tests compare exact types, so a swap happens only when the current transform is a
// plain one and the incoming one is derived. A plain one over a plain one is refused, and so is a
// second derived one.
Component* SceneObject::ReplaceTransform(std::unique_ptr<Transform> incoming)
{
    // One transform per object: a plain one gives way to a kind of transform (a rect
    // transform makes a UI object), which takes over its pose and its place.
    if (typeid(*incoming) == typeid(Transform) || typeid(*transform_) != typeid(Transform)) {
        Log::Error("AddComponent: '" + name() + "' already has a " +
                       std::string(rttr::type::get(*transform_).get_name()) + "; a second transform ('" +
                       std::string(rttr::type::get(*incoming).get_name()) + "') was not added",
                   this);
        return nullptr;
    }
    Transform* old = transform_;
    Transform* next = incoming.get();
    next->owner_ = this;
    next->localPosition_ = old->localPosition_;
    next->localRotation_ = old->localRotation_;
    next->localScale_ = old->localScale_;
    auto slot = std::find_if(components_.begin(), components_.end(), [old](auto& p) { return p.get() == old; });
    // The new transform takes the old one's slot, which keeps the order of the components. The old
    // one stays alive in replaced for the steps below.
    std::unique_ptr<Component> replaced = std::exchange(*slot, std::move(incoming));
    transform_ = next;
    next->worldStale_ = false;
    next->InvalidateWorld();

    // With a runtime, the old transform is disabled while it still counts as alive, then marked
    // dead and handed over for burial. Without one no disable call is made, and it is freed when
    // this function returns.
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->OnComponentDisabled(old);
        Runtime::MarkDead(*old);
        runtime->Bury(std::move(replaced));
    } else {
        Runtime::MarkDead(*old);
    }

    next->ParentChanged();
    // The children stay where they are, but the transform above them is now another object, so
    // each child's transform is told.
    for (SceneObject* child : children())
        if (child->transform_)
            child->transform_->ParentChanged();
    if (activeInHierarchy_ && IsAlive())
        WakeAndEnable(next);
    return Engine::IsAlive(next) ? next : nullptr;
}

Component* SceneObject::AddComponent(const rttr::type& type)
{
    rttr::variant created = type.create();
    // The created value must hold a pointer, since its ownership goes to a unique_ptr at the end.
    if (!created.is_valid() || !created.get_type().is_pointer()) {
        Log::Error("AddComponent: cannot create a component of type '" + std::string(type.get_name()) + "'.", this);
        return nullptr;
    }
    auto* c = created.convert<Component*>();
    if (!c) {
        Log::Error("AddComponent: '" + std::string(type.get_name()) + "' is not a component.", this);
        return nullptr;
    }
    return AttachComponent(std::unique_ptr<Component>(c));
}

std::vector<Component*> SceneObject::components() const
{
    std::vector<Component*> out;
    for (auto& c : components_)
        out.push_back(c.get());
    return out;
}

// The first match in list order wins when several components fit.
Component* SceneObject::GetComponent(const rttr::type& type) const
{
    for (auto& c : components_)
        if (rttr::type::get(*c).is_derived_from(type))
            return c.get();
    return nullptr;
}

Component* SceneObject::GetComponent(const std::string& typeName) const
{
    for (auto& c : components_) {
        const rttr::string_view full = rttr::type::get(*c).get_name();
        if (NamesType(std::string_view(full.data(), full.size()), typeName))
            return c.get();
    }
    return nullptr;
}

bool SceneObject::NamesType(std::string_view fullName, std::string_view typeName)
{
    if (fullName == typeName)
        return true;
    // Only the whole name or its last segment counts: "Qor.General.X" answers to "X" but not to
    // "General.X".
    const auto dot = fullName.find_last_of(".:");
    return dot != std::string_view::npos && fullName.substr(dot + 1) == typeName;
}

void SceneObject::RemoveComponent(Component* component, std::vector<std::unique_ptr<Object>>& graveyard)
{
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == component; });
    if (it == components_.end())
        return;
    // Moved out instead of destroyed, so pointers to the component stay good until the graveyard
    // is emptied.
    graveyard.push_back(std::move(*it));
    components_.erase(it);
}

// ----- messages -----------------------------------------------------------

void SceneObject::CollectReceivers(Messages::Batch& batch) const
{
    for (auto& c : components_)
        batch.Add(*c);
}

void SceneObject::SendMessage(const std::string& method, rttr::variant argument, SendMessageOptions options,
                              bool includeInactive)
{
    if (!IsAlive())
        return;
    int received = 0;
    if (activeInHierarchy_ || includeInactive) {
        // Receivers are gathered before any of them is called, so a handler may change the
        // component list without disturbing the loop. On an inactive object none are gathered,
        // which RequireReceiver then reports as an error.
        Messages::Batch batch(method, argument);
        CollectReceivers(batch);
        received = batch.Run();
    }
    if (received == 0 && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + method + " has no receiver!", this);
}

void SceneObject::BroadcastMessage(const std::string& method, rttr::variant argument, SendMessageOptions options,
                                   bool includeInactive)
{
    if (!IsAlive())
        return;
    Messages::Batch batch(method, argument);
    // The whole subtree is collected first, because the tree must not change during the visit.
    // Without includeInactive, an inactive object is left out together with everything below it.
    VisitDepthFirst(includeInactive, [&](const SceneObject& o) {
        o.CollectReceivers(batch);
        return true;
    });
    const int received = batch.Run();
    if (received == 0 && options == SendMessageOptions::RequireReceiver)
        Log::Error("BroadcastMessage " + method + " has no receiver!", this);
}

void SceneObject::SendMessageUpwards(const std::string& method, rttr::variant argument, SendMessageOptions options)
{
    if (!IsAlive())
        return;
    Messages::Batch batch(method, argument);
    // An inactive object is passed over but the climb goes on, so a message sent from an inactive
    // child still reaches its active parent.
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->activeInHierarchy_)
            o->CollectReceivers(batch);
    const int received = batch.Run();
    if (received == 0 && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessageUpwards " + method + " has no receiver!", this);
}

} // namespace Engine

namespace Engine {

// The caller owns the result. Its own active flag is on, but without a scene it does not count as
// active in the hierarchy.
std::unique_ptr<SceneObject> SceneObjectFactory::CreateDetached(std::string name)
{
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), nullptr));
    object->AttachComponent(std::make_unique<Transform>());
    return object;
}

// Unlike SetParent, this runs no activation pass and sends no notice of changed children.
void SceneObjectFactory::AdoptDetached(SceneObject& parent, std::unique_ptr<SceneObject> child)
{
    parent.AdoptChild(std::move(child));
}

// Writes the flag alone; it takes effect at the next recompute, such as the one in PlaceDetached.
void SceneObjectFactory::SetActiveSelf(SceneObject& object, bool active) { object.activeSelf_ = active; }

void SceneObjectFactory::SetEnabledSilently(Component& component, bool enabled) { component.enabled_ = enabled; }

SceneObject* SceneObjectFactory::PlaceDetached(std::unique_ptr<SceneObject> root, SceneObject* parent,
                                               const Vector3* position, const Quaternion* rotation)
{
    SceneObject* raw = root.get();
    // A parent that is no longer alive is treated like none: the hierarchy becomes a root of the
    // active scene, which is created if there is none.
    if (Engine::IsAlive(parent)) {
        parent->AdoptChild(std::move(root));
    } else {
        auto& runtime = Runtime::Current();
        Scene* scene = runtime.activeScene() ? runtime.activeScene() : runtime.CreateScene("Untitled");
        scene->AdoptRoot(std::move(root));
    }
    // The pose is set before activation, so wake hooks already see the object in its final place.
    // A null pointer leaves that part of the pose as it was.
    if (position)
        raw->transform()->SetPosition(*position);
    if (rotation)
        raw->transform()->SetRotation(*rotation);
    std::vector<SceneObject*> activated, deactivated;
    raw->RecomputeActiveInHierarchy(activated, deactivated);
    SceneObject::RunActivation(activated, deactivated);
    // The hooks may have destroyed the new object, and the caller then gets null.
    if (!Engine::IsAlive(raw))
        return nullptr;
    TellChildrenChanged(raw->parent());
    return raw;
}

} // namespace Engine
