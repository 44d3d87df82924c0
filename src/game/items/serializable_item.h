#pragma once

#include "game/items/abstract_item.h"

#include <string>

namespace Mewsly {

// A decoration that can be placed in a room. Its id lies in the block of its type and room
// (GetTypeSpecificBaseID < id < GetTypeSpecificMaxID).
class SerializableItem : public AbstractItem {
    RTTR_ENABLE(AbstractItem)
public:
    static constexpr std::string_view NewFlagPrefix = "DecoItem.IsNew.";

    std::string variationName = "Default";
    ItemType itemType = ItemType::Wallpaper;
    RoomType roomType = RoomType::None;
    Qor::Legacy::WidgetExtensions::SerializedSprite decorationIcon; // shown in decoration mode
    int decorationValue = 0; // added to its room's decoration value while placed

    std::string Name() const override { return variationName; }
    void Name(const std::string&) override {}
    bool IsNew() const override { return ReadNewFlag(NewFlagPrefix, NotOwned()); }
    void SetIsNew(bool value) override { WriteNewFlag(NewFlagPrefix, value); }

    ItemType GetItemType() const { return itemType; }
    RoomType GetRoomType() const { return roomType; }
    int DecorationValue() const { return decorationValue; }
    const Qor::Legacy::WidgetExtensions::SerializedSprite& DecorationIcon() const { return decorationIcon; }

    // Bowls and litter boxes are the only types that can fill or clean themselves.
    static bool CanBeAutomatic(ItemType type);

    // The bounds of the block of ids of one decoration type in one room: -1 for both when
    // the type has no block there, 10000 for both for a type a cat box has no block for.
    static int GetTypeSpecificBaseID(ItemType type, RoomType room);
    static int GetTypeSpecificMaxID(ItemType type, RoomType room);
    // id is not -1 and lies strictly between the bounds.
    static bool IsIdValidForType(ItemType type, RoomType room, int id);
};

} // namespace Mewsly
