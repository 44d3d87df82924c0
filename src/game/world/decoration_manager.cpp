/*
 * Derives the hotel's stars from its dirty decoration value, with the uncomputed -1 read as 0.
 */
#include "game/world/decoration_manager.h"

#include "game/items/item_catalogue.h"

namespace Mewsly {

std::vector<CleaningLadyItem*> DecorationManager::AvailableCleaningItems() const
{
    return ItemCatalogue::Filter(items, [](const CleaningLadyItem&) { return true; });
}

int DecorationManager::CurrentHotelDirtyDecoValue() const
{
    return currentHotelDirtyDecoValue < 0 ? 0 : currentHotelDirtyDecoValue;
}

HotelStars DecorationManager::CurrentHotelStars() const
{
    const float value = static_cast<float>(CurrentHotelDirtyDecoValue());
    HotelStars stars = HotelStars::ZeroStars;
    // The loop runs on past a match, so rows must ascend: with rows requiring 0, 100 and 250, a
    // value of 180 ends on the second.
    for (const HotelStarSettings& row : hotelStarSettings)
        if (row.requiredDecoValue <= value)
            stars = row.starValue;
    return stars;
}

} // namespace Mewsly
