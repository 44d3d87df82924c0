#include "graphic_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"

using namespace Engine;

namespace {

// Under the 200 x 100 canvas (its centre at the canvas's origin): Outer, a 50 x 50 mask at
// the centre, holding Wide (a 100 x 100 image) and Inner, a 40 x 40 mask 20 to the right,
// holding Small (a 10 x 10 image).
class RectMaskTest : public UiTest::GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        outer_ = MakeRect("Outer", canvas_->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, {}})
                     ->sceneObject()
                     ->AddComponent<RectMask>();
        wide_ = MakeGraphic<Image>("Wide", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {}},
                                   outer_->transform());
        inner_ = MakeRect("Inner", outer_->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {20, 0}})
                     ->sceneObject()
                     ->AddComponent<RectMask>();
        small_ = MakeGraphic<Image>("Small", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {}},
                                    inner_->transform());
    }

    // The clip rectangle the graphic was last drawn with, in the canvas's space.
    static ::testing::AssertionResult ClippedTo(const Graphic& graphic, const Rect& expected)
    {
        const CanvasDraw* draw = DrawOf(graphic);
        if (!draw)
            return ::testing::AssertionFailure() << graphic.name() << " was not drawn";
        if (!draw->clipping)
            return ::testing::AssertionFailure() << graphic.name() << " was not clipped";
        return UiTest::Near(draw->clipRect, expected);
    }
    static bool Clipped(const Graphic& graphic) { return DrawOf(graphic) && DrawOf(graphic)->clipping; }

    RectMask* outer_ = nullptr;
    RectMask* inner_ = nullptr;
    Image* wide_ = nullptr;
    Image* small_ = nullptr;
};

TEST_F(RectMaskTest, GraphicsAreClippedToTheMasksAboveThem)
{
    Step();
    EXPECT_TRUE(ClippedTo(*wide_, Rect(-25, -25, 50, 50)));
    EXPECT_TRUE(ClippedTo(*small_, Rect(0, -20, 25, 40))) << "the inner mask inside the outer";

    // The clip follows a mask that moves.
    outer_->rectTransform()->SetAnchoredPosition({10, 0});
    Step();
    EXPECT_TRUE(ClippedTo(*wide_, Rect(-15, -25, 50, 50)));
    EXPECT_TRUE(ClippedTo(*small_, Rect(10, -20, 25, 40)));

    // Without the outer mask the inner one alone clips; without both nothing does.
    outer_->SetEnabled(false);
    Step();
    EXPECT_FALSE(Clipped(*wide_));
    EXPECT_TRUE(ClippedTo(*small_, Rect(10, -20, 40, 40)));
    inner_->SetEnabled(false);
    Step();
    EXPECT_FALSE(Clipped(*small_));

    outer_->SetEnabled(true);
    Step();
    EXPECT_TRUE(ClippedTo(*small_, Rect(-15, -25, 50, 50)));
}

TEST_F(RectMaskTest, AGraphicThatIsNotMaskableIsDrawnWhole)
{
    wide_->SetMaskable(false);
    Step();
    EXPECT_FALSE(Clipped(*wide_));
    wide_->SetMaskable(true);
    Step();
    EXPECT_TRUE(ClippedTo(*wide_, Rect(-25, -25, 50, 50)));
}

// The canvas's centre is the screen point (100, 50).
TEST_F(RectMaskTest, RayCastsOutsideTheMaskMiss)
{
    Step();
    struct Case {
        Vector2 point;
        bool hitsWide;
        bool hitsSmall;
    };
    const Case cases[] = {
        {{100, 50}, true, false},  // the centre: in both masks, outside Small
        {{120, 50}, true, true},   // Small's centre
        {{140, 50}, false, false}, // inside Wide, outside the outer mask
        {{124, 50}, true, true},   // inside everything near the outer mask's edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.ToString());
        EXPECT_EQ(wide_->Raycast(c.point, nullptr), c.hitsWide);
        EXPECT_EQ(small_->Raycast(c.point, nullptr), c.hitsSmall);
    }
    // A disabled mask lets ray casts through.
    outer_->SetEnabled(false);
    EXPECT_TRUE(wide_->Raycast({140, 50}, nullptr));
}

} // namespace
