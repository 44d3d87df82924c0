/*
 * Guards the names and numbers that graph files depend on. Classes are looked up by their full
 * name and created from the type found, then enumeration fields are read from JSON, once by name
 * and once by number. A renamed class or a shifted enumerator shows up here as a failure.
 */
#include "condition_fixture.h"

#include "behaviour/conditions/input_conditions.h"
#include "behaviour/conditions/parameter_conditions.h"
#include "engine/reflection/json_fields.h"
#include "engine/reflection/registry.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Condition;

using AuthoredConditionTest = ConditionTest;

// Graph files name conditions by their full class names and write comparers and key codes
// by name or number.
TEST_F(AuthoredConditionTest, ClassesAndEnumerationsReadByName)
{
    for (const char* name : {"StateMachine.Condition.CompareFloat", "StateMachine.Condition.IsStringEndWith",
                             "StateMachine.Condition.Distance", "StateMachine.Condition.GetAnyKeyDown",
                             "StateMachine.Condition.CanStreamedLevelBeLoaded", "StateMachine.Condition.ExitTime"}) {
        const Engine::Reflection::ClassInfo* info = Engine::Reflection::FindClassByName(name);
        // ASSERT stops the test here, because the next line reads through the pointer.
        ASSERT_NE(info, nullptr) << name;
        // The object is created from its runtime type alone, so the cast is what proves that the
        // class is a condition.
        auto* condition = dynamic_cast<StateCondition*>(Engine::DataAsset::Create(info->type));
        ASSERT_NE(condition, nullptr) << name;
        // A new condition starts enabled; it is OnEnter that may switch it off later.
        EXPECT_TRUE(condition->enabled) << name;
    }

    auto* compare = Make<CompareFloat>();
    auto* key = Make<GetKeyDown>();
    const Engine::Reflection::JsonReadContext context;
    EXPECT_TRUE(Engine::Reflection::ReadFields(*compare, nlohmann::json{{"comparer", "GreaterOrEqual"}}, context));
    EXPECT_EQ(compare->comparer, FloatComparer::GreaterOrEqual);
    // The same field is read again, so the number has to replace the value left by the name. 3
    // must go on meaning NotEqual, or graphs that store numbers would change their behaviour.
    EXPECT_TRUE(Engine::Reflection::ReadFields(*compare, nlohmann::json{{"comparer", 3}}, context));
    EXPECT_EQ(compare->comparer, FloatComparer::NotEqual);
    EXPECT_TRUE(Engine::Reflection::ReadFields(*key, nlohmann::json{{"keyCode", "Space"}}, context));
    EXPECT_EQ(key->keyCode, Engine::KeyCode::Space);
    EXPECT_TRUE(Engine::Reflection::ReadFields(*key, nlohmann::json{{"keyCode", 97}}, context));
    EXPECT_EQ(key->keyCode, Engine::KeyCode::A);
    // Names and numbers are both accepted forms, so reading either must leave no warning.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

} // namespace
