#pragma once

#include <cstdint>
#include <string>

namespace Qor::Animation::Animator::StateMachineBehaviours {

// The kinds an authored entry names, by the values authored data stores.
enum class AnimatorParameterKind : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// One value to write into an animator parameter.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind type = AnimatorParameterKind::Float;
    bool altColor = false; // an authoring aid; not read here
    bool enable = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::int32_t hash = 0; // not authored; 0 until first asked for

    // The name's hash, computed at the first call (and again while it comes out 0).
    std::int32_t Hash();
};

} // namespace Qor::Animation::Animator::StateMachineBehaviours
