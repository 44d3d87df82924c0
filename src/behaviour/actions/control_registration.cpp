/*
 * Makes the graph-control, application, time, input and debug actions known to reflection under
 * string names. Small templates enter the fields that a family of actions shares, and the
 * registration block calls them for each class and adds what is particular to it. GraphControl and
 * Level return the Class object so that more fields can follow; ChoosingByGroup and ChosenRunner
 * add to an object already made; the input helpers finish a class in one call. The strings are not
 * checked against the C++ names, so a misspelt one still compiles.
 */
#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/application_actions.h"
#include "behaviour/actions/debug_actions.h"
#include "behaviour/actions/graph_control_actions.h"
#include "behaviour/actions/input_actions.h"
#include "behaviour/actions/time_actions.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using namespace StateMachine::Action;

// The object whose runners a graph-control action addresses, and the runner it chose.
template <class T>
Class<T> GraphControl(std::string_view name)
{
    // Kept in a variable because the caller goes on adding fields to it. The result of Field is
    // dropped in the next line, so the field is entered through `type` itself.
    Class<T> type(name);
    // When T inherits the member, `&T::sceneObject` has the type of a pointer into the base class;
    // MemberOf<T> is given T so that the field is entered for T.
    type.Field("sceneObject", MemberOf<T>(&T::sceneObject));
    return type;
}

// For the actions that pick a runner by its group: SetState, SetDefaultState, EnableStateMachine
// and DisableStateMachine. SetStateMachine and SendEvent are registered without a `group`, so they
// do not call this.
template <class T>
void ChoosingByGroup(Class<T>& type)
{
    type.Field("group", MemberOf<T>(&T::group));
}

// Enters the runner that the action chose. It is marked NonSerialized because it is found while
// running, not authored; all six graph-control actions call this last, after their authored
// fields.
template <class T>
void ChosenRunner(Class<T>& type)
{
    type.Field("behaviour", MemberOf<T>(&T::behaviour), NonSerialized);
}

// For the actions that take a scene in `level`. LoadLevel needs nothing more and drops the result,
// while the two queries chain their `store` field onto it.
template <class T>
Class<T> Level(std::string_view name)
{
    Class<T> type(name);
    type.Field("level", MemberOf<T>(&T::level));
    return type;
}

// The type of `store` comes from T, so the actions of one family may store different kinds of
// value without a change here.
template <class T>
void Button(std::string_view name)
{
    Class<T>(name).Field("buttonName", MemberOf<T>(&T::buttonName)).Field("store", MemberOf<T>(&T::store));
}

// Separate from Button because both the member and its registered name differ: `keyName` here,
// `buttonName` there.
template <class T>
void Key(std::string_view name)
{
    Class<T>(name).Field("keyName", MemberOf<T>(&T::keyName)).Field("store", MemberOf<T>(&T::store));
}

// Serves the smoothed and the raw axis alike, since both name their axis in `axisName`.
template <class T>
void Axis(std::string_view name)
{
    Class<T>(name).Field("axisName", MemberOf<T>(&T::axisName)).Field("store", MemberOf<T>(&T::store));
}

// Here the field is `button`, not `buttonName`, so Button cannot register these actions.
template <class T>
void MouseButton(std::string_view name)
{
    Class<T>(name).Field("button", MemberOf<T>(&T::button)).Field("store", MemberOf<T>(&T::store));
}

} // namespace

// The graph-control entries each stand in their own braces because `type` is a different Class<T>
// every time. The TimeInfo values are entered by name before GetTimeInfo, whose `timeInfo` field
// uses them; a new enumerator must be added to that list to be known by name. Actions without
// fields, such as Quit and ResetInputAxes, still need their entry to be found by name, and so do
// Break and Beep, although their work is empty.
RTTR_REGISTRATION
{
    // Graph control.
    {
        auto type = GraphControl<SetState>("StateMachine.Action.SetState");
        type.Field("_name", &SetState::_name);
        ChoosingByGroup(type);
        ChosenRunner(type);
    }
    {
        auto type = GraphControl<SetDefaultState>("StateMachine.Action.SetDefaultState");
        ChoosingByGroup(type);
        ChosenRunner(type);
    }
    {
        auto type = GraphControl<EnableStateMachine>("StateMachine.Action.EnableStateMachine");
        ChoosingByGroup(type);
        ChosenRunner(type);
    }
    {
        auto type = GraphControl<DisableStateMachine>("StateMachine.Action.DisableStateMachine");
        ChoosingByGroup(type);
        type.Field("pause", &DisableStateMachine::pause);
        ChosenRunner(type);
    }
    {
        auto type = GraphControl<SetStateMachine>("StateMachine.Action.SetStateMachine");
        type.Field("_stateMachine", &SetStateMachine::_stateMachine);
        ChosenRunner(type);
    }
    {
        auto type = GraphControl<SendEvent>("StateMachine.Action.SendEvent");
        type.Field("_event", &SendEvent::_event)
            .Field("parameterType", &SendEvent::parameterType)
            .Field("floatParameter", &SendEvent::floatParameter)
            .Field("intParameter", &SendEvent::intParameter)
            .Field("stringParameter", &SendEvent::stringParameter)
            .Field("objectParameter", &SendEvent::objectParameter);
        ChosenRunner(type);
    }

    // Application and scenes.
    Level<LoadLevel>("StateMachine.Action.LoadLevel");
    Level<CanStreamedLevelBeLoaded>("StateMachine.Action.CanStreamedLevelBeLoaded")
        .Field("store", &CanStreamedLevelBeLoaded::store);
    Level<GetStreamProgressForLevel>("StateMachine.Action.GetStreamProgressForLevel")
        .Field("store", &GetStreamProgressForLevel::store);
    Class<GetLoadedLevel>("StateMachine.Action.GetLoadedLevel").Field("_name", &GetLoadedLevel::_name);
    Class<OpenURL>("StateMachine.Action.OpenURL").Field("url", &OpenURL::url);
    Class<Quit>("StateMachine.Action.Quit");
    Class<RunInBackground>("StateMachine.Action.RunInBackground").Field("state", &RunInBackground::state);

    // Time.
    using TimeInfo = GetTimeInfo::TimeInfo;
    Enum<TimeInfo>("StateMachine.Action.GetTimeInfo.TimeInfo",
                   {{"deltaTime", TimeInfo::deltaTime},
                    {"fixedDeltaTime", TimeInfo::fixedDeltaTime},
                    {"fixedTime", TimeInfo::fixedTime},
                    {"realtimeSinceStartup", TimeInfo::realtimeSinceStartup},
                    {"smoothDeltaTime", TimeInfo::smoothDeltaTime},
                    {"timeScale", TimeInfo::timeScale},
                    {"timeSinceLevelLoaded", TimeInfo::timeSinceLevelLoaded},
                    {"unscaledDeltaTime", TimeInfo::unscaledDeltaTime},
                    {"time", TimeInfo::time},
                    {"unscaledTime", TimeInfo::unscaledTime}});
    Class<GetTimeInfo>("StateMachine.Action.GetTimeInfo")
        .Field("timeInfo", &GetTimeInfo::timeInfo)
        .Field("store", &GetTimeInfo::store);
    Class<SetTimeScale>("StateMachine.Action.SetTimeScale").Field("timeScale", &SetTimeScale::timeScale);
    Class<SetCaptureFramerate>("StateMachine.Action.SetCaptureFramerate")
        .Field("framerate", &SetCaptureFramerate::framerate);

    // Input.
    Button<GetButton>("StateMachine.Action.GetButton");
    Button<GetButtonDown>("StateMachine.Action.GetButtonDown");
    Button<GetButtonUp>("StateMachine.Action.GetButtonUp");
    Key<GetKey>("StateMachine.Action.GetKey");
    Key<GetKeyDown>("StateMachine.Action.GetKeyDown");
    Key<GetKeyUp>("StateMachine.Action.GetKeyUp");
    Axis<GetAxis>("StateMachine.Action.GetAxis");
    Axis<GetAxisRaw>("StateMachine.Action.GetAxisRaw");
    MouseButton<GetMouseButton>("StateMachine.Action.GetMouseButton");
    MouseButton<GetMouseButtonDown>("StateMachine.Action.GetMouseButtonDown");
    MouseButton<GetMouseButtonUp>("StateMachine.Action.GetMouseButtonUp");
    Class<GetMousePosition>("StateMachine.Action.GetMousePosition")
        .Field("mask", &GetMousePosition::mask)
        .Field("screenPosition", &GetMousePosition::screenPosition)
        .Field("screenX", &GetMousePosition::screenX)
        .Field("screenY", &GetMousePosition::screenY)
        .Field("worldPosition", &GetMousePosition::worldPosition)
        .Field("worldX", &GetMousePosition::worldX)
        .Field("worldY", &GetMousePosition::worldY)
        .Field("worldZ", &GetMousePosition::worldZ)
        .Field("hitObject", &GetMousePosition::hitObject);
    Class<GetTouch>("StateMachine.Action.GetTouch")
        .Field("fingerId", &GetTouch::fingerId)
        .Field("position", &GetTouch::position)
        .Field("deltaPosition", &GetTouch::deltaPosition)
        .Field("deltaTime", &GetTouch::deltaTime)
        .Field("tapCount", &GetTouch::tapCount);
    Class<GetTouchCount>("StateMachine.Action.GetTouchCount").Field("store", &GetTouchCount::store);
    Class<GetAcceleration>("StateMachine.Action.GetAcceleration").Field("store", &GetAcceleration::store);
    Class<ResetInputAxes>("StateMachine.Action.ResetInputAxes");

    // Debug aids.
    Class<Log>("StateMachine.Action.Log").Field("message", &Log::message);
    Class<DrawLine>("StateMachine.Action.DrawLine")
        .Field("start", &DrawLine::start)
        .Field("end", &DrawLine::end)
        .Field("color", &DrawLine::color);
    Class<DrawRay>("StateMachine.Action.DrawRay")
        .Field("start", &DrawRay::start)
        .Field("direction", &DrawRay::direction)
        .Field("color", &DrawRay::color)
        .Field("duration", &DrawRay::duration)
        .Field("depthTest", &DrawRay::depthTest);
    Class<Break>("StateMachine.Action.Break");
    Class<ClearDeveloperConsole>("StateMachine.Action.ClearDeveloperConsole");
    Class<Beep>("StateMachine.Action.Beep");
}
