/*
 * Runs scripted strokes through SwipeRecognizer on a phone and a tablet screen. Paths are given in
 * points and turned into pixels by the screen's dpi, so the same numbers must give the same result
 * on both. The cases cover distance, sideways drift and allowed directions; the other tests cover
 * the reported ends and speed, and a second finger.
 */
#include "engine/gestures/swipe_recognizer.h"

#include "gesture_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GestureTests {
namespace {

using Engine::Vector2;
using Engine::Gestures::SwipeDirection;
using Engine::Gestures::SwipeRecognizer;

struct SwipeCase {
    const char* name;
    SwipeDirection flags;
    std::vector<Vector2> path; // points from the start, one frame each, lifting at the last
    SwipeDirection seen;       // None: not recognized
};

class SwipeRecognizerTest : public GestureTest, public ::testing::WithParamInterface<ScreenProfile> {
protected:
    void SetUp() override { UseScreen(GetParam()); }
};

TEST_P(SwipeRecognizerTest, DistanceVarianceAndFlagsDecide)
{
    const auto A = SwipeDirection::All;
    // The recognizer below gets a minimum distance of 40 and a variance of 35. A stroke to x = 45
    // passes and one to 39 falls short. A drift to y = 36 spoils the swipe although it ends at y =
    // 0, while 34 is accepted. A path of one point lifts there without a Moved frame before it.
    const SwipeCase cases[] = {
        {"right", A, {{20, 2}, {45, 5}}, SwipeDirection::Right},
        {"left", A, {{-20, 0}, {-41, -3}}, SwipeDirection::Left},
        {"up (screen y up)", A, {{0, 30}, {4, 60}}, SwipeDirection::Up},
        {"down", A, {{0, -30}, {0, -60}}, SwipeDirection::Down},
        {"below the minimum distance", A, {{20, 0}, {39, 0}}, SwipeDirection::None},
        {"strayed beyond the variance on the way", A, {{30, 36}, {60, 0}}, SwipeDirection::None},
        {"strayed within the variance", A, {{30, 34}, {60, 0}}, SwipeDirection::Right},
        {"up outside horizontal flags", SwipeDirection::Horizontal, {{0, 60}}, SwipeDirection::None},
        {"down inside vertical flags", SwipeDirection::Vertical, {{0, -60}}, SwipeDirection::Down},
        {"left outside right-only flags", SwipeDirection::Right, {{-60, 0}}, SwipeDirection::None},
        {"no flags at all", SwipeDirection::None, {{60, 0}}, SwipeDirection::None},
    };
    for (const SwipeCase& c : cases) {
        int heard = 0;
        auto swipe = Added(std::make_shared<SwipeRecognizer>(c.flags, 40.0f, 35.0f), heard);
        Stroke(c.path);
        EXPECT_EQ(heard, c.seen == SwipeDirection::None ? 0 : 1) << c.name;
        // The direction is compared only after a recognition; a missing one has already failed the
        // check above.
        if (heard == 1) {
            EXPECT_EQ(swipe->swipeDirection(), c.seen) << c.name;
        }
        // Taken out so that the next case is heard by its own recognizer alone.
        Engine::Gestures::GestureKit::Current().Remove(swipe.get());
    }
}

TEST_P(SwipeRecognizerTest, TheEventCarriesTheEndsAndTheSpeedInPoints)
{
    int heard = 0;
    auto swipe = Added(std::make_shared<SwipeRecognizer>(), heard);
    Stroke({{30, 0}, {60, 0}, {90, 0}}); // three frames of 0.05 s
    ASSERT_EQ(heard, 1);
    const Vector2 start = swipe->startPoint();
    const Vector2 end = swipe->endPoint();
    // 90 points are 247.5 pixels at 440 dpi and 148.5 at 264 dpi, so ends reported in pixels would
    // fail on both screens.
    EXPECT_NEAR(end.x - start.x, 90.0f, 1e-2f);
    EXPECT_NEAR(end.y - start.y, 0.0f, 1e-2f);
    // The lift comes three frames after the down, 0.15 s, which makes 90 / 0.15 = 600 points per
    // second.
    EXPECT_NEAR(swipe->swipeVelocity(), 90.0f / 0.15f, 1.0f);
}

TEST_P(SwipeRecognizerTest, ASecondFingerSpoilsTheSwipe)
{
    int heard = 0;
    auto swipe = Added(std::make_shared<SwipeRecognizer>(), heard);
    Frame({Finger(Engine::TouchPhase::Began, {0, 0})});
    // The second finger lands while the first is on its way and stays in place until both lift in
    // the same frame.
    Frame({Finger(Engine::TouchPhase::Moved, {30, 0}), Finger(Engine::TouchPhase::Began, {0, 80}, 1)});
    Frame({Finger(Engine::TouchPhase::Ended, {60, 0}), Finger(Engine::TouchPhase::Ended, {0, 80}, 1)});
    EXPECT_EQ(heard, 0);
}

// The profile's name becomes part of the test name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Screens, SwipeRecognizerTest, ::testing::Values(kPhone, kTablet),
                         [](const ::testing::TestParamInfo<ScreenProfile>& p) { return std::string(p.param.name); });

} // namespace
} // namespace GestureTests
