/*
 * Makes the gesture conditions and their settings known to reflection under fixed dotted names.
 */
#include "visualsm/conditions/gesture/swipe_gesture.h"
#include "visualsm/conditions/gesture/tap_gesture.h"

#include "engine/reflection/registration.h"

// The latch is registered on the base as `NonSerialized`, so it is visible to reflection but kept
// out of stored data. The recognizer pointer is not registered, because it is rebuilt at state
// entry from the fields listed here.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    namespace G = Qor::StateMachine::Conditions::Gesture;
    Class<G::AbstractGestureCondition>("Qor.StateMachine.Conditions.Gesture.AbstractGestureCondition")
        .Field("isValid", &G::AbstractGestureCondition::isValid, NonSerialized);
    Class<G::SwipeGesture>("Qor.StateMachine.Conditions.Gesture.SwipeGesture")
        .Field("swipeDirection", &G::SwipeGesture::swipeDirection)
        .Field("minimumDistance", &G::SwipeGesture::minimumDistance)
        .Field("allowedVariance", &G::SwipeGesture::allowedVariance);
    Class<G::TapGesture>("Qor.StateMachine.Conditions.Gesture.TapGesture")
        .Field("maxDurationForTapConsideration", &G::TapGesture::maxDurationForTapConsideration)
        .Field("maxDeltaMovementForTapConsideration", &G::TapGesture::maxDeltaMovementForTapConsideration);
}
