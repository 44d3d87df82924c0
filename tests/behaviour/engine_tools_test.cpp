/*
 * Checks the EngineTools helpers for curves, lists, strings, type lookup, parameter kinds, object
 * search and message broadcast, and the member and class listings of ReflectionUtility. The curve,
 * string, lookup and reflection cases run without a scene; search and broadcast share one fixture
 * test, because they need live scene objects and the captured log. For the broadcast, a small
 * script component registered with RTTR records what reaches it. Several tests are tables walked
 * by one loop, so a new case is usually a new row.
 */
#include "behaviour/engine_tools.h"

#include "behaviour/color_parameter.h"
#include "behaviour/default_reference.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/reflection_utility.h"
#include "behaviour/state_machine_behaviour.h"
#include "behaviour/string_parameter.h"
#include "behaviour/system_object_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/reflection/registration.h"
#include "engine/ui/rect_transform.h"
#include "game/world/cat_action_type.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace BehaviourTests {

// Counts the messages its object receives.
class MessageReceiver : public Engine::ScriptComponent {
    // Overrides RTTR's virtual type query, so a receiver reached through a base pointer still
    // reports this class, under which the two methods below are registered.
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    // One broadcast argument arrives here as the plain value. Two arguments arrive at HearAll as a
    // single list, of which only the length is kept.
    void Hear(float value) { heard.push_back(value); }
    void HearAll(const std::vector<rttr::variant>& values) { lists.push_back(values.size()); }

    // Gets one entry per delivery, so comparing the whole vector checks the number of calls as
    // well as the argument.
    std::vector<float> heard;
    std::vector<std::size_t> lists;
};

} // namespace BehaviourTests

// The broadcast finds its target by string, so these registered names must stay equal to the ones
// the test passes to SendComponentMessage.
RTTR_REGISTRATION
{
    using BehaviourTests::MessageReceiver;
    Engine::Reflection::Class<MessageReceiver>("BehaviourTests.MessageReceiver")
        .Method("Hear", &MessageReceiver::Hear)
        .Method("HearAll", &MessageReceiver::HearAll);
}

namespace {

using Engine::Vector3;
using StateMachine::EngineTools;

// The call edits the list it is given: with the ends included, a, b becomes a, a, b, b. A caller
// that still needs the original points must pass a copy.
TEST(EngineToolsTest, CatmullRomSamplesAndDoublesTheEndsInTheCallersList)
{
    const Vector3 a(0, 0, 0), b(4, 0, 0);
    std::vector<Vector3> points{a, b};
    std::vector<Vector3> output;
    // Four points make 4 - 3 = 1 segment. Four samples per segment fall at t = 0, 0.25, 0.5 and
    // 0.75, and the closing point b brings the output to five.
    ASSERT_TRUE(EngineTools::CatmullRom(points, output, 4, true));
    EXPECT_EQ(points, (std::vector<Vector3>{a, a, b, b}));
    // Doubled ends make the segment from A to B the one sampled: a quarter step apart.
    EXPECT_EQ(output, (std::vector<Vector3>{a, EngineTools::PointOnCurve(a, a, b, b, 0.25f),
                                            EngineTools::PointOnCurve(a, a, b, b, 0.5f),
                                            EngineTools::PointOnCurve(a, a, b, b, 0.75f), b}));
    // Looks at the inner samples only; the first and last are the control points themselves. They
    // must move strictly from a towards b without overshooting, and stay on the x axis.
    for (std::size_t i = 1; i + 1 < output.size(); ++i) {
        EXPECT_GT(output[i].x, output[i - 1].x);
        EXPECT_LT(output[i].x, b.x);
        EXPECT_EQ(output[i].y, 0.0f);
    }

    struct Case {
        const char* name;
        std::vector<Vector3> points;
        int samples;
        bool includeEndPoints;
        bool succeeds;
        // Segments times samples plus the closing point. Four points have 1 segment, so 3 samples
        // give 1 * 3 + 1 = 4; doubling the ends makes six points and 3 segments, so 2 samples give
        // 3 * 2 + 1 = 7.
        std::size_t outputSize;
    };
    const std::vector<Vector3> four{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}};
    const Case cases[] = {
        {"three points without the ends", {four.begin(), four.begin() + 3}, 4, false, false, 0},
        {"one point with the ends", {a}, 4, true, false, 0},
        {"four points, one segment", four, 3, false, true, 4},
        {"four points with the ends, three segments", four, 2, true, true, 7},
        {"no samples: the last point alone", four, 0, false, true, 1},
    };
    for (const Case& c : cases) {
        // Each row works on a copy, because a successful call with the ends included lengthens the
        // list and c.points is compared with it afterwards.
        std::vector<Vector3> input = c.points;
        std::vector<Vector3> sampled{a}; // emptied when it fails
        EXPECT_EQ(EngineTools::CatmullRom(input, sampled, c.samples, c.includeEndPoints), c.succeeds) << c.name;
        EXPECT_EQ(sampled.size(), c.outputSize) << c.name;
        if (c.succeeds) {
            // The curve ends at the second to last control point, as the last one only shapes it.
            // Without doubling that is index 2 of 4; with doubling it is index 4 of 6, which is
            // the original last point.
            EXPECT_EQ(sampled.back(), input[input.size() - 2]) << c.name;
        } else {
            // A refused call must leave the list as it was, so the single point is not doubled
            // before the length is found too short.
            EXPECT_EQ(input, c.points) << c.name;
        }
    }
}

TEST(EngineToolsTest, PointOnCurveInvertListAndUppercaseFirst)
{
    // The outer points p0 and p3 only steer the curve. They lie off the line through p1 and p2, so
    // any weight left on them at t = 0 or t = 1 would show as a wrong end point.
    const Vector3 p0(-1, 2, 0), p1(0, 0, 0), p2(1, 1, 1), p3(5, 0, 2);
    EXPECT_EQ(EngineTools::PointOnCurve(p0, p1, p2, p3, 0.0f), p1);
    EXPECT_EQ(EngineTools::PointOnCurve(p0, p1, p2, p3, 1.0f), p2);

    std::vector<Vector3> points{p0, p1, p2};
    EngineTools::InvertList(points);
    EXPECT_EQ(points, (std::vector<Vector3>{p2, p1, p0}));

    EXPECT_EQ(EngineTools::UppercaseFirst(""), "");
    EXPECT_EQ(EngineTools::UppercaseFirst("moveSpeed"), "MoveSpeed");
    // In UTF-8 this letter takes two bytes, C3 A9, and its capital is C3 89, so uppercasing the
    // first char by ASCII rules would leave it unchanged.
    EXPECT_EQ(EngineTools::UppercaseFirst("\u00e9lan"), "\u00c9lan");
    EXPECT_EQ(EngineTools::UppercaseFirst("_x"), "_x");
}

TEST(EngineToolsTest, GetTypeAsksTheRegistryOnly)
{
    // A bare name is also tried under "Engine.", which is why "Transform" resolves; the
    // StateMachine classes get no such help. The last three rows are misses, answered with a type
    // value rather than an exception, so they are compared like the hits.
    const std::pair<const char*, rttr::type> cases[] = {
        {"StateMachine.FloatParameter", rttr::type::get<StateMachine::FloatParameter>()},
        {"Transform", rttr::type::get<Engine::Transform>()}, // under "Engine."
        {"Engine.SceneObject", rttr::type::get<Engine::SceneObject>()},
        {"StateMachine.DefaultReference", rttr::type::get<StateMachine::DefaultReference>()},
        {"FloatParameter", rttr::type::get_by_name("")}, // full names only
        {"int", rttr::type::get_by_name("")},            // known to RTTR, not registered
        {"", rttr::type::get_by_name("")},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(EngineTools::GetType(name), type) << name;
}

TEST(EngineToolsTest, ParameterKindsOfValueTypes)
{
    using namespace StateMachine;
    // Pointers and handles to engine objects share one kind, whatever the class they point to.
    // Types without a kind of their own, here bool, an enum and double, fall back to the system
    // object kind; a double is not narrowed to the float kind.
    const std::pair<rttr::type, rttr::type> cases[] = {
        {rttr::type::get<float>(), rttr::type::get<FloatParameter>()},
        {rttr::type::get<std::int32_t>(), rttr::type::get<IntParameter>()},
        {rttr::type::get<std::string>(), rttr::type::get<StringParameter>()},
        {rttr::type::get<Engine::Vector2>(), rttr::type::get<Vector2Parameter>()},
        {rttr::type::get<Engine::Vector3>(), rttr::type::get<Vector3Parameter>()},
        {rttr::type::get<Engine::Object*>(), rttr::type::get<ObjectParameter>()},
        {rttr::type::get<Engine::SceneObject*>(), rttr::type::get<ObjectParameter>()},
        {rttr::type::get<Engine::Handle<Engine::Transform>>(), rttr::type::get<ObjectParameter>()},
        {rttr::type::get<Engine::Color>(), rttr::type::get<ColorParameter>()},
        {rttr::type::get<bool>(), rttr::type::get<SystemObjectParameter>()},
        {rttr::type::get<Mewsly::CatActionType>(), rttr::type::get<SystemObjectParameter>()},
        {rttr::type::get<double>(), rttr::type::get<SystemObjectParameter>()},
    };
    for (const auto& [value, kind] : cases)
        EXPECT_EQ(EngineTools::GetParameterType(value), kind) << value.get_name();
}

class EngineToolsSceneTest : public TestSupport::EngineTest {};

TEST_F(EngineToolsSceneTest, FindAllAndComponentMessages)
{
    Engine::SceneObject* cat = Engine::SceneObject::Create("Cat");
    cat->AddComponent<StateMachine::StateMachineBehaviour>();
    cat->AddComponent<StateMachine::StateMachineBehaviour>();
    Engine::SceneObject* asleep = Engine::SceneObject::Create("Asleep");
    asleep->AddComponent<StateMachine::StateMachineBehaviour>();
    asleep->SetActive(false);
    Engine::SceneObject* hidden = Engine::SceneObject::Create("Hidden");
    hidden->SetActive(false);
    // Both this object and Asleep are inactive; the hide flag is what keeps this one out of the
    // results even when inactive objects are asked for.
    hidden->SetHideFlags(Engine::HideInHierarchy);
    auto* asset = Engine::DataAsset::Create<StateMachine::FloatParameter>();

    auto names = [](const std::vector<Engine::SceneObject*>& objects) {
        std::vector<std::string> list;
        for (auto* object : objects)
            list.push_back(object->name());
        // Sorted so that the comparison does not depend on the order in which the search returns
        // objects.
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(names(EngineTools::FindAll<Engine::SceneObject>(false)), (std::vector<std::string>{"Cat"}));
    EXPECT_EQ(names(EngineTools::FindAll<Engine::SceneObject>(true)), (std::vector<std::string>{"Asleep", "Cat"}));
    EXPECT_TRUE(EngineTools::FindAll<StateMachine::FloatParameter>(false).empty()); // assets only with inactive
    EXPECT_EQ(EngineTools::FindAll<StateMachine::FloatParameter>(true), std::vector<StateMachine::FloatParameter*>{asset});
    // Both behaviours on Cat count separately, while the third one is left out because its object
    // is inactive.
    EXPECT_EQ(EngineTools::FindAll<StateMachine::StateMachineBehaviour>(false).size(), 2u);

    // Once per script component: the receiver's object has three of them.
    auto* receiver = cat->AddComponent<BehaviourTests::MessageReceiver>();
    // Sits on an inactive object, so neither broadcast may reach it.
    auto* sleeper = asleep->AddComponent<BehaviourTests::MessageReceiver>();
    EngineTools::SendComponentMessage("Hear", {rttr::variant(2.5f)});
    EXPECT_EQ(receiver->heard, (std::vector<float>{2.5f, 2.5f, 2.5f}));
    EngineTools::SendComponentMessage("HearAll", {rttr::variant(1.0f), rttr::variant(2)});
    EXPECT_EQ(receiver->lists, (std::vector<std::size_t>{2, 2, 2}));
    // A name that no component has a method for is passed over quietly; the error count at the end
    // covers this call too.
    EngineTools::SendComponentMessage("Nobody", {});
    EXPECT_TRUE(sleeper->heard.empty());
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
}

TEST(ReflectionUtilityTest, MemberNamesAndComponentClasses)
{
    using StateMachine::ReflectionUtility;
    const rttr::type rect = rttr::type::get<Engine::RectTransform>();
    // The rect transform's members are properties (their setters keep the layout in step).
    const auto properties = ReflectionUtility::GetPropertyNames(rect, false, true, rect);
    // The whole vector is compared, so the order of the names is part of the expectation.
    EXPECT_EQ(properties, (std::vector<std::string>{"anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot"}));
    EXPECT_TRUE(ReflectionUtility::GetFieldNames(rect, false, rect).empty());
    EXPECT_TRUE(ReflectionUtility::GetProperty(rect, "pivot").has_value());
    EXPECT_FALSE(ReflectionUtility::GetField(rect, "pivot").has_value());

    const rttr::type parameter = rttr::type::get<StateMachine::FloatParameter>();
    // The third argument is the switch under test: false lists read-only properties as well, true
    // keeps only those that can be written.
    const auto all = ReflectionUtility::GetPropertyNames(parameter, false, false, parameter);
    const auto writable = ReflectionUtility::GetPropertyNames(parameter, false, true, parameter);
    EXPECT_NE(std::find(all.begin(), all.end(), "Value"), all.end());
    EXPECT_EQ(std::find(writable.begin(), writable.end(), "Value"), writable.end()); // read-only
    EXPECT_NE(std::find(writable.begin(), writable.end(), "Name"), writable.end());
    const auto both = ReflectionUtility::GetPropertyAndFieldNames(parameter, false, false, parameter);
    // The combined list is the properties followed by the fields, joined without dropping any, so
    // its size is the sum of the two.
    EXPECT_EQ(both.front(), all.front());
    EXPECT_EQ(both.size(), all.size() + ReflectionUtility::GetFieldNames(parameter, false, parameter).size());

    const auto methods = ReflectionUtility::GetMethodNames(rttr::type::get<StateMachine::StateMachineBehaviour>());
    EXPECT_NE(std::find(methods.begin(), methods.end(), "SetDefaultState"), methods.end());
    EXPECT_EQ(std::find(methods.begin(), methods.end(), "DisableStateMachine"), methods.end()); // takes a flag

    const auto components = ReflectionUtility::GetAllComponentNames();
    auto has = [&](const char* name) { return std::find(components.begin(), components.end(), name) != components.end(); };
    EXPECT_TRUE(has("Engine.Transform"));
    EXPECT_TRUE(has("StateMachine.StateMachineBehaviour"));
    EXPECT_FALSE(has("Engine.Component"));
    EXPECT_FALSE(has("Engine.SceneObject"));
    // The relation is strict: a class does not count as its own subclass.
    EXPECT_FALSE(ReflectionUtility::IsSubclassOf(rect, rect));
    EXPECT_TRUE(ReflectionUtility::IsSubclassOf(rect, rttr::type::get<Engine::Transform>()));
}

} // namespace
