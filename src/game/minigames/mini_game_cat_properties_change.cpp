#include "game/minigames/mini_game_cat_properties_change.h"

#include "game/player/cat_record.h"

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

void MiniGameCatPropertiesChange::ApplyValuesToCat(CatRecord& record, const MiniGameCatPropertiesChange& value,
                                                   bool /*display*/, bool /*favorite*/,
                                                   const std::function<void()>& onCompleted)
{
    for (const Data& entry : value.data) {
        const std::int32_t current = record.GetCurrentValueByPropertyType(entry.target);
        if (current >= 0)
            record.ModifyValueByType(entry.target, current + entry.value);
    }
    // Showing the changes on the cat belongs to the cat's display of the hotel screens,
    // which does not exist yet; with nothing to wait for, the caller continues at once.
    if (onCompleted)
        onCompleted();
}

} // namespace Mewsly::MiniGames
