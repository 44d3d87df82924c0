#include "engine/gestures/swipe_direction.h"
#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine::Gestures;
    using Engine::Reflection::Enum;
    // Stored by number as a rule, since flags combine; the names cover the single flags and
    // the usual sets.
    Enum<SwipeDirection>("Engine.Gestures.SwipeDirection",
                         {{"None", SwipeDirection::None}, {"Left", SwipeDirection::Left},
                          {"Right", SwipeDirection::Right}, {"Up", SwipeDirection::Up},
                          {"Down", SwipeDirection::Down}, {"Horizontal", SwipeDirection::Horizontal},
                          {"Vertical", SwipeDirection::Vertical}, {"All", SwipeDirection::All}});
}
