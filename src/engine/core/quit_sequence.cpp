/*
 * Runs the quit steps in a fixed order: component hooks, the runtime's hooks, then the teardown of
 * scene roots and assets. Run does this at most once.
 */
#include "engine/core/quit_sequence.h"

#include "engine/core/destroy_queue.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Engine {
namespace {
constexpr int kRepeatBound = 16;
} // namespace

void QuitSequence::ForEachWokenComponent(const std::function<void(Component&)>& hook)
{
    // Held as handles, since a hook may destroy a component later in the list; that one reads null
    // and is skipped.
    std::vector<Handle<Component>> targets;
    for (Scene* scene : runtime_.AllScenes())
        for (SceneObject* root : scene->GetRootObjects())
            for (SceneObject* o : DestroyQueue::Subtree(root))
                for (Component* c : o->components())
                    if (c->hasAwoken())
                        targets.emplace_back(c);
    for (auto& h : targets)
        if (Component* c = h.Get())
            RunLogged([&] { hook(*c); }, c);
}

void QuitSequence::Run()
{
    // quitting_ stays set, so a hook that calls Run again returns here.
    if (hasQuit_ || quitting_)
        return;
    quitting_ = true;
    ForEachWokenComponent([](Component& c) { c.OnApplicationQuit(); });
    hooks_.RunAll();
    Teardown();
    hasQuit_ = true;
}

void QuitSequence::Teardown()
{
    // Destroying roots may create new ones, so rounds repeat until one finds none, 16 at most.
    for (int round = 0; round < kRepeatBound; ++round) {
        bool any = false;
        for (Scene* scene : runtime_.AllScenes())
            for (SceneObject* root : scene->GetRootObjects()) {
                any = true;
                runtime_.DestroyImmediately(root);
            }
        if (!any)
            break;
    }
    // Assets go after the scene rounds, so objects being torn down can still use them.
    for (Object* asset : runtime_.objects().Assets())
        runtime_.DestroyImmediately(asset);
    runtime_.ClearFrameWork();
}

} // namespace Engine
