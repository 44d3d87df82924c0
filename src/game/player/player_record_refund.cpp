#include "game/player/player_record.h"

#include "game/items/cat_type_item.h"
#include "game/world/cat_manager.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Mewsly {
namespace {

// The races of the oldest form's hotel: every race up to Burmese; Siam came later.
constexpr std::int32_t OldCatTypes = 63;

// The diamonds that replace the old form's stars 1 to 5.
constexpr std::array<std::int32_t, 5> StarRefunds = {10, 50, 400, 1000, 2000};

} // namespace

void PlayerRecord::RefundOldItems()
{
    const auto stars = static_cast<std::int32_t>(hotelStars);
    if (stars < 1 || stars > 5)
        return;
    if (const CatManager* manager = CatManager::Instance())
        for (const auto& entry : manager->CatTypes())
            if (const CatTypeItem* item = entry.Get();
                item && (static_cast<std::int32_t>(item->GetCatType()) & OldCatTypes) != 0)
                AddItems(item, 1, true);
    currentTutorialStep = TutorialStep::Finished;
    hotelStars = Mewsly::HotelStars::ZeroStars;
    // Raises the diamonds and their total, then sends Diamonds.
    AddDiamonds(StarRefunds[static_cast<std::size_t>(stars - 1)]);
}

} // namespace Mewsly
