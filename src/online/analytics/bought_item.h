#pragma once

#include <string>

namespace Mewsly {

// What the purchase event tells of an item: the first of these kinds the item is, with
// the declared names of its enumeration values and its name's localization id.
struct BoughtItem {
    enum class Kind {
        Other,        // cat boxes, cleaning, coin conversions: no event
        Decoration,   // roomTypeName and typeName: its RoomType and ItemType
        MiniGameItem, // typeName: its MiniGameItemType
        CatRace,
        Consumable,
    };

    Kind kind = Kind::Other;
    std::string roomTypeName;
    std::string typeName;
    std::string nameLocaId;
};

} // namespace Mewsly
