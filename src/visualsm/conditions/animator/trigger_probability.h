#pragma once

#include <cstdint>
#include <string>

namespace Qor::Animation::Animator::StateMachineBehaviours {

// A trigger and its weight in a random draw.
struct TriggerProbability {
    std::string name;
    float probabilityCoefficient = 0.0f;
    std::int32_t hash = 0; // not authored; 0 until first asked for

    // The name's hash, computed at the first call (and again while it comes out 0).
    std::int32_t Hash();
};

} // namespace Qor::Animation::Animator::StateMachineBehaviours
