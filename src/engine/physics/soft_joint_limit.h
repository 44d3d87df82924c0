#pragma once

namespace Engine {

// One angular stop of a joint. The limit is in degrees. The dynamics world's stops are hard:
// bounciness (0 to 1) and contactDistance (degrees before the stop where it takes hold) are
// kept with the limit as authored, for the code and tools that read them.
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
    friend bool operator==(const SoftJointLimit&, const SoftJointLimit&) = default;
};

} // namespace Engine
