/*
 * Assigns each pair of item type and room a block of ids and tests ids against it. FindBlock is
 * the single lookup behind the base, the maximum and the validity check, so the three agree. It
 * tries the cat boxes first, then the types bound to one room, then the general types, whose block
 * is the room's base plus an offset for the type.
 */
#include "game/items/serializable_item.h"

#include <array>
#include <utility>

namespace Mewsly {
namespace {

// Both bounds are exclusive, so a block of 100 offers 99 ids. Neighbouring blocks may therefore
// share a bound: 15100 ends one block, starts the next and is valid in neither.
struct Block {
    int base;
    int max;
};

// No number lies between -1 and -1, so this block refuses any id.
constexpr Block NoBlock{-1, -1};

// Matches a single box or the full CatBoxes mask. Another combination, such as two of the boxes,
// does not count as a cat-box room.
bool IsCatBoxRoom(RoomType room)
{
    switch (room) {
    case RoomType::CatBox1:
    case RoomType::CatBox2:
    case RoomType::CatBox3:
    case RoomType::CatBox4:
    case RoomType::CatBox5:
    case RoomType::CatBox6:
    case RoomType::CatBoxes: return true;
    default: return false;
    }
}

// The room is not a parameter because all boxes share these blocks, which is why an id must be
// unique across the boxes.
Block CatBoxBlock(ItemType type)
{
    switch (type) {
    case ItemType::Blackboard: return {15000, 15100};
    case ItemType::FeedingBowl: return {15100, 15200};
    case ItemType::DrinkingBowl: return {15200, 15300};
    case ItemType::CatBoxCarpet: return {15300, 15400};
    case ItemType::LitterBox: return {15400, 15500};
    case ItemType::CatBasket: return {15500, 15600};
    // Base and maximum are equal, so the block is empty and a type not listed above has no valid
    // id in a cat box.
    default: return {10000, 10000};
    }
}

struct RoomSpecific {
    RoomType room;
    ItemType type;
    int base;
};

// These types exist in one room only. They have no entry in typeOffsets, so a Chimney in the
// CareRoom ends at NoBlock. The bases start 5000 above the base of their room, clear of the
// general offsets.
constexpr std::array<RoomSpecific, 8> roomSpecificBlocks{{
    {RoomType::CatRoom, ItemType::Chimney, 25000},
    {RoomType::CatRoom, ItemType::Aquarium, 25100},
    {RoomType::CareRoom, ItemType::Windowsill, 35000},
    {RoomType::CareRoom, ItemType::Chaiselounge, 35100},
    {RoomType::MedicalRoom, ItemType::MedicalTable, 45000},
    {RoomType::MedicalRoom, ItemType::Desk, 45100},
    {RoomType::PlayRoom, ItemType::Commode, 55000},
    {RoomType::PlayRoom, ItemType::PlayRoom, 55100},
}};

// The offsets are 100 apart, the width of a block. A new type needs an offset of its own that
// keeps this distance, or its ids would overlap with those of another type.
constexpr std::array<std::pair<ItemType, int>, 14> typeOffsets{{
    {ItemType::Wallpaper, 1000},
    {ItemType::Pavement, 1100},
    {ItemType::Pillow, 1200},
    {ItemType::Carpet, 1300},
    {ItemType::Plant, 1400},
    {ItemType::Curtain, 1500},
    {ItemType::WallDecoration, 1600},
    {ItemType::Couch, 1700},
    {ItemType::Table, 1800},
    {ItemType::Chair, 1900},
    {ItemType::TableFlower, 2000},
    {ItemType::Cupboard, 2100},
    {ItemType::StandingLamp, 2200},
    {ItemType::StandingDecoration, 2300},
}};

// Rooms without a base of their own, including None, All and combinations, share base 0: a Plant
// for All gets the block 1400 to 1500.
int RoomBase(RoomType room)
{
    switch (room) {
    case RoomType::CatRoom: return 20000;
    case RoomType::CareRoom: return 30000;
    case RoomType::MedicalRoom: return 40000;
    case RoomType::PlayRoom: return 50000;
    default: return 0;
    }
}

Block FindBlock(ItemType type, RoomType room)
{
    // Returns at once, so a general type such as Plant never falls through to an offset block in a
    // cat box.
    if (IsCatBoxRoom(room))
        return CatBoxBlock(type);
    for (const RoomSpecific& entry : roomSpecificBlocks)
        if (entry.room == room && entry.type == type)
            return {entry.base, entry.base + 100};
    for (const auto& [offsetType, offset] : typeOffsets)
        if (offsetType == type) {
            // A Carpet in the MedicalRoom gives 40000 + 1300 = 41300, so its ids run from 41301 to
            // 41399.
            const int base = RoomBase(room) + offset;
            return {base, base + 100};
        }
    return NoBlock;
}

} // namespace

// Compares for equality, so a mask combining two of these types answers false.
bool SerializableItem::CanBeAutomatic(ItemType type)
{
    return type == ItemType::DrinkingBowl || type == ItemType::FeedingBowl || type == ItemType::LitterBox;
}

// Answers -1 when the type has no block in the room. The base is the number below the first valid
// id, not an id to hand out.
int SerializableItem::GetTypeSpecificBaseID(ItemType type, RoomType room) { return FindBlock(type, room).base; }

int SerializableItem::GetTypeSpecificMaxID(ItemType type, RoomType room) { return FindBlock(type, room).max; }

bool SerializableItem::IsIdValidForType(ItemType type, RoomType room, int id)
{
    const Block block = FindBlock(type, room);
    // InvalidItemId is refused on its own, so it stays invalid even if a block were to span it.
    return id != InvalidItemId && block.base < id && id < block.max;
}

} // namespace Mewsly
