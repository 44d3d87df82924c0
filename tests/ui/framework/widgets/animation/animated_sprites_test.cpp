/*
 * Drives the sprite-sheet, sprite-prefix and delayed-clip components frame by frame and checks
 * what they show after each step. The fixture builds one atlas in memory, and its helpers create a
 * component on an inactive object, configure it and only then activate it. Tests advance time with
 * Step and read the current frame, texture coordinates, size or played clips. The wrap modes run
 * through a table of expected frame sequences.
 */
#include "ui/framework/widgets/animation/ui_animated_sprite_prefix.h"
#include "ui/framework/widgets/animation/ui_animated_sprite_sheet.h"
#include "ui/framework/widgets/animation/ui_animation.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/vertex_helper.h"
#include "engine/ui/widgets/atlas.h"
#include "foundation/jobs/coroutine.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Qor::Legacy::WidgetExtensions::UI;
using Direction = UIAbstractAnimatedSprite::Direction;

// A 128 x 128 atlas: a 64 x 64 sheet at its upper left, four walk frames and another sprite.
class AnimatedSpritesTest : public TestSupport::EngineTest {
protected:
    // Longer than a frame at 30 fps: every step moves one frame on.
    static constexpr float kStep = 0.05f;

    AnimatedSpritesTest()
    {
        atlas_ = Engine::DataAsset::Create<Engine::Widgets::Atlas>();
        atlas_->SetName("Gui");
        atlas_->texture = Engine::Handle<Engine::Texture>(Engine::Texture2D::Create(128, 128));
        Engine::Widgets::AtlasSprite sheet;
        sheet.name = "Sheet";
        sheet.width = 64;
        sheet.height = 64;
        atlas_->sprites.push_back(sheet);
        // Out of name order, and of different sizes.
        for (const char* name : {"Walk2", "Walk0", "Other", "Walk3", "Walk1"}) {
            Engine::Widgets::AtlasSprite frame;
            frame.name = name;
            frame.x = 64;
            // The width grows with the number of sprites already in the atlas, so no two frames
            // share one: Walk2 gets 11, Walk0 12, Other 13, Walk3 14 and Walk1 15. A component
            // that keeps the size of its previous frame is thereby noticed.
            frame.width = 10 + static_cast<int>(atlas_->sprites.size());
            frame.height = 12;
            atlas_->sprites.push_back(frame);
        }
    }

    UIAnimatedSpriteSheet* Sheet(int columns, int rows, Engine::WrapMode wrap = Engine::WrapMode::Loop)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Finger");
        // The object stays inactive until atlas, sprite and grid are set, so that enabling the
        // component sees the finished configuration. Prefix follows the same order.
        object->SetActive(false);
        auto* sheet = object->AddComponent<UIAnimatedSpriteSheet>();
        sheet->SetAtlas(atlas_);
        sheet->SetSpriteName("Sheet");
        sheet->sheetWidth = columns;
        sheet->sheetHeight = rows;
        sheet->wrapeMode = wrap;
        object->SetActive(true);
        return sheet;
    }

    UIAnimatedSpritePrefix* Prefix(const std::string& prefix, Engine::Widgets::Atlas* atlas)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Walker");
        object->SetActive(false);
        auto* sprite = object->AddComponent<UIAnimatedSpritePrefix>();
        sprite->SetAtlas(atlas);
        // A sprite outside the "Walk" group, so a test can tell whether the component replaced it
        // with a frame of its own.
        sprite->SetSpriteName("Other");
        sprite->prefix = prefix;
        object->SetActive(true);
        return sprite;
    }

    Engine::Widgets::Atlas* atlas_ = nullptr;
};

struct SequenceCase {
    const char* name;
    int frames;
    Engine::WrapMode wrap;
    std::vector<int> shown; // the frame before the first step, then after each step
    bool playingAfter;
};

class FrameSequenceTest : public AnimatedSpritesTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(FrameSequenceTest, ShowsTheFramesOfItsWrapMode)
{
    const SequenceCase& c = GetParam();
    UIAnimatedSpriteSheet* sheet = Sheet(c.frames, 1, c.wrap);
    // The first entry is read before any step, so a table row with n entries takes n - 1 steps.
    std::vector<int> shown{sheet->CurrentFrame()};
    while (shown.size() < c.shown.size()) {
        Step(kStep);
        shown.push_back(sheet->CurrentFrame());
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(sheet->IsPlaying(), c.playingAfter);
    EXPECT_EQ(sheet->direction, Direction::Forward);
    // One step beyond the table shows that a stopped animation holds its last frame; a looping one
    // may move on, so it is not compared.
    Step(kStep);
    if (!c.playingAfter) {
        EXPECT_EQ(sheet->CurrentFrame(), c.shown.back()) << "stopped";
    }
}

// Each row starts at frame 0. PingPong shows both end frames twice, 0 1 2 2 1 0 0, and stops after
// one trip there and back. Clamp and Default return to frame 0 when they stop, whereas
// ClampForever stays on the last frame, 2.
INSTANTIATE_TEST_SUITE_P(
    WrapModes, FrameSequenceTest,
    ::testing::Values(SequenceCase{"Loop", 4, Engine::WrapMode::Loop, {0, 1, 2, 3, 0, 1}, true},
                      SequenceCase{"PingPong", 3, Engine::WrapMode::PingPong, {0, 1, 2, 2, 1, 0, 0}, false},
                      SequenceCase{"Once", 3, Engine::WrapMode::Clamp, {0, 1, 2, 0}, false},
                      SequenceCase{"Default", 3, Engine::WrapMode::Default, {0, 1, 2, 0}, false},
                      SequenceCase{"ClampForever", 3, Engine::WrapMode::ClampForever, {0, 1, 2, 2}, false}),
    [](const ::testing::TestParamInfo<SequenceCase>& param) { return std::string(param.param.name); });

TEST_F(AnimatedSpritesTest, SetFrameLetsTheCountThroughToTheCellBelowTheLastRow)
{
    UIAnimatedSpriteSheet* sheet = Sheet(2, 2);
    // The upper limit is the frame count, not the last index: a 2 x 2 sheet has frames 0 to 3, yet
    // 5 is clamped to 4. Frame 4 is column 4 % 2 = 0 and row 4 / 2 = 2, which puts its top at 2 /
    // 2 = 1.0 of the sheet's height.
    sheet->SetFrame(5);
    EXPECT_EQ(sheet->CurrentFrame(), 4);
    EXPECT_FLOAT_EQ(sheet->Frame().x, 0.0f);
    EXPECT_FLOAT_EQ(sheet->Frame().y, 1.0f);
    // Cell (0, 64) of 32 x 32 pixels, from the top of a 128-pixel texture.
    EXPECT_FLOAT_EQ(sheet->OuterUV().y, 0.25f);
    // Texture coordinates count from the bottom, so the lower edge of this cell is 1 - (64 + 32) /
    // 128 = 0.25, and its height is 32 / 128 = 0.25.
    EXPECT_FLOAT_EQ(sheet->OuterUV().height, 0.25f);
    EXPECT_EQ(sheet->width(), 32);

    // Frame 1 is column 1 of row 0: x is 32 / 128 = 0.25 and the lower edge is 1 - 32 / 128 =
    // 0.75.
    sheet->SetFrame(1);
    EXPECT_FLOAT_EQ(sheet->OuterUV().x, 0.25f);
    EXPECT_FLOAT_EQ(sheet->OuterUV().y, 0.75f) << "the top row";
    sheet->SetFrame(-3);
    EXPECT_EQ(sheet->CurrentFrame(), 0);
}

TEST_F(AnimatedSpritesTest, TheSheetDrawsOneQuadOverTheCell)
{
    UIAnimatedSpriteSheet* sheet = Sheet(2, 2);
    sheet->SetFrame(3);
    ASSERT_TRUE(sheet->FillGeometry());
    ASSERT_EQ(sheet->geometry().currentVertCount(), 4);
    Engine::UIVertex lowerLeft;
    Engine::UIVertex upperRight;
    // Vertices 0 and 2 are opposite corners of the quad. Frame 3 covers pixels 32 to 64 on both
    // axes, so u runs from 0.25 to 0.5 and v from 1 - 64 / 128 = 0.5 to 0.75.
    sheet->geometry().PopulateUIVertex(lowerLeft, 0);
    sheet->geometry().PopulateUIVertex(upperRight, 2);
    EXPECT_FLOAT_EQ(lowerLeft.uv0.x, 0.25f);
    EXPECT_FLOAT_EQ(lowerLeft.uv0.y, 0.5f);
    EXPECT_FLOAT_EQ(upperRight.uv0.x, 0.5f);
    EXPECT_FLOAT_EQ(upperRight.uv0.y, 0.75f);
    EXPECT_FLOAT_EQ(upperRight.position.x - lowerLeft.position.x, 32.0f);
}

TEST_F(AnimatedSpritesTest, DisabledTheSheetShowsItsWholeSpriteAgain)
{
    UIAnimatedSpriteSheet* sheet = Sheet(2, 2);
    sheet->SetFrame(3);
    // Deactivating gives up the cell: the coordinates return to the full 64 x 64 sprite, whose
    // lower edge is 1 - 64 / 128 = 0.5, and the frame goes back to 0.
    sheet->sceneObject()->SetActive(false);
    EXPECT_FLOAT_EQ(sheet->OuterUV().x, 0.0f);
    EXPECT_FLOAT_EQ(sheet->OuterUV().y, 0.5f);
    EXPECT_FLOAT_EQ(sheet->OuterUV().width, 0.5f);
    EXPECT_EQ(sheet->CurrentFrame(), 0);
}

TEST_F(AnimatedSpritesTest, SheetSizesBelowOneReadAsOne)
{
    // Zero columns and minus two rows both count as one, which leaves a single cell as wide as the
    // sprite and avoids a division by zero or a negative frame count.
    UIAnimatedSpriteSheet* sheet = Sheet(0, -2);
    EXPECT_EQ(sheet->NumTotalFrames(), 1);
    Step(kStep);
    EXPECT_EQ(sheet->CurrentFrame(), 0);
    EXPECT_EQ(sheet->width(), 64);
}

TEST_F(AnimatedSpritesTest, PlayOnceCallsBackAndLeavesTheWrapModeAsItWas)
{
    UIAnimatedSpriteSheet* sheet = Sheet(3, 1);
    int calls = 0;
    auto job = Qor::Coroutine::Create(sheet->PlayOnce([&] { ++calls; }));
    // Ten steps are far more than three frames need, so a second round of the looping sheet would
    // show up as a second callback or as a sheet still playing.
    for (int i = 0; i < 10; ++i)
        Step(kStep);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sheet->wrapeMode, Engine::WrapMode::Loop);
    EXPECT_FALSE(sheet->IsPlaying());
    EXPECT_EQ(sheet->CurrentFrame(), 0);
}

// A paused game (time scale 0) must not freeze a sprite that ignores the time scale.
TEST_F(AnimatedSpritesTest, IgnoringTheTimeScaleItStepsInAPausedGame)
{
    UIAnimatedSpriteSheet* ignoring = Sheet(4, 1);
    ignoring->ignoreTimeScale = true;
    UIAnimatedSpriteSheet* scaled = Sheet(4, 1);
    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 3; ++i)
        Step(kStep);
    EXPECT_EQ(ignoring->CurrentFrame(), 3);
    EXPECT_EQ(scaled->CurrentFrame(), 0);
    // The scale returns to 1 before the fourth step. The ignoring sheet then wraps from 3 to 0,
    // while the scaled one takes its first step, to 1.
    Engine::Time::SetTimeScale(1.0f);
    Step(kStep);
    EXPECT_EQ(ignoring->CurrentFrame(), 0);
    EXPECT_EQ(scaled->CurrentFrame(), 1) << "the paused time was not saved up";
}

TEST_F(AnimatedSpritesTest, PrefixFramesAreTheMatchingSpritesByName)
{
    UIAnimatedSpritePrefix* walker = Prefix("Walk", atlas_);
    // The names come back sorted although the atlas lists them as Walk2, Walk0, Walk3, Walk1, and
    // neither "Sheet" nor "Other" is among them.
    EXPECT_EQ(walker->SpriteNames(), (std::vector<std::string>{"Walk0", "Walk1", "Walk2", "Walk3"}));
    EXPECT_EQ(walker->spriteName(), "Walk0");
    EXPECT_EQ(walker->width(), atlas_->GetSprite("Walk0")->width) << "sized pixel-perfect";
    Step(kStep);
    EXPECT_EQ(walker->spriteName(), "Walk1");
    EXPECT_EQ(walker->width(), atlas_->GetSprite("Walk1")->width);
}

TEST_F(AnimatedSpritesTest, APrefixWithoutFramesChangesNothing)
{
    auto* empty = Engine::DataAsset::Create<Engine::Widgets::Atlas>();
    // Three ways to have no frames: an atlas without a match, an atlas without sprites, and no
    // atlas. None may change the sprite name, even after an explicit Stop and Play.
    for (Engine::Widgets::Atlas* atlas : {atlas_, empty, static_cast<Engine::Widgets::Atlas*>(nullptr)}) {
        UIAnimatedSpritePrefix* walker = Prefix("Run", atlas);
        EXPECT_EQ(walker->NumTotalFrames(), 0);
        Step(kStep);
        Step(kStep);
        EXPECT_EQ(walker->spriteName(), "Other");
        EXPECT_EQ(walker->CurrentFrame(), 0);
        walker->Stop();
        walker->Play();
        Step(kStep);
        EXPECT_EQ(walker->spriteName(), "Other");
    }
}

class UIAnimationTest : public AnimatedSpritesTest {
protected:
    Engine::Animation* Animated(float delay)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Glow");
        object->SetActive(false);
        auto* animation = object->AddComponent<Engine::Animation>();
        // With automatic play off, a recorded clip can only come from the UIAnimation component.
        // Its delay is set before activation, because a zero delay plays as soon as the object
        // wakes.
        animation->playAutomatically = false;
        auto* clip = Engine::DataAsset::Create<Engine::AnimationClip>();
        clip->SetName("Pulse");
        animation->clip = clip;
        object->AddComponent<UIAnimation>()->delay = delay;
        object->SetActive(true);
        return animation;
    }
};

TEST_F(UIAnimationTest, PlaysTheClipOnceTheDelayHasPassed)
{
    Engine::Animation* animation = Animated(0.5f);
    Step(0.25f);
    EXPECT_TRUE(animation->playedClips().empty());
    Step(0.25f);
    // The third step takes the time past the delay; the list must still hold a single entry, so
    // the clip is not started again.
    Step(0.25f);
    EXPECT_EQ(animation->playedClips(), std::vector<std::string>{"Pulse"});
}

TEST_F(UIAnimationTest, WithoutADelayItPlaysAtOnce)
{
    Engine::Animation* animation = Animated(0.0f);
    EXPECT_EQ(animation->playedClips(), std::vector<std::string>{"Pulse"});
}

TEST_F(UIAnimationTest, DisabledBeforeItsDelayItNeverPlays)
{
    Engine::Animation* animation = Animated(0.5f);
    Step(0.25f);
    animation->sceneObject()->GetComponent<UIAnimation>()->SetEnabled(false);
    // Two more seconds pass, well beyond the half-second delay, so a start that was merely
    // postponed would be seen.
    for (int i = 0; i < 8; ++i)
        Step(0.25f);
    EXPECT_TRUE(animation->playedClips().empty());
}

} // namespace
