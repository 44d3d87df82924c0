/*
 * Scrolls a material's texture for a hundred frames and compares the offset reached with a worked
 * value. Each case picks the speed, the scale and which of two textures moves. The fixture's
 * material carries both textures, so the same run also shows that the other one stayed at zero.
 * Scale and component fields are set while the object is inactive, and activation comes last.
 */
#include "rendering/animation/animated_texture.h"

#include "material_fixture.h"

#include <string>

using namespace Engine;
using Qor::Animation::AnimatedTexture;

namespace {

// Ten seconds at a speed: the offset stays within one repeat of the main texture's
// scale and keeps its sign; a scale of 0 leaves that component as it runs.
struct ScrollCase {
    const char* name;
    Vector2 speed;
    Vector2 scale;
    bool mainTexture;
    Vector2 expected;
};

class AnimatedTextureTest : public AnimationTests::MaterialTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(AnimatedTextureTest, ScrollsWithinOneRepeatKeepingTheSign)
{
    const ScrollCase& c = GetParam();
    material_->SetTextureScale(Material::mainTextureProperty, c.scale);
    SceneObject* object = Drawn("Scroller");
    auto* scroller = object->AddComponent<AnimatedTexture>();
    scroller->speed = c.speed;
    scroller->useMainTexture = c.mainTexture;
    scroller->texture = "_Detail";
    object->SetActive(true);
    // A speed of 0.25 runs to 2.5 in these frames; with a repeat of 1, two whole repeats drop out
    // and 0.5 is left.
    Frames(100, 0.1f);

    const std::string scrolled = c.mainTexture ? Material::mainTextureProperty : "_Detail";
    const std::string still = c.mainTexture ? "_Detail" : Material::mainTextureProperty;
    const Vector2 offset = material_->GetTextureOffset(scrolled);
    EXPECT_NEAR(offset.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(offset.y, c.expected.y, 1e-4f);
    EXPECT_EQ(material_->GetTextureOffset(still), (Vector2{0.0f, 0.0f}));
}

// Backwards, y runs to -3.3; six repeats of 0.5 drop out and -0.3 is left, not the positive 0.2.
INSTANTIATE_TEST_SUITE_P(
    Scroll, AnimatedTextureTest,
    testing::Values(ScrollCase{"Forwards", {0.25f, 0.07f}, {1.0f, 1.0f}, true, {0.5f, 0.7f}},
                    ScrollCase{"BackwardsKeepsTheSign", {-0.25f, -0.33f}, {1.0f, 0.5f}, true, {-0.5f, -0.3f}},
                    ScrollCase{"ZeroScaleLeavesTheComponent", {0.25f, 0.33f}, {0.0f, 0.5f}, true, {2.5f, 0.3f}},
                    ScrollCase{"AnotherTexture", {0.25f, 0.0f}, {2.0f, 1.0f}, false, {0.5f, 0.0f}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
