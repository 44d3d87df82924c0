/*
 * Checks a condition that compares two cat action types. It holds exactly when "the two are the
 * same" has the same truth value as `equals`, and the four rows go through the combinations: Sit
 * against Eat with `equals` false holds, because they differ and a difference was asked for.
 */
#include "behaviour/conditions/cat_conditions.h"

#include "behaviour/cat_action_type_parameter.h"
#include "engine/core/asset.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

using Mewsly::CatActionType;
using StateMachine::CatActionTypeParameter;
using StateMachine::Condition::CatActionEquals;

class CatActionEqualsTest : public TestSupport::EngineTest {};

TEST_F(CatActionEqualsTest, EqualsChoosesBetweenSameAndDifferent)
{
    struct Case {
        CatActionType parameter;
        CatActionType value;
        bool equals;
        bool holds;
    };
    const Case cases[] = {
        {CatActionType::Sit, CatActionType::Sit, true, true},
        {CatActionType::Sit, CatActionType::Sit, false, false},
        {CatActionType::Sit, CatActionType::Eat, true, false},
        {CatActionType::Sit, CatActionType::Eat, false, true},
    };
    for (const Case& c : cases) {
        // Each row gets a new condition, so nothing carries over between rows. Validate is asked
        // without OnEnter, as the answer needs nothing but the two parameters and the flag.
        auto* condition = Engine::DataAsset::Create<CatActionEquals>();
        condition->parameter = Engine::DataAsset::Create<CatActionTypeParameter>();
        condition->parameter->value = c.parameter;
        condition->value = Engine::DataAsset::Create<CatActionTypeParameter>();
        condition->value->value = c.value;
        condition->equals = c.equals;
        EXPECT_EQ(condition->Validate(), c.holds) << static_cast<int>(c.value) << " equals " << c.equals;
    }
}

} // namespace
