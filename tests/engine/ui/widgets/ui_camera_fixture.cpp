/*
 * Records the input messages that reach a scene object as lines of text that a test can compare.
 * Handlers with an argument turn it into text, and Note appends the line to one list shared by the
 * instances.
 */
#include "ui_camera_fixture.h"

#include "engine/reflection/registration.h"

#include <sstream>

namespace WidgetTest {

std::vector<std::string>& NotificationLog::Heard()
{
    // Lives until the program ends, so lines from an earlier test remain unless the list is
    // emptied.
    static std::vector<std::string> heard;
    return heard;
}

void NotificationLog::OnDrag(Engine::Vector2 delta)
{
    std::ostringstream text;
    text << delta.x << "," << delta.y;
    Note("OnDrag", text.str());
}

void NotificationLog::OnScroll(float delta)
{
    std::ostringstream text;
    text << delta;
    Note("OnScroll", text.str());
}

void NotificationLog::Note(const std::string& message, const std::string& argument)
{
    // A drag of (3, -2) on an object named Box gives "Box OnDrag 3,-2"; an empty argument leaves
    // no trailing space.
    Heard().push_back(sceneObject()->name() + " " + message + (argument.empty() ? "" : " " + argument));
}

} // namespace WidgetTest

// Binds message names to methods, so renaming a handler means keeping its string in step.
RTTR_REGISTRATION
{
    using WidgetTest::NotificationLog;
    Engine::Reflection::Class<NotificationLog>("WidgetTest.NotificationLog")
        .Method("OnHover", &NotificationLog::OnHover)
        .Method("OnPress", &NotificationLog::OnPress)
        .Method("OnClick", &NotificationLog::OnClick)
        .Method("OnSelect", &NotificationLog::OnSelect)
        .Method("OnDragStart", &NotificationLog::OnDragStart)
        .Method("OnDrag", &NotificationLog::OnDrag)
        .Method("OnDragOver", &NotificationLog::OnDragOver)
        .Method("OnDragOut", &NotificationLog::OnDragOut)
        .Method("OnDragEnd", &NotificationLog::OnDragEnd)
        .Method("OnScroll", &NotificationLog::OnScroll);
}
