/*
 * Places box colliders in a scene and checks the conditions that query physics: a sphere check, a
 * line cast, a ray cast and a line of sight. Each condition gets its inputs as parameters and is
 * asked through Validate(), without a state machine. Line of sight also has a check at entry,
 * OnEnter(), which switches the condition off when an object is missing. The last test needs no
 * scene: it looks the condition classes and their fields up by their registered names.
 */
#include "condition_fixture.h"

#include "behaviour/conditions/condition_inputs.h"
#include "behaviour/conditions/physics_conditions.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Condition;
using StateMachine::BoolParameter;
using StateMachine::FloatParameter;
using StateMachine::ObjectParameter;
using StateMachine::Vector3Parameter;
using Engine::LogType;
using Engine::Physics;
using Engine::SceneObject;
using Engine::Vector3;

class PhysicsConditionTest : public ConditionTest {
protected:
    // The name matters only for the missing-object warning, which quotes parameterName.
    static Engine::Handle<ObjectParameter> Holding(Engine::Object* object, const std::string& name)
    {
        auto parameter = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(object));
        parameter->parameterName = name;
        return parameter;
    }
    static SceneObject* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3::one,
                            SceneObject* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create(name);
        // The parent is set before the position, and callers pass positions in the scene: the Tail
        // box below is given a point between looker and target, not an offset from its parent.
        if (parent)
            object->SetParent(parent);
        object->transform()->SetPosition(position);
        // The size is that of the whole box, so the default reaches half a unit from the position
        // on each side.
        object->AddComponent<Engine::BoxCollider>()->size = size;
        return object;
    }
};

// --- Probes -------------------------------------------------------------------------------

TEST_F(PhysicsConditionTest, ProbesAnswerEqualsWhenTheyMeetAColliderOnTheirLayers)
{
    // The near face of the box lies at z = 4.5. The sphere reaches from 3.6 to 4.6 and the ray
    // ends at 4.6, both just past that face, while the line ends at the centre of the box.
    SceneObject* box = Box("Box", {0, 0, 5});
    box->SetLayer(8);
    auto* sphere = Make<CheckSphere>();
    sphere->position = Constant<Vector3Parameter>(Vector3(0, 0, 3.6f));
    sphere->radius = Constant<FloatParameter>(1.0f);
    auto* line = Make<Linecast>();
    line->start = Constant<Vector3Parameter>(Vector3::zero);
    line->end = Constant<Vector3Parameter>(Vector3(0, 0, 5));
    auto* ray = Make<Raycast>();
    ray->origin = Constant<Vector3Parameter>(Vector3::zero);
    ray->direction = Constant<Vector3Parameter>(Vector3(0, 0, 1));
    ray->distance = Constant<FloatParameter>(4.6f);
    // Held by their base class, so that the same loops can ask all three.
    StateMachine::Condition::StateCondition* probes[] = {sphere, line, ray};
    const auto setMask = [&](int mask) { sphere->layerMask = line->layerMask = ray->layerMask = mask; };

    // A probe answers whether its finding matches `equals`: a hit gives `equals` itself, a miss
    // gives the opposite.
    for (const bool equals : {true, false}) {
        sphere->equals = line->equals = ray->equals = Constant<BoolParameter>(equals);
        // Layer masks hold one bit per layer, so 1 << 8 selects just the box's layer.
        setMask(1 << 8);
        for (auto* probe : probes)
            EXPECT_EQ(probe->Validate(), equals) << ConditionTypeName(*probe) << " hits, equals " << equals;
        // The inverted mask selects every layer except 8. Nothing has moved, so the changed answer
        // comes from the mask alone.
        setMask(~(1 << 8));
        for (auto* probe : probes)
            EXPECT_EQ(probe->Validate(), !equals) << ConditionTypeName(*probe) << " masked, equals " << equals;
    }

    // Out of reach: the sphere too far, the segment and the ray too short.
    setMask(Physics::AllLayers);
    // The loop ended with equals false, under which a miss would answer true; it must be true
    // again for the misses below to read as false.
    sphere->equals = line->equals = ray->equals = Constant<BoolParameter>(true);
    // Each probe now stops at z = 4.4, a tenth short of the face at 4.5: the sphere by 3.4 + 1,
    // the line by its end and the ray by its length.
    sphere->position->value = Vector3(0, 0, 3.4f);
    line->end->value = Vector3(0, 0, 4.4f);
    ray->distance->value = 4.4f;
    for (auto* probe : probes)
        EXPECT_FALSE(probe->Validate()) << ConditionTypeName(*probe);
}

// --- Line of sight ------------------------------------------------------------------------

struct SightCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    float degreesOff;  // of the target from the looker's forward direction, at distance 6
    bool wall;         // a box half-way between the two
    bool childInFront; // a child collider of the target, between it and the looker
    // Shifts the line of sight; (0, 2, 0) lifts it over the wall.
    Vector3 offset;
    bool equals;
    bool expected;
};

// Joins the box helpers with one SightCase per test, read through GetParam().
class LineOfSightTest : public PhysicsConditionTest, public testing::WithParamInterface<SightCase> {};

TEST_P(LineOfSightTest, SeesTheTargetOnlyInsideTheConeWithTheTargetHitFirst)
{
    const SightCase& c = GetParam();
    SceneObject* looker = SceneObject::Create("Cat");
    const float radians = c.degreesOff * Engine::Mathf::Deg2Rad;
    // The looker stays at the origin and looks along z. At 0 degrees the target stands at (0, 0,
    // 6), at 45 degrees at about (4.24, 0, 4.24), and at 180 degrees behind the looker at (0, 0,
    // -6).
    const Vector3 at(6.0f * std::sin(radians), 0, 6.0f * std::cos(radians));
    // Tall, so that an offset segment still ends inside it.
    SceneObject* target = Box("Mouse", at, {1, 6, 1});
    // Straight ahead the wall is centred at (0, 0, 3) with its top at y = 0.5. A line raised by 2
    // passes over it and still meets the target, which reaches up to y = 3.
    if (c.wall)
        Box("Wall", at * 0.5f);
    // The Tail stands 4 units from the looker, in front of the target at 6. It is hit first, and a
    // child's collider doesn't count as the target, so the view is blocked.
    if (c.childInFront)
        Box("Tail", at * (4.0f / 6.0f), Vector3::one, target);

    auto* sight = Make<LineOfSight>();
    sight->sceneObject = Holding(looker, "Looker");
    sight->target = Holding(target, "Target");
    // The angle is the full width of the cone, 45 degrees to each side. The edge is outside: 44
    // degrees is seen, 45 is not.
    sight->angle = Constant<FloatParameter>(90.0f);
    sight->layerMask = Physics::AllLayers;
    sight->offset = Constant<Vector3Parameter>(c.offset);
    sight->equals = Constant<BoolParameter>(c.equals);
    // Entry comes first, as in a running machine. Both objects are present, so the condition has
    // to stay enabled.
    sight->OnEnter();
    EXPECT_TRUE(sight->enabled);
    EXPECT_EQ(sight->Validate(), c.expected);
}

// In each row the expected value is whether "target seen" equals `equals`. The paired rows differ
// only in `equals` and so have opposite answers.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineOfSightTest,
    testing::Values(SightCase{"ClearAt44Degrees", 44.0f, false, false, Vector3::zero, true, true},
                    SightCase{"NotAt45Degrees", 45.0f, false, false, Vector3::zero, true, false},
                    SightCase{"NotAt45DegreesAnswersEqualsFalse", 45.0f, false, false, Vector3::zero, false, true},
                    SightCase{"ClearAheadAnswersEqualsFalse", 0.0f, false, false, Vector3::zero, false, false},
                    SightCase{"BehindAWall", 0.0f, true, false, Vector3::zero, true, false},
                    SightCase{"BehindAWallAnswersEqualsFalse", 0.0f, true, false, Vector3::zero, false, true},
                    SightCase{"AChildOfTheTargetHitFirst", 10.0f, false, true, Vector3::zero, true, false},
                    SightCase{"OverALowWallWithAnOffset", 0.0f, true, false, Vector3(0, 2, 0), true, true},
                    SightCase{"BehindTheLooker", 180.0f, false, false, Vector3::zero, true, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PhysicsConditionTest, LineOfSightWithoutAColliderOnTheTargetSeesNothing)
{
    SceneObject* looker = SceneObject::Create("Cat");
    SceneObject* target = SceneObject::Create("Ghost");
    // Straight ahead and well inside the cone, so only the lack of a collider can make the answer
    // false.
    target->transform()->SetPosition({0, 0, 6});
    auto* sight = Make<LineOfSight>();
    sight->sceneObject = Holding(looker, "Looker");
    sight->target = Holding(target, "Target");
    sight->angle = Constant<FloatParameter>(90.0f);
    sight->layerMask = Physics::AllLayers;
    sight->equals = Constant<BoolParameter>(true);
    EXPECT_FALSE(sight->Validate()); // no hit at all
}

TEST_F(PhysicsConditionTest, LineOfSightChecksTheLookerThenTheTargetAtEntry)
{
    SceneObject* cat = SceneObject::Create("Cat");
    struct Case {
        Engine::Object* looker;
        Engine::Object* target;
        const char* named;
    };
    // In the first case both objects are missing, yet only the looker is named: the check stops at
    // the first one it misses. The target is reported only once a looker is given.
    const Case cases[] = {{nullptr, nullptr, "Looker"}, {cat, nullptr, "Target"}};
    for (const Case& c : cases) {
        // Without this the warning of the first case would be counted in the second, where exactly
        // one is expected.
        log_.Clear();
        auto* sight = Make<LineOfSight>();
        sight->sceneObject = Holding(c.looker, "Looker");
        sight->target = Holding(c.target, "Target");
        sight->OnEnter();
        EXPECT_FALSE(sight->enabled) << c.named;
        EXPECT_EQ(log_.Count(LogType::Warning), 1) << c.named;
        // The message is built from the parameterName given to Holding and the registered name of
        // the condition class, so renaming the class in its registration changes this text too.
        EXPECT_TRUE(log_.Contains(LogType::Warning, std::string("SceneObject paramter ") + c.named +
                                                         " in condition StateMachine.Condition.LineOfSight is "
                                                         "null. Condition disabled!"))
            << c.named;
    }
}

} // namespace

namespace {

// These strings are the registered names, not the C++ ones. Changing one in a registration fails
// here even though everything still compiles.
TEST(PhysicsConditionRegistrationTest, GraphFilesNameEveryConditionAndItsFields)
{
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"StateMachine.Condition.CheckSphere", {"position", "radius", "layerMask", "equals"}},
        {"StateMachine.Condition.Linecast", {"start", "end", "layerMask", "equals"}},
        {"StateMachine.Condition.Raycast", {"origin", "direction", "distance", "layerMask", "equals"}},
        {"StateMachine.Condition.LineOfSight", {"sceneObject", "target", "angle", "layerMask", "offset", "equals"}},
    };
    for (const auto& [name, fields] : cases) {
        const rttr::type type = rttr::type::get_by_name(name);
        // An assertion that ends the test, since looking up fields makes no sense on a type that
        // wasn't found. The field checks below carry on, so that all missing fields of a type show
        // up in one run.
        ASSERT_TRUE(type.is_valid() && type.is_derived_from<StateMachine::Condition::StateCondition>()) << name;
        for (const char* field : fields)
            EXPECT_TRUE(type.get_property(field).is_valid()) << name << "." << field;
    }
}

} // namespace
