#pragma once

#include "engine/core/asset.h"
#include "game/player/cat_record.h"

#include <memory>

namespace Mewsly {

// An authored asset holding one cat record, for editing a record by hand. Nothing reads it.
class SerializedCatRecord : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    std::shared_ptr<CatRecord> record = std::make_shared<CatRecord>();
};

} // namespace Mewsly
