/*
 * Checks when TapRecognizer takes a touch for a tap: by its duration, by the farthest movement in
 * points, and by whether a second finger joins. The cases run frame by frame on a phone and a
 * tablet screen and look at the count before and after the lift. A last test builds a recognizer
 * from unusable settings and needs no running engine.
 */
#include "engine/gestures/tap_recognizer.h"

#include "gesture_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace GestureTests {
namespace {

using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Gestures::TapRecognizer;

struct TapCase {
    const char* name;
    // Frames from the down to the lift: 2 means a lift after 0.10 s.
    int framesDown; // 0.05 s each
    std::vector<Vector2> moves; // points, one frame each before the lift's frame
    bool tap;
};

class TapRecognizerTest : public GestureTest, public ::testing::WithParamInterface<ScreenProfile> {
protected:
    void SetUp() override { UseScreen(GetParam()); }
};

TEST_P(TapRecognizerTest, DurationAndMovementInPointsDecide)
{
    // The duration limit lies between 9 frames (0.45 s) and 12 (0.60 s), and the movement limit
    // between 4.5 and 5.5 points. The point {3, 3} is about 4.24 away and still counts. In the
    // last case the finger lifts where it began, so the distance at the lift alone would not be
    // enough to refuse it.
    const TapCase cases[] = {
        {"a quick still tap", 2, {}, true},
        {"just inside the duration", 9, {}, true},
        {"past the duration", 12, {}, false},
        {"moved within the limit", 3, {{3, 3}, {4.5f, 0}}, true},
        {"moved past the limit", 3, {{5.5f, 0}}, false},
        {"out past the limit and back", 4, {{0, -6}, {0, 0}}, false},
    };
    for (const TapCase& c : cases) {
        int heard = 0;
        auto tap = Added(std::make_shared<TapRecognizer>(), heard);
        Frame({Finger(TouchPhase::Began, {0, 0})});
        for (int i = 1; i < c.framesDown; ++i) {
            // The last move is repeated when the touch lasts longer than the list. The check for
            // an empty list comes first because size() - 1 would wrap around.
            const Vector2 at = c.moves.empty() ? Vector2() : c.moves[std::min<std::size_t>(i - 1, c.moves.size() - 1)];
            Frame({Finger(TouchPhase::Moved, at)});
        }
        EXPECT_EQ(heard, 0) << c.name << ": nothing before the lift";
        Frame({Finger(TouchPhase::Ended, c.moves.empty() ? Vector2() : c.moves.back())});
        EXPECT_EQ(heard, c.tap ? 1 : 0) << c.name;
        Frame({});
        Engine::Gestures::GestureKit::Current().Remove(tap.get());
    }
}

TEST_P(TapRecognizerTest, ASecondFingerCancelsTheTapAndTheNextOneCounts)
{
    int heard = 0;
    auto tap = Added(std::make_shared<TapRecognizer>(), heard);
    Frame({Finger(TouchPhase::Began, {0, 0})});
    Frame({Finger(TouchPhase::Stationary, {0, 0}), Finger(TouchPhase::Began, {80, 0}, 1)});
    Frame({Finger(TouchPhase::Stationary, {0, 0}), Finger(TouchPhase::Ended, {80, 0}, 1)});
    // The first finger has been still and down for only 0.15 s, so the second finger alone is what
    // rules out the tap.
    Frame({Finger(TouchPhase::Ended, {0, 0})});
    EXPECT_EQ(heard, 0);

    // With no touches left the recognizer starts again, and the next tap counts.
    Frame({});
    Frame({Finger(TouchPhase::Began, {0, 0})});
    Frame({Finger(TouchPhase::Ended, {0, 0})});
    EXPECT_EQ(heard, 1);
}

TEST_P(TapRecognizerTest, ACompletedEventFollowsTheRecognizedOne)
{
    std::vector<std::string> heard;
    auto tap = std::make_shared<TapRecognizer>();
    tap->recognized.Add([&heard](Engine::Gestures::GestureRecognizer&) { heard.push_back("recognized"); });
    tap->completed.Add([&heard](Engine::Gestures::GestureRecognizer&) { heard.push_back("completed"); });
    Engine::Gestures::GestureKit::Current().Add(tap);
    Stroke({{0, 0}});
    EXPECT_EQ(heard, (std::vector<std::string>{"recognized", "completed"}));
}

INSTANTIATE_TEST_SUITE_P(Screens, TapRecognizerTest, ::testing::Values(kPhone, kTablet),
                         [](const ::testing::TestParamInfo<ScreenProfile>& p) { return std::string(p.param.name); });

TEST(TapRecognizerSettings, AnUnusableSettingFallsBackToItsDefaultWithAWarning)
{
    // Must exist before the recognizer, whose constructor gives the warnings.
    Engine::LogCapture log;
    // NaN fails ordered comparisons, so a test for values below zero would not catch it. Each of
    // the two settings gives its own warning.
    const TapRecognizer tap(-1.0f, std::nanf(""));
    EXPECT_FLOAT_EQ(tap.maxDuration(), TapRecognizer::kDefaultMaxDuration);
    EXPECT_FLOAT_EQ(tap.maxMovement(), TapRecognizer::kDefaultMaxMovement);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2);
}

} // namespace
} // namespace GestureTests
