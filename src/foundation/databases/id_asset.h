#pragma once

#include "engine/core/asset.h"

#include <rttr/rttr_enable.h>

#include <string>

namespace Qor {

// An authored asset that carries a text id.
class IIdAsset {
    RTTR_ENABLE()
public:
    virtual ~IIdAsset() = default;
    virtual const std::string& Id() const = 0;
};

class IdAsset : public Engine::DataAsset, public IIdAsset {
    RTTR_ENABLE(Engine::DataAsset, IIdAsset)
public:
    // No id. Lookups never resolve it.
    static inline const std::string InvalidId;

    const std::string& Id() const override { return id; }
    void SetId(std::string newId) { id = std::move(newId); }

    std::string id = InvalidId;
};

} // namespace Qor
