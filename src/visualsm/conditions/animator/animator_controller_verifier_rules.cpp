/*
 * Checks the state behaviours of an animator controller asset against the parameters the
 * controller declares, and reports those that would have no effect at run time. At static
 * initialisation VerifyBehaviours is set as the type check for AnimatorController, so the asset
 * verifier can call it without knowing the behaviour types. For each asset a BehaviourRules walks
 * the layers, states and nested state machines, extends a path to the current place as it goes,
 * and appends its findings to the caller's report list.
 */
#include "engine/animation/animator_controller.h"
#include "foundation/verifier/asset_verifier.h"
#include "visualsm/conditions/animator/audio/play_audio.h"
#include "visualsm/conditions/animator/random_trigger_behaviour.h"
#include "visualsm/conditions/animator/scene_object/instantiate.h"
#include "visualsm/conditions/animator/set_animator_parameter.h"

#include <rttr/type.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace B = Qor::Animation::Animator::StateMachineBehaviours;
using Engine::AnimatorParameterType;
using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;

// At("layers", 2) gives layers[2]; repeated calls build paths such as
// layers[0].states[3].behaviours[1].audio.
std::string At(const std::string& place, std::size_t index) { return place + "[" + std::to_string(index) + "]"; }

const char* KindName(AnimatorParameterType type)
{
    switch (type) {
    case AnimatorParameterType::Float: return "a float";
    case AnimatorParameterType::Int: return "an int";
    case AnimatorParameterType::Bool: return "a bool";
    case AnimatorParameterType::Trigger: return "a trigger";
    }
    return "another kind";
}

// The controller parameter kind an entry kind writes; none for a kind the behaviour ignores.
std::optional<AnimatorParameterType> KindOf(B::AnimatorParameterKind kind)
{
    switch (kind) {
    case B::AnimatorParameterKind::Float: return AnimatorParameterType::Float;
    case B::AnimatorParameterKind::Int: return AnimatorParameterType::Int;
    case B::AnimatorParameterKind::Bool: return AnimatorParameterType::Bool;
    case B::AnimatorParameterKind::Trigger: return AnimatorParameterType::Trigger;
    }
    // A value that matches no enumerator falls out of the switch; CheckEntries turns the empty
    // result into a warning.
    return std::nullopt;
}

// The behaviours of an animator controller must name what the controller has, or they
// write into nothing at run time without a word.
class BehaviourRules {
public:
    BehaviourRules(const std::string& file, const Engine::AnimatorController& controller, std::vector<Report>& reports)
        : file_(file), controller_(controller), reports_(reports)
    {
    }

    void Check()
    {
        for (std::size_t l = 0; l < controller_.layers.size(); ++l)
            CheckStates(controller_.layers[l].states, controller_.layers[l].stateMachines, At("layers", l));
    }

private:
    void CheckStates(const std::vector<Engine::AnimatorState>& states,
                     const std::vector<Engine::AnimatorStateMachine>& machines, const std::string& place)
    {
        for (std::size_t s = 0; s < states.size(); ++s)
            CheckBehaviours(states[s].behaviours, At(place + ".states", s));
        for (std::size_t m = 0; m < machines.size(); ++m) {
            const std::string at = At(place + ".stateMachines", m);
            CheckBehaviours(machines[m].behaviours, at);
            // Nested machines are checked by recursion with the path extended, as in
            // layers[0].stateMachines[1].states[2].
            CheckStates(machines[m].states, machines[m].stateMachines, at);
        }
    }

    void CheckBehaviours(const std::vector<Engine::Handle<Engine::StateMachineBehaviour>>& behaviours,
                         const std::string& place)
    {
        for (std::size_t b = 0; b < behaviours.size(); ++b) {
            const std::string at = At(place + ".behaviours", b);
            Engine::StateMachineBehaviour* behaviour = behaviours[b].Get();
            // A null behaviour, or one of another type, fails each cast and is passed over without
            // a report.
            if (auto* set = dynamic_cast<B::SetAnimatorParameter*>(behaviour)) {
                CheckEntries(set->onEnterParameters, at + ".onEnterParameters");
                CheckEntries(set->onExitParameters, at + ".onExitParameters");
            } else if (auto* random = dynamic_cast<B::RandomTriggerBehaviour*>(behaviour)) {
                for (std::size_t i = 0; i < random->possibleTriggers.size(); ++i)
                    CheckName(random->possibleTriggers[i].name, AnimatorParameterType::Trigger,
                              At(at + ".possibleTriggers", i) + ".name");
            } else if (auto* instantiate = dynamic_cast<B::SceneObject::Instantiate*>(behaviour)) {
                // An unset reference is reported as a warning, while a wrong parameter name counts
                // as an error.
                if (!instantiate->sceneObject)
                    Add(at + ".sceneObject", MessageSeverity::Warning, "no template; the state places nothing");
            } else if (auto* play = dynamic_cast<B::Audio::PlayAudio*>(behaviour)) {
                if (!play->audio)
                    Add(at + ".audio", MessageSeverity::Warning, "no audio object; the state plays nothing");
            }
        }
    }

    void CheckEntries(const std::vector<B::AnimatorParameter>& entries, const std::string& place)
    {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string at = At(place, i);
            const std::optional<AnimatorParameterType> kind = KindOf(entries[i].type);
            if (!kind) {
                Add(at + ".type", MessageSeverity::Warning,
                    "the kind " + std::to_string(static_cast<int>(entries[i].type)) +
                        " is none of Float 1, Int 3, Bool 4, Trigger 9; the entry sets nothing");
                // With no valid kind there is nothing to compare against, so the name is left
                // unchecked.
                continue;
            }
            CheckName(entries[i].name, *kind, at + ".name");
        }
    }

    void CheckName(const std::string& name, AnimatorParameterType kind, const std::string& field)
    {
        for (const Engine::AnimatorParameter& parameter : controller_.parameters) {
            if (parameter.name != name)
                continue;
            // For example, an Int parameter written by an entry of kind Float is reported as "an
            // int, not a float".
            if (parameter.type != kind)
                Add(field, MessageSeverity::Error,
                    "the parameter '" + name + "' is " + KindName(parameter.type) + ", not " + KindName(kind));
            // The first parameter of that name settles it, whether or not the kind fits; only a
            // name that matches none reaches the error below.
            return;
        }
        Add(field, MessageSeverity::Error, "the controller has no parameter '" + name + "'");
    }

    void Add(const std::string& field, MessageSeverity severity, const std::string& message)
    {
        reports_.push_back({file_, field, severity, message});
    }

    // References only, so the file name, controller and report list must outlive this object;
    // VerifyBehaviours uses it as a temporary within one call.
    const std::string& file_;
    const Engine::AnimatorController& controller_;
    std::vector<Report>& reports_;
};

void VerifyBehaviours(const std::string& file, Engine::DataAsset& asset, std::vector<Report>& reports)
{
    // The static_cast is unchecked and relies on the registration below, which ties this function
    // to the AnimatorController type.
    BehaviourRules(file, static_cast<Engine::AnimatorController&>(asset), reports).Check();
}

// The asset verifier sits below the state behaviours; this is where the two meet.
const bool linked = [] {
    // Runs once while linked is initialised; the flag's value only gives the call a place to run.
    // If a linker drops this object file from a static library, the check is never set.
    Qor::AssetVerifier::SetTypeCheck(rttr::type::get<Engine::AnimatorController>(), VerifyBehaviours);
    return true;
}();

} // namespace
