#pragma once

#include "game/world/world_object_data.h"

#include <memory>
#include <vector>

namespace Mewsly {

// The saved state of the hotel's static objects, held by the player record. The cats are
// saved through their own records.
struct WorldData {
    std::vector<std::shared_ptr<WorldObjectData>> staticWorldObjects;
};

} // namespace Mewsly
