// The animation phase for a hotel's six cats: each cat's controller has two layers and a
// dozen states; every frame each cat's walk and turn parameters get damped writes, then the
// phase advances the controllers, applies root motion and runs the head layer's IK pass.
// The target is at most 10 microseconds per frame.
#include "engine/animation/animation_phase.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::AnimatorConditionMode;
using Engine::AnimatorParameterType;

Engine::AnimatorTransition When(std::string destination, std::string parameter, AnimatorConditionMode mode,
                                float threshold)
{
    return {.destination = std::move(destination), .conditions = {{std::move(parameter), mode, threshold}},
            .duration = 0.2f};
}

// Builds the one controller the cats share. Condition and locomotion names must match the
// parameter names declared here, and destinations must match state names in the same layer.
Engine::AnimatorController* MakeController()
{
    auto* controller = Engine::DataAsset::Create<Engine::AnimatorController>();
    controller->parameters = {
        {.name = "Forward", .type = AnimatorParameterType::Float},
        {.name = "Angle", .type = AnimatorParameterType::Float},
        {.name = "Sleep", .type = AnimatorParameterType::Bool},
        {.name = "Mood", .type = AnimatorParameterType::Int},
        {.name = "Play", .type = AnimatorParameterType::Trigger},
    };
    using M = AnimatorConditionMode;
    const Engine::AnimatorLocomotion walk{"Forward", "Angle"};
    Engine::AnimatorControllerLayer base{.name = "Base", .defaultState = "Idle"};
    // Forward moves the gait one step at a time through thresholds 0.1, 0.6 and 1.2: a cat in Idle
    // with Forward at 1.3 still passes through Walk and Trot before Run, as Idle has no transition
    // straight to it. Play has no condition on its way out and leaves by exit time instead.
    base.states = {
        {.name = "Idle", .length = 2.0f, .locomotion = walk,
         .transitions = {When("Walk", "Forward", M::Greater, 0.1f), When("Sleep", "Sleep", M::If, 0.0f),
                         When("Play", "Play", M::If, 0.0f)}},
        {.name = "Walk", .length = 1.0f, .locomotion = walk,
         .transitions = {When("Trot", "Forward", M::Greater, 0.6f), When("Idle", "Forward", M::Less, 0.1f)}},
        {.name = "Trot", .length = 0.8f, .locomotion = walk,
         .transitions = {When("Run", "Forward", M::Greater, 1.2f), When("Walk", "Forward", M::Less, 0.6f)}},
        {.name = "Run", .length = 0.6f, .locomotion = walk, .transitions = {When("Trot", "Forward", M::Less, 1.2f)}},
        {.name = "Sleep", .length = 4.0f, .transitions = {When("Idle", "Sleep", M::IfNot, 0.0f)}},
        {.name = "Play", .length = 1.5f, .loop = false,
         .transitions = {{.destination = "Idle", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.1f}}},
        {.name = "Sit", .length = 1.0f, .transitions = {When("Idle", "Mood", M::NotEqual, 1.0f)}},
        {.name = "Groom", .length = 3.0f, .transitions = {When("Idle", "Mood", M::NotEqual, 2.0f)}},
    };
    // Mood drives this layer: 1 takes Look to Blink and 0 takes it back, independently of the gait
    // in the base layer.
    Engine::AnimatorControllerLayer head{.name = "Head", .defaultWeight = 0.5f, .ikPass = true, .defaultState = "Look"};
    head.states = {
        {.name = "Look", .length = 1.0f, .transitions = {When("Blink", "Mood", M::Equals, 1.0f)}},
        {.name = "Blink", .length = 0.3f, .transitions = {When("Look", "Mood", M::Equals, 0.0f)}},
        {.name = "Yawn", .length = 1.2f, .transitions = {When("Look", "Sleep", M::IfNot, 0.0f)}},
        {.name = "Purr", .length = 2.0f, .transitions = {When("Look", "Mood", M::Less, 2.0f)}},
    };
    // The list copies both layers, so later edits to base or head would not reach the controller.
    controller->layers = {base, head};
    return controller;
}

void BM_AnimationPhaseSixCats(benchmark::State& state)
{
    // Declared first, so it is destroyed after the other locals, which hold raw pointers to engine
    // objects.
    auto runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    Engine::AnimatorController* controller = MakeController();
    std::vector<Engine::Animator*> cats;
    for (int i = 0; i < 6; ++i) {
        auto* animator = Engine::SceneObject::Create("Cat " + std::to_string(i))->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        animator->applyRootMotion = true;
        cats.push_back(animator);
    }
    // Hashed once here, so the timed loop passes integers and does no string work.
    const std::int32_t forward = Engine::NameHash("Forward");
    const std::int32_t angle = Engine::NameHash("Angle");
    const std::int32_t mood = Engine::NameHash("Mood");
    Engine::AnimationPhase& phase = Engine::AnimationPhase::Current();
    // A fixed step makes the inputs depend on the frame number alone, not on how fast the machine
    // runs.
    const float dt = 1.0f / 60.0f;
    long frame = 0;
    for (auto _ : state) {
        // Each cat speeds up and slows down on its own cycle, so transitions keep running.
        for (std::size_t i = 0; i < cats.size(); ++i) {
            // Cats are 37 frames apart: cat 5 runs 185 frames, about 3.1 seconds, ahead of cat 0.
            const float t = static_cast<float>(frame + static_cast<long>(i) * 37) * dt;
            // The target swings between 0 and 1.6, crossing all three gait thresholds in both
            // directions. The write is damped, so the stored value trails the target.
            cats[i]->SetFloat(forward, 0.8f + 0.8f * std::sin(t * 0.5f), 0.15f, dt);
            cats[i]->SetFloat(angle, 0.5f * std::sin(t * 0.3f), 0.15f, dt);
            // Flips every 90 frames, with neighbouring cats opposed: at frame 90 cat 0 gets 1 and
            // cat 1 gets 0.
            cats[i]->SetInteger(mood, static_cast<int>(frame / 90 + static_cast<long>(i)) % 2);
        }
        // Runs after the writes so that it sees this frame's parameters. The writes sit inside the
        // timed loop too, so the reported time covers both.
        phase.Run(dt);
        ++frame;
    }
    // One item is one frame of all six cats, so items per second reads as frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnimationPhaseSixCats);

} // namespace
