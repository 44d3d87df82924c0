/*
 * Checks that the graph control, time, input and debug actions can be found under their graph
 * names with the fields that content uses. The first test compares one row per class with the rttr
 * registration, including whether everyFrame exists at all. The second goes the other way, from
 * JSON into live objects, and checks that enum values are read by name and that a run-time field
 * stays out of written content.
 */
#include "behaviour/actions/action_test.h"

#include "behaviour/actions/graph_control_actions.h"
#include "behaviour/actions/time_actions.h"
#include "engine/reflection/json_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;

class ControlRegistrationTest : public ActionTest {};

// Every class by its full name, with the fields graph files give it; `everyFrame` only where
// the work repeats by choice.
TEST_F(ControlRegistrationTest, GraphFilesNameEveryActionAndItsFields)
{
    // The name is kept without its namespace prefix, which the loop adds. The flag is an
    // expectation in both directions: true demands an everyFrame property and false forbids one.
    struct Case {
        const char* name;
        std::vector<const char*> fields;
        bool everyFrame;
    };
    // Leading underscores, as in "_name" and "_event", belong to the registered field names and
    // have to stay. An empty list, as for Quit, still leaves the checks of the base class,
    // everyFrame and enabled.
    const Case cases[] = {
        {"SetState", {"sceneObject", "_name", "group", "behaviour"}, false},
        {"SetDefaultState", {"sceneObject", "group", "behaviour"}, false},
        {"EnableStateMachine", {"sceneObject", "group", "behaviour"}, false},
        {"DisableStateMachine", {"sceneObject", "group", "pause", "behaviour"}, false},
        {"SetStateMachine", {"sceneObject", "_stateMachine", "behaviour"}, false},
        {"SendEvent",
         {"sceneObject", "_event", "parameterType", "floatParameter", "intParameter", "stringParameter",
          "objectParameter", "behaviour"},
         false},
        {"LoadLevel", {"level"}, false},
        {"CanStreamedLevelBeLoaded", {"level", "store"}, true},
        {"GetStreamProgressForLevel", {"level", "store"}, true},
        {"GetLoadedLevel", {"_name"}, true},
        {"OpenURL", {"url"}, false},
        {"Quit", {}, false},
        {"RunInBackground", {"state"}, false},
        {"GetTimeInfo", {"timeInfo", "store"}, true},
        {"SetTimeScale", {"timeScale"}, false},
        {"SetCaptureFramerate", {"framerate"}, false},
        {"GetButton", {"buttonName", "store"}, false},
        {"GetButtonDown", {"buttonName", "store"}, false},
        {"GetButtonUp", {"buttonName", "store"}, false},
        {"GetKey", {"keyName", "store"}, false},
        {"GetKeyDown", {"keyName", "store"}, false},
        {"GetKeyUp", {"keyName", "store"}, false},
        {"GetAxis", {"axisName", "store"}, false},
        {"GetAxisRaw", {"axisName", "store"}, false},
        {"GetMouseButton", {"button", "store"}, false},
        {"GetMouseButtonDown", {"button", "store"}, false},
        {"GetMouseButtonUp", {"button", "store"}, false},
        {"GetMousePosition",
         {"mask", "screenPosition", "screenX", "screenY", "worldPosition", "worldX", "worldY", "worldZ", "hitObject"},
         false},
        {"GetTouch", {"fingerId", "position", "deltaPosition", "deltaTime", "tapCount"}, true},
        {"GetTouchCount", {"store"}, true},
        {"GetAcceleration", {"store"}, true},
        {"ResetInputAxes", {}, false},
        {"Log", {"message"}, true},
        {"DrawLine", {"start", "end", "color"}, true},
        {"DrawRay", {"start", "direction", "color", "duration", "depthTest"}, true},
        {"Break", {}, false},
        {"ClearDeveloperConsole", {}, false},
        {"Beep", {}, false},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("StateMachine.Action.") + c.name;
        // Puts the full class name into every failure message of this round, so the checks below
        // need not repeat it.
        SCOPED_TRACE(name);
        const rttr::type type = rttr::type::get_by_name(name);
        // An unknown name ends the whole test, so the rows after it are not reached.
        ASSERT_TRUE(type.is_valid());
        EXPECT_TRUE(type.is_derived_from<StateAction>());
        for (const char* field : c.fields)
            EXPECT_TRUE(type.get_property(field).is_valid()) << field;
        // Comparing the two flags catches a surplus everyFrame as well as a missing one.
        // GetButton, for example, must not offer it, while GetTouch must.
        EXPECT_EQ(type.get_property("everyFrame").is_valid(), c.everyFrame);
        EXPECT_TRUE(type.get_property("enabled").is_valid()); // inherited from the action base
    }
}

TEST_F(ControlRegistrationTest, PlainFieldsReadFromContentWithEnumsByName)
{
    const Engine::Reflection::JsonReadContext context;
    // The same object is used again in the loop further down, which relies on each read replacing
    // the value before it.
    auto* time = Make<GetTimeInfo>();
    EXPECT_TRUE(Engine::Reflection::ReadFields(
        *time, nlohmann::json::parse(R"({"timeInfo": "timeSinceLevelLoaded", "everyFrame": true})"), context));
    EXPECT_EQ(time->timeInfo, GetTimeInfo::TimeInfo::timeSinceLevelLoaded);
    EXPECT_TRUE(time->everyFrame);

    auto* send = Make<SendEvent>();
    // The JSON holds the enumerator's name, not its number, so reordering the enum would leave
    // such content intact.
    EXPECT_TRUE(Engine::Reflection::ReadFields(*send, nlohmann::json::parse(R"({"parameterType": "Int"})"), context));
    EXPECT_EQ(send->parameterType, MessageParameterType::Int);

    // These nine names and timeSinceLevelLoaded above are tried one by one, because a misspelled
    // enumerator would show nowhere else in this test.
    const std::pair<const char*, GetTimeInfo::TimeInfo> values[] = {
        {"deltaTime", GetTimeInfo::TimeInfo::deltaTime},       {"fixedDeltaTime", GetTimeInfo::TimeInfo::fixedDeltaTime},
        {"fixedTime", GetTimeInfo::TimeInfo::fixedTime},       {"realtimeSinceStartup", GetTimeInfo::TimeInfo::realtimeSinceStartup},
        {"smoothDeltaTime", GetTimeInfo::TimeInfo::smoothDeltaTime}, {"timeScale", GetTimeInfo::TimeInfo::timeScale},
        {"unscaledDeltaTime", GetTimeInfo::TimeInfo::unscaledDeltaTime}, {"time", GetTimeInfo::TimeInfo::time},
        {"unscaledTime", GetTimeInfo::TimeInfo::unscaledTime},
    };
    for (const auto& [text, value] : values) {
        EXPECT_TRUE(Engine::Reflection::ReadFields(*time, nlohmann::json{{"timeInfo", text}}, context)) << text;
        // Neighbouring rows hold different values, so a read that left the field alone would be
        // noticed: the first row has to turn timeSinceLevelLoaded into deltaTime.
        EXPECT_EQ(time->timeInfo, value) << text;
    }

    // The runner chosen at run time is no authored data.
    const rttr::property behaviour = rttr::type::get_by_name("StateMachine.Action.SetState").get_property("behaviour");
    // The property has to be registered for the next check to mean something; otherwise its
    // absence from the output would prove nothing.
    ASSERT_TRUE(behaviour.is_valid());
    // Registered but not written: a saved graph must not carry the runner that an earlier entry
    // picked, since that choice is made again on entry.
    EXPECT_FALSE(Engine::Reflection::WriteFields(*Make<SetState>()).contains("behaviour"));
}

} // namespace
