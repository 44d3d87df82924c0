#pragma once

#include "foundation/singletons/component_singleton.h"
#include "game/items/coin_conversion_item.h"

#include <vector>

namespace Mewsly {

// The catalogue of coin conversions, authored in the main scene.
class CoinConversionItemManager : public Qor::ComponentSingleton<CoinConversionItemManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    std::vector<Engine::Handle<CoinConversionItem>> items;

    const std::vector<Engine::Handle<CoinConversionItem>>& Items() const { return items; }
    CoinConversionItem* GetItem(int id) const;
};

} // namespace Mewsly
