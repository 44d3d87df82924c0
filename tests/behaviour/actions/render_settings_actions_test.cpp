/*
 * Runs actions that write global render settings and reads the settings back through the static
 * RenderSettings accessors. The simple setters share one table: a case builds its action, OnEnter
 * applies it, and a second function checks the result. The skybox tests cover a material, an empty
 * reference and an object of the wrong type. As the settings are static, a value written by one
 * step is still there for the next, and the skybox tests use that to show a change or the lack of
 * one.
 */
#include "behaviour/actions/action_test.h"

#include "behaviour/actions/render_settings_actions.h"
#include "behaviour/state_machine_error.h"
#include "engine/reflection/json_fields.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_settings.h"
#include "engine/rendering/texture_2d.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;
using Engine::Color;
using Engine::RenderSettings;

class RenderSettingsActionsTest : public ActionTest {};

TEST_F(RenderSettingsActionsTest, EachActionSetsItsSettingAndFinishes)
{
    // Building and checking are kept as functions because the check must run after OnEnter, and
    // the action must be made inside the running test.
    struct Case {
        const char* name;
        std::function<StandardAction*()> make;
        std::function<void()> expect;
    };
    // The lambdas return pointers to the concrete actions, which std::function converts to
    // StandardAction*. Floats are compared exactly because the value read back should be the very
    // literal that went in.
    const Case cases[] = {
        {"EnableFog",
         [] {
             auto* action = Make<EnableFog>();
             action->value = Constant<BoolParameter>(true);
             return action;
         },
         [] { EXPECT_TRUE(RenderSettings::fog()); }},
        {"SetFogColor",
         [] {
             auto* action = Make<SetFogColor>();
             action->color = Constant<ColorParameter>(Color::cyan);
             return action;
         },
         [] { EXPECT_EQ(RenderSettings::fogColor(), Color::cyan); }},
        {"SetFogDensity",
         [] {
             auto* action = Make<SetFogDensity>();
             action->density = Constant<FloatParameter>(0.2f);
             return action;
         },
         [] { EXPECT_EQ(RenderSettings::fogDensity(), 0.2f); }},
        {"SetFogStartDistance",
         [] {
             auto* action = Make<SetFogStartDistance>();
             action->startDistance = Constant<FloatParameter>(12.0f);
             return action;
         },
         [] { EXPECT_EQ(RenderSettings::fogStartDistance(), 12.0f); }},
        {"SetFogEndDistance",
         [] {
             auto* action = Make<SetFogEndDistance>();
             action->endDistance = Constant<FloatParameter>(40.0f);
             return action;
         },
         [] { EXPECT_EQ(RenderSettings::fogEndDistance(), 40.0f); }},
        {"SetFogMode",
         [] {
             auto* action = Make<SetFogMode>();
             action->mode = Engine::FogMode::Exponential;
             return action;
         },
         [] { EXPECT_EQ(RenderSettings::fogMode(), Engine::FogMode::Exponential); }},
        {"SetAmbientLight",
         [] {
             auto* action = Make<SetAmbientLight>();
             action->color = Constant<ColorParameter>(Color::yellow);
             return action;
         },
         [] { EXPECT_EQ(RenderSettings::ambientLight(), Color::yellow); }},
        {"SetFlareStrength",
         [] {
             auto* action = Make<SetFlareStrength>();
             action->strength = Constant<FloatParameter>(0.3f);
             return action;
         },
         [] { EXPECT_EQ(RenderSettings::flareStrength(), 0.3f); }},
        {"SetFlareFadeSpeed",
         [] {
             auto* action = Make<SetFlareFadeSpeed>();
             action->speed = Constant<FloatParameter>(1.5f);
             return action;
         },
         [] { EXPECT_EQ(RenderSettings::flareFadeSpeed(), 1.5f); }},
        {"SetHaloStrength",
         [] {
             auto* action = Make<SetHaloStrength>();
             action->strength = Constant<FloatParameter>(0.9f);
             return action;
         },
         [] { EXPECT_EQ(RenderSettings::haloStrength(), 0.9f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandardAction* action = c.make();
        action->OnEnter();
        c.expect();
        EXPECT_TRUE(action->finished);
        // The case name doubles as the last part of the registered name, so SetFogMode becomes
        // StateMachine.Action.SetFogMode; rename both together. The other side takes the type from
        // the object, not from the StandardAction pointer.
        const rttr::type type = rttr::type::get_by_name(std::string("StateMachine.Action.") + c.name);
        EXPECT_EQ(type, rttr::type::get(*action));
    }
}

TEST_F(RenderSettingsActionsTest, SetSkyboxSetsTheMaterialAndAnEmptyOneRemovesTheSkyBox)
{
    Engine::Material* sky = Engine::Material::Create(nullptr);
    auto* set = Make<SetSkybox>();
    set->skybox = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(sky));
    set->OnEnter();
    EXPECT_EQ(RenderSettings::skybox(), sky);

    auto* remove = Make<SetSkybox>();
    // An empty handle inside a parameter counts as no material. The check means something only
    // because the sky set above is still in place.
    remove->skybox = Constant<ObjectParameter>(Engine::Handle<Engine::Object>());
    remove->OnEnter();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_TRUE(remove->finished);

    // A field without a parameter reads as empty too.
    RenderSettings::SetSkybox(sky);
    // Setting the sky again first makes sure the null comes from this action and not from the one
    // before.
    Make<SetSkybox>()->OnEnter();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST_F(RenderSettingsActionsTest, SetSkyboxWithAnotherKindOfObjectIsATypeError)
{
    Engine::Material* sky = Engine::Material::Create(nullptr);
    RenderSettings::SetSkybox(sky);
    auto* wrong = Make<SetSkybox>();
    // A texture is an Engine::Object too, so the parameter accepts it at compile time and the
    // mismatch shows only when OnEnter runs.
    wrong->skybox = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(Engine::Texture2D::Create(1, 1)));
    EXPECT_THROW(wrong->OnEnter(), StateMachineError);
    // The exception leaves before finished is set and before the setting is written, so the old
    // sky stays.
    EXPECT_FALSE(wrong->finished);
    EXPECT_EQ(RenderSettings::skybox(), sky);
}

TEST_F(RenderSettingsActionsTest, GraphFilesReadTheFogModeByName)
{
    const Engine::Reflection::JsonReadContext context;
    auto* mode = Make<SetFogMode>();
    EXPECT_TRUE(Engine::Reflection::ReadFields(
        *mode, nlohmann::json::parse(R"({"mode": "ExponentialSquared", "everyFrame": true})"), context));
    EXPECT_EQ(mode->mode, Engine::FogMode::ExponentialSquared);
    EXPECT_TRUE(mode->everyFrame);
    // Only the registration of the field is checked here; no material is read from JSON.
    EXPECT_TRUE(rttr::type::get_by_name("StateMachine.Action.SetSkybox").get_property("skybox").is_valid());
}

} // namespace
