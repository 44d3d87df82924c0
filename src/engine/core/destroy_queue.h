#pragma once

#include "engine/core/object.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace Engine {

class Component;
class Runtime;
class SceneObject;

// Destroying objects: deferred destroys (this frame's, and delayed ones on scaled time),
// the immediate destroy of a subtree, a component or a data asset, and the graveyard that
// keeps destroyed objects' memory until the end of the frame, so a hook that destroys its
// own object can still return safely.
class DestroyQueue {
public:
    explicit DestroyQueue(Runtime& runtime) : runtime_(runtime) {}
    ~DestroyQueue() { FreeBuried(); }
    DestroyQueue(const DestroyQueue&) = delete;
    DestroyQueue& operator=(const DestroyQueue&) = delete;

    void Schedule(Object* object, float delay, double now);
    // Carries out the destroys due at `now`; repeats, bounded, for destroys asked for meanwhile.
    void RunDue(double now);
    void DestroyNow(Object* object);
    void Bury(std::unique_ptr<Object> object);
    // Frees the graveyard, subtrees without recursion over their depth.
    void FreeBuried();
    void ClearPending() { pending_.clear(); }

    // This object and every descendant, parents first (an explicit stack, not recursion).
    static std::vector<SceneObject*> Subtree(SceneObject* root);

private:
    struct Pending {
        Handle<Object> target;
        double dueTime;
    };
    void DestroySubtree(SceneObject* root);
    void DestroyComponent(Component* component);
    void DestroyAsset(Object* asset);

    Runtime& runtime_;
    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::unordered_set<const Object*> inProgress_;
};

} // namespace Engine
