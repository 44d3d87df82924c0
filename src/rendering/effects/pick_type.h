#pragma once

namespace Qor::EffectSystem {

// How a settings asset chooses one of its effects.
enum class PickType : int {
    Disabled = 0,
    Sequence = 1,
    Random = 2,
    RandomNotTwice = 3,
    LoopStartingWithFirst = 4,
};

} // namespace Qor::EffectSystem
