/*
 * Drives the tracked animators and clip animations once a frame from a hook on the runtime's
 * animation phase. Components register themselves through Track and are held by handle, so a
 * destroyed one reads as null and is swept out later. User callbacks run between and inside the
 * passes, so each pass looks every animator up again and tests that it may still run.
 */
#include "engine/animation/animation_phase.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/component_events.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/reflection/registry.h"

#include <typeinfo>

namespace Engine {

AnimationPhase::AnimationPhase()
{
    // The hook captures this, so the service must stay at the same address for as long as the
    // runtime can run the phase.
    Runtime::Current().AddPhaseHook(FramePhase::Animation, [this] { Run(Time::deltaTime()); });
}

AnimationPhase& AnimationPhase::Current() { return Runtime::Current().Service<AnimationPhase>(); }

void AnimationPhase::Track(Animator* animator) { Current().animators_.emplace_back(animator); }

void AnimationPhase::Track(Animation* animation) { Current().clips_.emplace_back(animation); }

namespace {
bool Runs(const Animator* animator) { return animator && animator->isActiveAndEnabled() && !animator->IsDestroyRequested(); }
} // namespace

void AnimationPhase::Run(float deltaTime)
{
    // Index loops over the count at the start: animators enabled during the phase wait a frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].Get();
        if (!animator)
            dirty_ = true;
        else if (Runs(animator))
            RunLogged([&] { animator->Advance(deltaTime); }, animator);
    }
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = animators_[i].Get(); Runs(animator))
            RootMotion(*animator);
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = animators_[i].Get(); Runs(animator))
            IKPasses(*animator);
    // Erasing waits until the three passes are over, because they share the count taken at the
    // start and an earlier erase would let the index run past the end.
    if (dirty_) {
        dirty_ = false;
        std::erase_if(animators_, [](const Handle<Animator>& a) { return !a; });
    }
    AdvanceClips(deltaTime);
}

void AnimationPhase::AdvanceClips(float deltaTime)
{
    const std::size_t count = clips_.size();
    bool gone = false;
    for (std::size_t i = 0; i < count; ++i) {
        Animation* animation = clips_[i].Get();
        if (!animation)
            gone = true;
        else if (animation->isActiveAndEnabled() && !animation->IsDestroyRequested())
            RunLogged([&] { animation->Advance(deltaTime); }, animation);
    }
    if (gone)
        std::erase_if(clips_, [](const Handle<Animation>& a) { return !a; });
}

bool AnimationPhase::TakesRootMotion(const SceneObject& object)
{
    for (const Component* component : object.components()) {
        if (!component->isActiveAndEnabled())
            continue;
        // typeid gives the component's dynamic type, so the reflection lookup runs once per type
        // and later objects use the cached answer. A type without class info is cached as taking
        // no root motion.
        const std::type_index id(typeid(*component));
        auto it = takers_.find(id);
        if (it == takers_.end()) {
            const Reflection::ClassInfo* info = Reflection::FindClass(rttr::type::get(*component));
            it = takers_.emplace(id, info && info->takesRootMotion).first;
        }
        if (it->second)
            return true;
    }
    return false;
}

void AnimationPhase::RootMotion(Animator& animator)
{
    SceneObject& object = *animator.sceneObject();
    // OnAnimatorMove may destroy the animator, so the handle is tested before the reference is
    // used again.
    Handle<Animator> alive(&animator);
    if (TakesRootMotion(object))
        DeliverHook(object, &Component::OnAnimatorMove);
    else if (animator.applyRootMotion)
        if (Transform* transform = animator.transform())
            transform->SetPositionAndRotation(animator.rootPosition(), animator.rootRotation());
    if (alive && Runs(&animator))
        animator.StateMoves();
}

void AnimationPhase::IKPasses(Animator& animator)
{
    for (int layer = 0; layer < animator.layerCount(); ++layer) {
        if (!animator.layers_[static_cast<std::size_t>(layer)].layer()->ikPass)
            continue;
        Handle<Animator> alive(&animator);
        animator.inIKPass_ = true;
        DeliverHook(*animator.sceneObject(), &Component::OnAnimatorIK, layer);
        // Once the animator is destroyed, neither StateIK nor the reset of inIKPass_ may touch it.
        // The layer count is read again for each layer, since a callback may bind another
        // controller.
        if (!alive)
            return;
        animator.StateIK(layer);
        if (!alive)
            return;
        animator.inIKPass_ = false;
    }
}

} // namespace Engine
