#pragma once

#include "engine/gestures/gesture_kit.h"
#include "engine/gestures/gesture_recognizer.h"
#include "engine/input/input.h"
#include "engine/rendering/screen.h"
#include "support/engine_fixture.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

namespace GestureTests {

// A device the thresholds are checked on.
struct ScreenProfile {
    const char* name;
    int width;
    int height;
    float dpi;
};
inline constexpr ScreenProfile kPhone{"phone", 1920, 1080, 440.0f};
inline constexpr ScreenProfile kTablet{"tablet", 2048, 1536, 264.0f};
inline std::ostream& operator<<(std::ostream& out, const ScreenProfile& p) { return out << p.name; }

// Scripted fingers, given in points from a start in the middle of the screen.
inline Engine::Vector2 Pixels(const Engine::Vector2& points)
{
    const float scale = Engine::Screen::dpi() / 160.0f;
    return Engine::Vector2(500.0f, 400.0f) + points * scale;
}
inline Engine::Touch Finger(Engine::TouchPhase phase, const Engine::Vector2& points, int finger = 0)
{
    Engine::Touch touch;
    touch.fingerId = finger;
    touch.phase = phase;
    touch.position = Pixels(points);
    return touch;
}
// Queues the report of the next frame.
inline void Queue(std::initializer_list<Engine::Touch> touches)
{
    Engine::InputFrame frame;
    frame.touches = touches;
    Engine::Input::Enqueue(std::move(frame));
}
inline void UseScreen(const ScreenProfile& profile)
{
    Engine::Screen::SetResolution(profile.width, profile.height);
    Engine::Screen::SetDpi(profile.dpi);
}

// One finger down at the start, through the points (a frame each), lifting at the last, then
// a frame without touches; the lift comes `path.size()` frames after the down. `frame` runs
// the frame after each report is queued.
inline void Stroke(const std::vector<Engine::Vector2>& path, const std::function<void()>& frame)
{
    const auto run = [&](std::initializer_list<Engine::Touch> touches) {
        Queue(touches);
        frame();
    };
    run({Finger(Engine::TouchPhase::Began, {0, 0})});
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        run({Finger(Engine::TouchPhase::Moved, path[i])});
    run({Finger(Engine::TouchPhase::Ended, path.empty() ? Engine::Vector2() : path.back())});
    run({});
}

// Frames of scripted fingers.
class GestureTest : public TestSupport::EngineTest {
protected:
    static constexpr float kFrame = 0.05f;

    // Runs one frame with these touches.
    void Frame(std::initializer_list<Engine::Touch> touches)
    {
        Queue(touches);
        Step(kFrame);
    }
    void Stroke(const std::vector<Engine::Vector2>& path)
    {
        GestureTests::Stroke(path, [this] { Step(kFrame); });
    }
    // Counts the recognitions of a recognizer added to the kit. The kit holds it weakly, so
    // the caller keeps it.
    template <class R>
    [[nodiscard]] std::shared_ptr<R> Added(std::shared_ptr<R> recognizer, int& heard)
    {
        recognizer->recognized.Add([&heard](Engine::Gestures::GestureRecognizer&) { ++heard; });
        Engine::Gestures::GestureKit::Current().Add(recognizer);
        return recognizer;
    }
};

} // namespace GestureTests
