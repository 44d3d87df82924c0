/*
 * Adds asset checks for gesture conditions during static initialization: one registered for the
 * abstract base, about places no state enters, and one for the direction flags of a swipe.
 */
#include "visualsm/conditions/gesture/abstract_gesture_condition.h"
#include "visualsm/conditions/gesture/swipe_gesture.h"
#include "visualsm/conditions/subscription_check.h"

#include <string>

namespace Qor::StateMachine::Conditions::Gesture {
namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;

void CheckSwipeDirection(const ConditionPlace& place, SerializedCondition& condition, std::vector<Report>& reports)
{
    // The cast relies on this check being registered for `SwipeGesture` alone.
    const auto flags = static_cast<SwipeGesture&>(condition).swipeDirection;
    const std::string field = place.field + ".swipeDirection";
    // Unknown bits are tested first and end the check: 9 is Left 1 plus an unnamed 8, so it is
    // reported as an error with 8 in brackets.
    if (const int unknown = Engine::Gestures::UnknownDirectionBits(flags); unknown != 0) {
        reports.push_back({place.file, field, MessageSeverity::Error,
                           std::to_string(static_cast<int>(flags)) + " has bits (" + std::to_string(unknown) +
                               ") that name no direction; the directions are Left 1, Right 2, Up 4 and Down 16"});
    } else if (flags == Engine::Gestures::SwipeDirection::None) {
        reports.push_back({place.file, field, MessageSeverity::Warning,
                           "no direction is set, so the swipe never holds"});
    }
}

// Initializing this constant is what makes the registrations run; its value carries no
// information.
const bool linked = [] {
    SetConditionCheck(rttr::type::get<AbstractGestureCondition>(), WarnWhereNoStateEnters());
    SetConditionCheck(rttr::type::get<SwipeGesture>(), CheckSwipeDirection);
    return true;
}();

} // namespace
} // namespace Qor::StateMachine::Conditions::Gesture
