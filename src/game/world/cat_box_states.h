#pragma once

namespace Mewsly {

// A bowl's state for the day. WasFilled: the resident has eaten or drunk from it today.
enum class BowlState : int { Empty = 0, Filled = 1, WasFilled = 2 };

enum class LitterBoxState : int { Clean = 0, Dirty = 1 };

} // namespace Mewsly
