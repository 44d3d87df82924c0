/*
 * Makes a weighted pick in one pass over the table.
 */
#include "behaviour/actions/cat_action_pick.h"

namespace StateMachine::Action {

std::optional<Mewsly::CatActionType> PickCatAction(const std::vector<WeightedCatAction>& table, float r)
{
    float sum = 0.0f;
    for (const WeightedCatAction& entry : table) {
        sum += entry.weight;
        // With weights 0.2 and 0.3, r = 0.4 takes the second entry; an entry of weight 0 is never
        // taken.
        if (r < sum)
            return entry.action;
    }
    return std::nullopt;
}

} // namespace StateMachine::Action
