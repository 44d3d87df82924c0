/*
 * Starts a job on enable that waits and then plays the object's clip, and kills that job on
 * disable or destroy. The job holds a handle to the component and checks it again after the wait,
 * since the component may be gone by then.
 */
#include "ui/framework/widgets/animation/ui_animation.h"

#include "engine/animation/animation.h"
#include "engine/core/scene_object.h"
#include "foundation/jobs/coroutine.h"

namespace Qor::Legacy::WidgetExtensions::UI {

void UIAnimation::OnEnable()
{
    UIBase::OnEnable();
    // Without this, a second enable could leave two jobs waiting, each of which would play the
    // clip.
    KillJob();
    coroutine = Qor::Coroutine::Create(Play(delay), true);
}

void UIAnimation::OnDisable()
{
    KillJob();
    UIBase::OnDisable();
}

void UIAnimation::OnDestroy()
{
    KillJob();
    UIBase::OnDestroy();
}

void UIAnimation::KillJob()
{
    // A killed job ends at its next step, after the wait it is in, without playing.
    if (coroutine && coroutine->IsRunning())
        coroutine->KillCoroutine();
    coroutine.reset();
}

Engine::Routine UIAnimation::Play(float wait) { return PlayAfter(Engine::Handle<UIAnimation>(this), wait); }

Engine::Routine UIAnimation::PlayAfter(Engine::Handle<UIAnimation> self, float wait)
{
    // A delay of zero or less skips the wait altogether.
    if (wait > 0.0f)
        co_yield Engine::WaitForSeconds{wait};
    UIAnimation* owner = self.Get();
    if (!owner)
        co_return;
    owner->coroutine.reset();
    if (Engine::Animation* animation = owner->sceneObject()->GetComponent<Engine::Animation>())
        animation->Play();
}

} // namespace Qor::Legacy::WidgetExtensions::UI
