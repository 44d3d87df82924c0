#pragma once

#include "engine/animation/animator_fixture.h"
#include "engine/navigation/navigation_fixture.h"

#include "visualsm/core/serialized_condition.h"
#include "device/audio/audio_manager.h"
#include "device/audio/audio_object_component.h"
#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"

#include <functional>
#include <string>

namespace VisualSmTests {

// A script component for the component family's tests.
class Kneader : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
};

// The navigation fixture's mesh (for the agents), fixed steps of 0.02 s (for the 2D world),
// and builders of the objects whose components the conditions test. `partner` is the second
// party of the touch tests.
class ComponentStateTest : public NavigationTests::NavigationTest {
public:
    static constexpr float kStep = 0.02f;
    static constexpr int kLayer = 9;

    void Steps(int n) { Frames(n, kStep); }
    void Frame() { Step(kStep); }
    int FramesUntil(const std::function<bool()>& test) { return StepUntil(test); }

    // The condition, asked at a fresh entry of its state.
    static bool Entered(Qor::StateMachine::Conditions::SerializedCondition& condition)
    {
        condition.OnStateEntered();
        return condition.Validate();
    }
    // The condition as its transition asks it, without an entry.
    static bool Validate(Qor::StateMachine::Conditions::SerializedCondition& condition) { return condition.Validate(); }

    static Engine::SceneObject* Object(const std::string& name) { return Engine::SceneObject::Create(name); }

    // A dynamic 2D box at the origin, and a static trigger box on layer 9 at `partnerX` as
    // `partner`.
    Engine::BoxCollider2D* TouchPair(float partnerX)
    {
        auto* box = Object("Mover")->AddComponent<Engine::BoxCollider2D>();
        box->sceneObject()->AddComponent<Engine::Rigidbody2D>();
        auto* zone = Object("Zone")->AddComponent<Engine::BoxCollider2D>();
        zone->isTrigger = true;
        zone->transform()->SetPosition({partnerX, 0.0f, 0.0f});
        zone->sceneObject()->SetLayer(kLayer);
        partner = zone;
        return box;
    }

    // A looping sound's player, paused or not.
    Qor::Audio::AudioObjectComponent* Player(bool paused)
    {
        auto* clip = Engine::DataAsset::Create<Engine::AudioClip>();
        clip->length = 1.0f;
        auto* sound = Engine::DataAsset::Create<Qor::Audio::AudioObject>();
        sound->loopType = Qor::Audio::LoopType::Clip;
        Qor::Audio::AudioObjectClip entry;
        entry.name = "Purr";
        entry.clip = clip;
        sound->audioClips.push_back(entry);
        const Qor::Audio::AudioObjectHandle handle = Qor::Audio::AudioManager::Play(sound);
        if (paused)
            handle.Pause();
        return handle.Get();
    }

    Engine::Component* partner = nullptr;

protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        runtime().time().fixedDeltaTime = kStep;
        Engine::Physics2DWorld::Current().SetGravity({0.0f, 0.0f});
    }
    void TearDown() override
    {
        if (auto* mesh = Engine::NavigationWorld::ActiveMesh())
            mesh->SetLinkActivated(0, true);
        NavigationTest::TearDown();
    }
};

} // namespace VisualSmTests
