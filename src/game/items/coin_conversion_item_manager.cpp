/*
 * Finds a coin conversion by id among the catalogue's present, active entries.
 */
#include "game/items/coin_conversion_item_manager.h"

#include "game/items/item_catalogue.h"

namespace Mewsly {

CoinConversionItem* CoinConversionItemManager::GetItem(int id) const { return ItemCatalogue::FindById(items, id); }

} // namespace Mewsly
