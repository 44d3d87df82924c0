/*
 * Sums the trigger weights when the behaviour is enabled in play, then at each entry draws a
 * number up to that sum and sets the trigger whose share it falls in. Sub-state-machine entries
 * and plain state entries lead to the same draw, but the first machine entry turns the plain ones
 * off. The draw relies on the stored sum, so weights changed later need it taken again.
 */
#include "visualsm/conditions/animator/random_trigger_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Qor::Animation::Animator::StateMachineBehaviours {

void RandomTriggerBehaviour::OnEnable()
{
    StateMachineBehaviourWrapper::OnEnable();
    if (Engine::Application::isPlaying())
        totalCoefficient = GetProbability();
}

float RandomTriggerBehaviour::GetProbability() const
{
    float total = 0.0f;
    for (const TriggerProbability& trigger : possibleTriggers)
        total += trigger.probabilityCoefficient;
    return total;
}

void RandomTriggerBehaviour::OnStateMachineEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                                 int layer)
{
    if (log)
        Engine::Log::Error(logName + ": OnStateMachineEnter", &animator);
    // Set before the draw, and read by `OnStateEnter`, which from here on only calls the base.
    isStateMachine = true;
    ActivateOne(animator);
    StateMachineBehaviourWrapper::OnStateMachineEnter(animator, state, layer);
}

void RandomTriggerBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer)
{
    if (!isStateMachine) {
        if (log)
            Engine::Log::Error(logName + ": OnStateEnter", &animator);
        ActivateOne(animator);
    }
    StateMachineBehaviourWrapper::OnStateEnter(animator, state, layer);
}

void RandomTriggerBehaviour::ActivateOne(Engine::Animator& animator)
{
    const float r = draw ? draw(totalCoefficient) : Engine::Random::Range(0.0f, totalCoefficient);
    float sum = 0.0f;
    for (TriggerProbability& trigger : possibleTriggers) {
        sum += trigger.probabilityCoefficient;
        // With weights 1 and 3 the total is 4: a draw of 0.5 is below 1 and takes the first, while
        // 2.5 is not below 1 but is below 4 and takes the second. The strict comparison keeps an
        // entry of weight 0 from being chosen, and an empty list sets nothing.
        if (r < sum) {
            animator.SetTrigger(trigger.Hash());
            if (log)
                Engine::Log::Info(logName + ": activated random trigger: " + trigger.name, &animator);
            return;
        }
    }
}

} // namespace Qor::Animation::Animator::StateMachineBehaviours
