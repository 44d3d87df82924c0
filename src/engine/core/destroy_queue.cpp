/*
 * Carries out destroys in three stages: Schedule marks and queues the target, RunDue tears it
 * down, and FreeBuried releases the memory. Teardown differs for a scene object with its subtree,
 * a single component and an asset. Objects in the graveyard are dead but still allocated, so code
 * further up the call stack may hold pointers to them; FreeBuried must therefore not run from
 * inside a hook. inProgress_ makes DestroyNow ignore an object whose teardown is already under
 * way.
 */
#include "engine/core/destroy_queue.h"

#include "engine/core/component_events.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {
// Destroy passes repeat for destroys asked for during them, this many times at most.
constexpr int kRepeatBound = 16;
} // namespace

// The list grows while it is walked, giving a breadth-first order in which a parent comes before
// its children. The teardown passes rely on that order.
std::vector<SceneObject*> DestroyQueue::Subtree(SceneObject* root)
{
    std::vector<SceneObject*> out{root};
    for (std::size_t i = 0; i < out.size(); ++i)
        for (int c = 0, n = out[i]->childCount(); c < n; ++c)
            out.push_back(out[i]->GetChild(c));
    return out;
}

void DestroyQueue::Schedule(Object* object, float delay, double now)
{
    if (!Engine::IsAlive(object))
        return;
    // Written as a negation so that NaN counts as no delay. With a positive delay nothing is
    // marked, and the object carries on until its time comes.
    if (!(delay > 0.0f)) {
        // Per-frame hooks of the whole subtree stop at once; the objects stay readable.
        if (auto* so = dynamic_cast<SceneObject*>(object)) {
            for (auto* n : Subtree(so)) {
                Runtime::MarkDestroyRequested(*n);
                for (auto* c : n->components())
                    Runtime::MarkDestroyRequested(*c);
            }
        } else {
            Runtime::MarkDestroyRequested(*object);
        }
        delay = 0.0f;
    }
    pending_.push_back({Handle<Object>(object), now + static_cast<double>(delay)});
}

void DestroyQueue::RunDue(double now)
{
    for (int pass = 0; pass < kRepeatBound && !pending_.empty(); ++pass) {
        std::vector<Pending> due, later;
        // At now 5.0 an entry due at 5.0 runs and one due at 5.1 stays. Destroys scheduled by the
        // hooks below join pending_ and are seen by the next pass, or by the next RunDue after the
        // last one.
        for (auto& p : pending_)
            (p.dueTime <= now ? due : later).push_back(std::move(p));
        pending_ = std::move(later);
        if (due.empty())
            break;
        for (auto& p : due)
            if (Object* o = p.target.Get())
                DestroyNow(o);
    }
}

void DestroyQueue::Bury(std::unique_ptr<Object> object)
{
    if (object)
        graveyard_.push_back(std::move(object));
}

void DestroyQueue::FreeBuried()
{
    while (!graveyard_.empty()) {
        // Moved out first because a destructor may bury more objects; the outer loop then picks
        // those up.
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        // A deep subtree would free itself recursively; take it apart into a flat list first
        // (parents before children) and free it from the leaves up.
        std::vector<std::unique_ptr<Object>> flat;
        for (auto& object : dead) {
            flat.push_back(std::move(object));
            // Starts at the object just added and runs on as children are appended behind it, so
            // it reaches the whole subtree.
            for (std::size_t i = flat.size() - 1; i < flat.size(); ++i)
                if (auto* so = dynamic_cast<SceneObject*>(flat[i].get()))
                    for (auto& child : Runtime::TakeChildren(*so))
                        flat.push_back(std::move(child));
        }
        while (!flat.empty())
            flat.pop_back();
    }
}

void DestroyQueue::DestroyNow(Object* object)
{
    if (!Engine::IsAlive(object) || inProgress_.contains(object))
        return;
    if (auto* so = dynamic_cast<SceneObject*>(object))
        DestroySubtree(so);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponent(c);
    else
        DestroyAsset(object);
}

void DestroyQueue::DestroySubtree(SceneObject* root)
{
    const std::vector<SceneObject*> nodes = Subtree(root);
    // The hooks below can destroy things, so each pass resolves the nodes again through handles.
    std::vector<Handle<SceneObject>> handles(nodes.begin(), nodes.end());
    for (auto* n : nodes) {
        inProgress_.insert(n);
        Runtime::MarkDestroyRequested(*n);
    }
    auto& hooks = runtime_.componentHooks();
    // Disable hooks, then destroy hooks, parents first.
    for (auto& h : handles)
        if (auto* n = h.Get())
            for (auto* c : n->components())
                hooks.Disable(c);
    // Each pass covers the whole subtree before the next begins, so OnDestroy runs after the
    // disable pass has finished everywhere. Components that never woke get no OnDestroy.
    for (auto& h : handles)
        if (auto* n = h.Get())
            for (auto* c : n->components())
                if (c->hasAwoken() && c->IsAlive())
                    RunLogged([&] { c->OnDestroy(); }, c);
    for (auto& h : handles)
        if (auto* n = h.Get()) {
            for (auto* c : n->components()) {
                // Done after the OnDestroy pass, so that routines and delayed calls started by
                // that hook are stopped as well.
                runtime_.StopRoutines(c);
                runtime_.CancelInvokes(c, nullptr);
                runtime_.MarkDead(*c);
            }
            runtime_.MarkInactive(*n);
        }
    SceneObject* parent = root->parent();
    // Ownership passes to this local and, at the end, to the graveyard, which keeps the nodes
    // allocated through the steps that follow.
    auto owned = runtime_.DetachObject(*root);
    // What stays learns that it lost a child.
    if (IsAlive(parent) && !parent->IsDestroyRequested())
        DeliverHook(*parent, &Component::OnTransformChildrenChanged);
    for (auto& h : handles)
        if (auto* n = h.Get())
            runtime_.MarkDead(*n);
    for (auto* n : nodes)
        inProgress_.erase(n);
    Bury(std::move(owned));
}

void DestroyQueue::DestroyComponent(Component* c)
{
    SceneObject* owner = c->sceneObject();
    // A living object keeps its transform; the transform goes only with the whole object, through
    // DestroySubtree.
    if (owner && owner->transform() == static_cast<Object*>(c) && owner->IsAlive()) {
        Log::Error("Destroying the transform of '" + owner->name() + "' is not permitted; destroy the scene object instead.",
                   c);
        return;
    }
    inProgress_.insert(c);
    Runtime::MarkDestroyRequested(*c);
    runtime_.componentHooks().Disable(c);
    if (c->hasAwoken())
        RunLogged([&] { c->OnDestroy(); }, c);
    runtime_.StopRoutines(c);
    runtime_.CancelInvokes(c, nullptr);
    runtime_.MarkDead(*c);
    inProgress_.erase(c);
    if (owner)
        runtime_.RemoveComponent(*owner, *c, graveyard_);
}

void DestroyQueue::DestroyAsset(Object* asset)
{
    inProgress_.insert(asset);
    // Read while the asset is still alive; ReleaseAsset needs it below to hand over ownership.
    const int id = asset->GetInstanceID();
    if (auto* hooks = dynamic_cast<AssetLifecycle*>(asset))
        RunLogged([&] { hooks->NotifyDestroy(); }, asset);
    runtime_.MarkDead(*asset);
    inProgress_.erase(asset);
    Bury(runtime_.objects().ReleaseAsset(id));
}

} // namespace Engine
