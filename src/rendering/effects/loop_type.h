#pragma once

namespace Qor::EffectSystem {

// How a playback goes on once its first effect has ended.
enum class LoopType : int {
    None = 0,
    Effect = 1,
    Sequence = 2,
    SequenceLoopLast = 3,
    SequenceRandomOrder = 4,
    SequenceOnce = 5,
};

} // namespace Qor::EffectSystem
