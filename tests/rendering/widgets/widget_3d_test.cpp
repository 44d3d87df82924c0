/*
 * Plays timed touch scripts against a 3D widget and compares what comes out of it on two channels:
 * the messages its object hears and the callbacks added to the widget itself. TouchWidget adds no
 * behaviour to Widget3D, while MessageLog sits on the same object and notes the messages as text.
 * The test walks a table of cases; for each it builds a new object, sends the script's arrivals
 * between fixed steps, then checks both records, order included.
 */
#include "rendering/widgets/widget_3d.h"

#include "engine/core/scene_object.h"
#include "engine/reflection/registration.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace WidgetTests {

class TouchWidget : public Widget3D {
    RTTR_ENABLE(Widget3D)
};

// Notes the messages a widget sends to its object.
class MessageLog : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    std::vector<std::string> lines;
    void OnPress(bool down) { lines.push_back(down ? "OnPress true" : "OnPress false"); }
    void OnClick() { lines.push_back("OnClick"); }
    void OnHold() { lines.push_back("OnHold"); }
    void OnHoldRelease() { lines.push_back("OnHoldRelease"); }
};

} // namespace WidgetTests

// The registration block runs during static initialisation, so both component types are known by
// name before a test creates them.
RTTR_REGISTRATION
{
    using namespace WidgetTests;
    Engine::Reflection::Class<TouchWidget>("WidgetTests.TouchWidget");
    Engine::Reflection::Class<MessageLog>("WidgetTests.MessageLog")
        .Method("OnPress", &MessageLog::OnPress)
        .Method("OnClick", &MessageLog::OnClick)
        .Method("OnHold", &MessageLog::OnHold)
        .Method("OnHoldRelease", &MessageLog::OnHoldRelease);
}

namespace {

using namespace WidgetTests;
using Engine::SceneObject;
using Engine::Touch;

// One touch script: what arrives at which frame of 0.125 s, and what the object hears.
enum class Arrival { None, Begin, Exit, Ended, Disable };

// A case runs frames 0 to `frames` inclusive, so 10 means 11 steps. `heard` is compared with
// MessageLog and `events` with the widget's own callbacks.
struct TimingCase {
    const char* name;
    std::vector<std::pair<int, Arrival>> script; // (frame, message), frames in order
    int frames;
    std::vector<std::string> heard;
    std::vector<std::string> events;
};

class Widget3DTest : public TestSupport::EngineTest {};

TEST_F(Widget3DTest, TouchTimings)
{
    // 0.125 is a power of two, so adding it up in floats gives no rounding error at the 1.5 s
    // border.
    constexpr float kFrame = 0.125f; // 12 frames make the 1.5 s hold exactly
    // An arrival at frame n comes after n steps: an exit at frame 8 falls at 1.0 s, before the
    // hold, and expects a click; one at frame 16 falls at 2.0 s and expects a hold and its release
    // instead.
    const std::vector<TimingCase> cases = {
        {"EndAtOneSecond", {{0, Arrival::Begin}, {8, Arrival::Exit}}, 10,
         {"OnPress true", "OnPress false", "OnClick"}, {"Press true", "Press false", "Click"}},
        {"EndAtTwoSeconds", {{0, Arrival::Begin}, {16, Arrival::Exit}}, 18,
         {"OnPress true", "OnHold", "OnPress false", "OnHoldRelease"},
         {"Press true", "Hold", "Press false", "HoldReleased"}},
        {"EndWithoutBegin", {{3, Arrival::Exit}, {4, Arrival::Ended}}, 6, {}, {}},
        {"DisabledDuringTouch", {{0, Arrival::Begin}, {4, Arrival::Disable}, {16, Arrival::Exit}}, 18,
         {"OnPress true", "OnPress false", "OnClick"}, {"Press true", "Press false", "Click"}},
        // The touch manager's enter on top of the world input helper's begin, and both ends.
        {"BothInputPaths", {{0, Arrival::Begin}, {1, Arrival::Begin}, {6, Arrival::Ended}, {6, Arrival::Exit}}, 8,
         {"OnPress true", "OnPress false", "OnClick"}, {"Press true", "Press false", "Click"}},
        {"TheLiftOfTheWorldInputHelper", {{0, Arrival::Begin}, {4, Arrival::Ended}}, 6,
         {"OnPress true", "OnPress false", "OnClick"}, {"Press true", "Press false", "Click"}},
    };
    for (const TimingCase& c : cases) {
        SceneObject* object = SceneObject::Create(c.name);
        auto* widget = object->AddComponent<TouchWidget>();
        auto* log = object->AddComponent<MessageLog>();
        std::vector<std::string> events;
        widget->Press.Add([&events](bool down) { events.push_back(down ? "Press true" : "Press false"); });
        widget->Click.Add([&events] { events.push_back("Click"); });
        widget->Hold.Add([&events] { events.push_back("Hold"); });
        widget->HoldReleased.Add([&events] { events.push_back("HoldReleased"); });
        std::vector<std::string> at12;
        std::size_t next = 0;
        for (int frame = 0; frame <= c.frames; ++frame) {
            // Sends the entries due this frame in script order, so frame 6 of BothInputPaths gives
            // Ended and then Exit before time moves. `next` never goes back, hence the need for
            // ascending frames.
            for (; next < c.script.size() && c.script[next].first == frame; ++next) {
                const Touch touch{};
                switch (c.script[next].second) {
                case Arrival::Begin: object->SendMessage("OnTouchEnter", touch); break;
                case Arrival::Exit: object->SendMessage("OnTouchExit", touch); break;
                case Arrival::Ended: object->SendMessage("OnTouchEnded", touch); break;
                // Not a message: the widget is switched off directly at 0.5 s, and the exit that
                // follows at frame 16 must add nothing.
                case Arrival::Disable: widget->SetEnabled(false); break;
                case Arrival::None: break;
                }
            }
            // Taken before this frame's step, when 11 steps or 1.375 s have passed. A case that
            // ends earlier leaves the copy empty.
            if (frame == 11)
                at12 = log->lines;
            Step(kFrame);
        }
        EXPECT_EQ(log->lines, c.heard) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(std::count(at12.begin(), at12.end(), "OnHold"), 0) << c.name << ": a hold before 1.5 s";
        Engine::Object::Destroy(object);
    }
}

} // namespace
