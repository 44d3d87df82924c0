#pragma once

#include "engine/core/asset.h"

namespace Engine {

// The description of the skeleton an animator drives. The headless model has no bones: an
// avatar is an asset an animator refers to, handed around by reference.
class Avatar : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    bool isHuman = false;
};

} // namespace Engine
