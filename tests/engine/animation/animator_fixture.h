/*
 * Shared set-up for the animator tests: a small controller built in code and a fixture that binds
 * it to an object named "Cat". Each call of MakeCatController() returns a new controller, so a
 * test can alter its own copy before binding it. The fixture's name helpers turn state infos into
 * short strings, which keeps the checks in the tests readable.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "support/engine_fixture.h"

namespace AnimatorTests {

using Engine::AnimatorConditionMode;
using Engine::AnimatorParameterType;

// A cat's controller: Idle walks on "Forward" and sleeps on "Sleep"; "Jump" is a trigger
// into a one-shot Jump that leaves at its end; a second layer asks for an IK pass.
inline Engine::AnimatorController* MakeCatController()
{
    auto* controller = Engine::DataAsset::Create<Engine::AnimatorController>();
    controller->SetName("TestCat");
    // "Mood" and "Lazy" drive no transition below; they are there with defaults other than zero, 2
    // and 0.5.
    controller->parameters = {
        {.name = "Forward", .type = AnimatorParameterType::Float},
        {.name = "Angle", .type = AnimatorParameterType::Float},
        {.name = "Sleep", .type = AnimatorParameterType::Bool},
        {.name = "Jump", .type = AnimatorParameterType::Trigger},
        {.name = "Mood", .type = AnimatorParameterType::Int, .defaultInt = 2},
        {.name = "Lazy", .type = AnimatorParameterType::Float, .defaultFloat = 0.5f},
    };
    // Names the parameters for speed and turning. Idle and Walk both carry it, so root motion goes
    // on through the fade between them; Jump and Sleep do not.
    const Engine::AnimatorLocomotion walk{"Forward", "Angle"};
    Engine::AnimatorControllerLayer base{.name = "Base", .defaultState = "Idle"};
    // Fade durations are in seconds and 0 cuts at once. Walk is entered above 0.1 and left below
    // 0.1, so a "Forward" of exactly 0.1 triggers neither. Jump has no condition on its way out:
    // it leaves at exit time 1.0, which is the end of its 0.5 s.
    base.states = {
        {.name = "Idle", .length = 2.0f, .locomotion = walk,
         .transitions = {{.destination = "Walk", .conditions = {{"Forward", AnimatorConditionMode::Greater, 0.1f}},
                          .duration = 0.2f},
                         {.destination = "Jump", .conditions = {{"Jump", AnimatorConditionMode::If, 0.0f}},
                          .duration = 0.0f},
                         {.destination = "Sleep", .conditions = {{"Sleep", AnimatorConditionMode::If, 0.0f}},
                          .duration = 0.0f}}},
        {.name = "Walk", .length = 1.0f, .locomotion = walk,
         .transitions = {{.destination = "Idle", .conditions = {{"Forward", AnimatorConditionMode::Less, 0.1f}},
                          .duration = 0.2f}}},
        {.name = "Jump", .length = 0.5f, .loop = false,
         .transitions = {{.destination = "Idle", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.0f}}},
        // Wakes only at the middle of a loop.
        {.name = "Sleep", .length = 1.0f,
         .transitions = {{.destination = "Idle", .conditions = {{"Sleep", AnimatorConditionMode::IfNot, 0.0f}},
                          .hasExitTime = true, .exitTime = 0.5f, .duration = 0.0f}}},
    };
    // With no default state named, the layer starts in its first state, Look.
    Engine::AnimatorControllerLayer head{.name = "Head", .defaultWeight = 0.5f, .ikPass = true};
    head.states = {{.name = "Look", .length = 1.0f}};
    controller->layers = {base, head};
    return controller;
}

// A runtime with one cat: an object with an animator playing the controller above.
class AnimatorTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        cat_ = Engine::SceneObject::Create("Cat");
        animator_ = cat_->AddComponent<Engine::Animator>();
        // Bound at once rather than through the field, so a test can read states and set
        // parameters before the first frame.
        animator_->SetController(MakeCatController());
    }

    std::string Current(int layer = 0) const { return StateName(animator_->GetCurrentAnimatorStateInfo(layer)); }
    std::string Next(int layer = 0) const { return StateName(animator_->GetNextAnimatorStateInfo(layer)); }
    // Tries the short names of the states above. A state added to the controller must be added
    // here too, or it reads as "?".
    static std::string StateName(const Engine::AnimatorStateInfo& info)
    {
        for (const char* name : {"Idle", "Walk", "Jump", "Sleep", "Look"})
            if (info.IsName(name))
                return name;
        // A hash of 0 means there is no state, which is what Next() meets outside a transition.
        return info.nameHash == 0 ? "" : "?";
    }

    Engine::SceneObject* cat_ = nullptr;
    Engine::Animator* animator_ = nullptr;
};

} // namespace AnimatorTests
