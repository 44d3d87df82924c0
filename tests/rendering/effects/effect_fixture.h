/*
 * Supplies the effect tests with templates, settings and a manager, all built in code. Settings
 * makes one template per entry through Template, fills an EffectSettings asset and adds it to the
 * manager, so a test can then play it by pointer or by name. Shown and InPool turn a carrier's
 * state into values that are easy to compare: the name of the current entry, and whether the
 * shared pool holds the carrier.
 */
#pragma once

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/asset.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/particle_system.h"
#include "foundation/pools/scene_object_pool.h"
#include "rendering/effects/effect_component.h"
#include "rendering/effects/effect_manager.h"
#include "rendering/effects/effect_settings.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace EffectTests {

using Qor::EffectSystem::Effect;
using Qor::EffectSystem::EffectComponent;
using Qor::EffectSystem::EffectManager;
using Qor::EffectSystem::EffectSettings;
using Qor::EffectSystem::LoopType;
using Qor::EffectSystem::PickType;

// Templates kept under an inactive holder, as authored ones are, a manager asset, and
// settings made in code.
class EffectTest : public TestSupport::EngineTest {
protected:
    enum class Shows { Nothing, Particles, Animation };

    void SetUp() override
    {
        holder = Engine::SceneObject::Create("Templates");
        // Switched off before any template is put under it, so the templates are not active in the
        // scene while a test steps its frames.
        holder->SetActive(false);
        manager = Engine::DataAsset::Create<EffectManager>();
    }

    Engine::SceneObject* Template(const std::string& name, Shows shows = Shows::Nothing, float seconds = 0.5f)
    {
        Engine::SceneObject* prefab = Engine::SceneObject::Create(name);
        prefab->SetParent(holder);
        if (shows == Shows::Particles) {
            auto* system = prefab->AddComponent<Engine::ParticleSystem>();
            // Without a loop the system runs out by itself, after its duration and the last
            // particles' 0.1 s, so a playback with no time-out can still end.
            system->loop = false;
            system->duration = seconds;
            system->startLifetime = 0.1f;
        } else if (shows == Shows::Animation) {
            auto* clip = Engine::DataAsset::Create<Engine::AnimationClip>();
            clip->length = seconds;
            auto* animation = prefab->AddComponent<Engine::Animation>();
            animation->clip = clip;
            // The clip does not start on its own when an instance wakes. Starting it is left to
            // the code under test.
            animation->playAutomatically = false;
        }
        return prefab;
    }

    // Entries "e0", "e1", ... each with a template of its own showing `shows`.
    EffectSettings* Settings(const std::string& name, int count, LoopType loop, PickType pick = PickType::Disabled,
                             Shows shows = Shows::Nothing)
    {
        auto* settings = Engine::DataAsset::Create<EffectSettings>();
        settings->SetName(name);
        settings->loopType = loop;
        settings->pickType = pick;
        for (int i = 0; i < count; ++i) {
            Effect effect;
            effect.name = "e" + std::to_string(i);
            effect.effectTemplate = Template(name + "_" + effect.name, shows);
            settings->effects.push_back(effect);
        }
        // Adds to the list without looking for the name, so two calls with one name leave two
        // assets in the manager.
        manager->effects.emplace_back(settings);
        return settings;
    }

    static std::string Shown(const EffectComponent* carrier)
    {
        // The dash covers both a missing carrier and one without a current effect.
        return carrier && carrier->CurrentEffect() ? carrier->CurrentEffect()->name : "-";
    }

    static bool InPool(const EffectComponent* carrier) { return Qor::SceneObjectPool::Contains(carrier->sceneObject()); }

    Engine::SceneObject* holder = nullptr;
    EffectManager* manager = nullptr;
};

} // namespace EffectTests
