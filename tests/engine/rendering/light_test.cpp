/*
 * Checks Light through objects built in the engine fixture. The static list of lights follows
 * enabling, activation and destruction, in the same way for the component and for its object.
 * Direction comes from the object's transform, and the effective colour from the light's colour
 * and intensity at the time it is read.
 */
#include "engine/rendering/light.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LightTest : public TestSupport::EngineTest {
protected:
    // The object starts out active and the light enabled, so each call also adds to the list of
    // lights.
    static Light* MakeLight(const std::string& name)
    {
        return SceneObject::Create(name)->AddComponent<Light>();
    }
};

TEST_F(LightTest, TheListHoldsTheEnabledLightsOnActiveObjectsInEnablingOrder)
{
    Light* first = MakeLight("First");
    Light* second = MakeLight("Second");
    EXPECT_THAT(Light::allLights(), ElementsAre(first, second));
    first->SetEnabled(false);
    EXPECT_THAT(Light::allLights(), ElementsAre(second));
    // A light that is enabled again joins at the end, so the order is that of the latest enabling
    // and not of creation.
    first->SetEnabled(true);
    EXPECT_THAT(Light::allLights(), ElementsAre(second, first));
    // The light itself stays enabled here. Its object being inactive is enough to take it off the
    // list.
    second->sceneObject()->SetActive(false);
    EXPECT_THAT(Light::allLights(), ElementsAre(first));
    Object::DestroyImmediate(first->sceneObject());
    EXPECT_THAT(Light::allLights(), IsEmpty());
}

TEST_F(LightTest, ItShinesAlongItsObjectsForwardAxis)
{
    Light* light = MakeLight("Sun");
    EXPECT_EQ(light->direction(), Vector3::forward);
    // A quarter turn about the x axis swings the forward axis to straight down, so the direction
    // follows the transform without anything being set on the light.
    light->transform()->SetLocalEulerAngles({90, 0, 0});
    EXPECT_EQ(light->direction(), Vector3::down);
}

TEST_F(LightTest, TheEffectiveColourIsScaledByAnIntensityThatCannotDarken)
{
    Light* light = MakeLight("Sun");
    light->color = {1.0f, 0.5f, 0.25f, 0.75f};
    light->intensity = 2.0f;
    // Red, green and blue are doubled and may go beyond 1, while alpha is not scaled.
    EXPECT_EQ(light->effectiveColor(), (Color{2.0f, 1.0f, 0.5f, 0.75f}));
    // A negative intensity counts as 0. The colour goes to black instead of turning negative, and
    // alpha still keeps its 0.75.
    light->intensity = -1.0f;
    EXPECT_EQ(light->effectiveColor(), (Color{0.0f, 0.0f, 0.0f, 0.75f}));
}

} // namespace
