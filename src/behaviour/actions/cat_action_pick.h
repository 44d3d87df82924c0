#pragma once

#include "game/world/cat_action_type.h"

#include <optional>
#include <vector>

namespace StateMachine::Action {

// One entry of a table of cat actions to pick from by weight.
struct WeightedCatAction {
    Mewsly::CatActionType action = Mewsly::CatActionType::None;
    float weight = 0.0f;
};

// The entry that `r` (from [0, 1]) falls on: the first whose running sum of weights, from
// the table's start, is above r. The weights are not scaled to their total, so a total
// of 1 or less leaves room for no pick (none).
std::optional<Mewsly::CatActionType> PickCatAction(const std::vector<WeightedCatAction>& table, float r);

} // namespace StateMachine::Action
