#include "game/minigames/mini_game_cat_properties_change.h"

#include <algorithm>

namespace Mewsly::MiniGames {

std::int32_t MiniGameCatPropertiesChange::GetValue(CatPropertyType type) const
{
    const auto entry = std::find_if(data.begin(), data.end(), [type](const Data& d) { return d.target == type; });
    return entry == data.end() ? 0 : entry->value;
}

void MiniGameCatPropertiesChange::SetValue(CatPropertyType type, std::int32_t value)
{
    const auto entry = std::find_if(data.begin(), data.end(), [type](const Data& d) { return d.target == type; });
    if (entry != data.end())
        entry->value = value;
}

} // namespace Mewsly::MiniGames
