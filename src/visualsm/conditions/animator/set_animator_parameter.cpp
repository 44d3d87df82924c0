/*
 * Writes one list of parameter values into the animator on entry and another on exit. The four
 * callbacks pick the list and a heading, and `Apply` does the writing and gathers the log text.
 * `isStateMachine` decides which pair of callbacks is live: the plain state pair until a sub-state
 * machine's entry is heard, the machine pair afterwards. Each callback ends in the base's version,
 * whether or not it wrote anything.
 */
#include "visualsm/conditions/animator/set_animator_parameter.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"

namespace Qor::Animation::Animator::StateMachineBehaviours {
namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace

void SetAnimatorParameter::OnStateMachineEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                               int layer)
{
    // Set before the values are written; plain state entries and exits that follow skip their
    // lists.
    isStateMachine = true;
    Apply(animator, onEnterParameters, logName + ": OnStateMachineEnter\n");
    StateMachineBehaviourWrapper::OnStateMachineEnter(animator, state, layer);
}

void SetAnimatorParameter::OnStateMachineExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                              int layer)
{
    // A machine exit with no machine entry before it writes nothing.
    if (isStateMachine)
        Apply(animator, onExitParameters, logName + ": OnStateMachineExit\n");
    StateMachineBehaviourWrapper::OnStateMachineExit(animator, state, layer);
}

void SetAnimatorParameter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer)
{
    if (!isStateMachine)
        Apply(animator, onEnterParameters, logName + ": OnStateEnter\n");
    StateMachineBehaviourWrapper::OnStateEnter(animator, state, layer);
}

void SetAnimatorParameter::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer)
{
    if (!isStateMachine)
        Apply(animator, onExitParameters, logName + ": OnStateExit\n");
    StateMachineBehaviourWrapper::OnStateExit(animator, state, layer);
}

// The list is taken as non-const because `Hash()` stores its result in each element. `text`
// arrives holding the heading and grows by one line per value written.
void SetAnimatorParameter::Apply(Engine::Animator& animator, std::vector<AnimatorParameter>& parameters,
                                 std::string text)
{
    // Values are written in list order, so of two entries for the same parameter the later one
    // wins.
    for (AnimatorParameter& parameter : parameters) {
        switch (parameter.type) {
        case AnimatorParameterKind::Float:
            animator.SetFloat(parameter.Hash(), parameter.floatValue);
            text += "Float Parameter - " + parameter.name + " set to: " + Engine::Text::FormatFloat(parameter.floatValue) +
                    "\n";
            break;
        case AnimatorParameterKind::Int:
            animator.SetInteger(parameter.Hash(), parameter.intValue);
            text += "Int Parameter - " + parameter.name + " set to: " + std::to_string(parameter.intValue) + "\n";
            break;
        case AnimatorParameterKind::Bool:
            animator.SetBool(parameter.Hash(), parameter.enable);
            text += "Bool Parameter - " + parameter.name + " set to: " + BoolText(parameter.enable) + "\n";
            break;
        // A trigger has no value of its own, so `enable` chooses between setting it and clearing
        // one still pending.
        case AnimatorParameterKind::Trigger:
            if (parameter.enable) {
                animator.SetTrigger(parameter.Hash());
                text += "Trigger - " + parameter.name + " set to: " + BoolText(parameter.enable) + "\n";
            } else {
                animator.ResetTrigger(parameter.Hash());
                text += "Parameter - " + parameter.name + " set to: " + BoolText(parameter.enable) + "\n";
            }
            break;
        // A kind outside the four named ones writes nothing and adds no line.
        default:
            break;
        }
    }
    // An empty list still logs its heading, which shows that the callback ran.
    if (log)
        Engine::Log::Error(text, &animator);
}

} // namespace Qor::Animation::Animator::StateMachineBehaviours
