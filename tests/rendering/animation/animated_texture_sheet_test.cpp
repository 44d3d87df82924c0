#include "rendering/animation/animated_texture_sheet.h"

#include "material_fixture.h"

#include <string>

using namespace Engine;
using Qor::Animation::AnimatedTextureSheet;

namespace {

class AnimatedTextureSheetTest : public AnimationTests::MaterialTest {
protected:
    // A sheet at 10 frames per second: each frame of 0.1 s changes the frame once.
    AnimatedTextureSheet* Sheet(int width, int height, WrapMode mode)
    {
        SceneObject* object = Drawn("Sheet");
        auto* sheet = object->AddComponent<AnimatedTextureSheet>();
        sheet->fps = 10.0f;
        sheet->width = width;
        sheet->height = height;
        sheet->wrapeMode = mode;
        object->SetActive(true);
        return sheet;
    }
    void Changes(int n) { Frames(n, 0.1f); }
};

// The 4 x 2 sheet read along each row, the top row first: frame 7 is the last of the bottom
// row. Clamp-forever stops there at the eighth change.
TEST_F(AnimatedTextureSheetTest, ClampForeverStopsOnTheLastFrame)
{
    AnimatedTextureSheet* sheet = Sheet(4, 2, WrapMode::ClampForever);
    EXPECT_TRUE(AnimationTests::Near(MainScale(), (Vector2{0.25f, 0.5f})));
    EXPECT_TRUE(AnimationTests::Near(MainOffset(), (Vector2{0.0f, 0.5f}))) << "frame 0 is the top left";

    Changes(7);
    EXPECT_EQ(sheet->currentFrame, 7);
    EXPECT_TRUE(AnimationTests::Near(sheet->frame, (Vector2{0.75f, 0.5f})));
    EXPECT_TRUE(AnimationTests::Near(MainOffset(), (Vector2{0.75f, 0.0f})));
    EXPECT_TRUE(sheet->play);

    Changes(1);
    EXPECT_EQ(sheet->currentFrame, 7);
    EXPECT_FALSE(sheet->play);
    Changes(3);
    EXPECT_EQ(sheet->currentFrame, 7);
    EXPECT_TRUE(AnimationTests::Near(MainOffset(), (Vector2{0.75f, 0.0f})));
}

// What each wrap mode does at the change past the last frame of a 2 x 2 sheet.
struct WrapCase {
    const char* name;
    WrapMode mode;
    int frameAfter;
    bool playsOn;
};

class SheetWrapTest : public AnimatedTextureSheetTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(SheetWrapTest, ThePastTheLastFrameChangeFollowsTheMode)
{
    const WrapCase& c = GetParam();
    AnimatedTextureSheet* sheet = Sheet(2, 2, c.mode);
    Changes(4);
    EXPECT_EQ(sheet->currentFrame, c.frameAfter);
    EXPECT_EQ(sheet->play, c.playsOn);
}

INSTANTIATE_TEST_SUITE_P(Modes, SheetWrapTest,
                         testing::Values(WrapCase{"Loop", WrapMode::Loop, 0, true},
                                         WrapCase{"ClampForever", WrapMode::ClampForever, 3, false},
                                         WrapCase{"Clamp", WrapMode::Clamp, 0, false},
                                         WrapCase{"PingPong", WrapMode::PingPong, 0, false},
                                         WrapCase{"Default", WrapMode::Default, 0, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A one-column sheet of three rows plays top, middle, bottom: the offsets step down.
TEST_F(AnimatedTextureSheetTest, RowsPlayFromTheTopDown)
{
    Sheet(1, 3, WrapMode::Loop);
    float seen[3];
    for (float& y : seen) {
        y = MainOffset().y;
        Changes(1);
    }
    EXPECT_NEAR(seen[0], 2.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(seen[1], 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(seen[2], 0.0f, 1e-6f);
}

// A sheet without a positive frame rate or with no rows says so and stands still on its
// first frame, read as one row.
TEST_F(AnimatedTextureSheetTest, BadValuesAreReportedAndReadSafely)
{
    SceneObject* object = Drawn("Broken");
    auto* sheet = object->AddComponent<AnimatedTextureSheet>();
    sheet->fps = 0.0f;
    sheet->width = 2;
    sheet->height = 0;
    object->SetActive(true);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "AnimatedTextureSheet on Broken: fps 0.000000 (the sheet stands still); "
                                                "2 x 0 frames (read as at least 1);"));
    Changes(5);
    EXPECT_EQ(sheet->currentFrame, 0);
    EXPECT_TRUE(AnimationTests::Near(MainScale(), (Vector2{0.5f, 1.0f})));
    EXPECT_TRUE(AnimationTests::Near(MainOffset(), (Vector2{0.0f, 0.0f})));
}

} // namespace
