#pragma once

namespace Mewsly {

// How strongly an item boosts mini games and bowls (the shops show one to four marks).
enum class BoostType : int { None = 0, SingleBoost = 1, DoubleBoost = 2, TripleBoost = 3, QuadraBoost = 4 };

// Rooms and cat boxes (flags).
enum class RoomType : int {
    None = 0,
    CatRoom = 1,
    CatBox1 = 2,
    CatBox2 = 4,
    CatBox3 = 8,
    CatBox4 = 16,
    CatBox5 = 32,
    CatBox6 = 64,
    PlayRoom = 128,
    CareRoom = 256,
    MedicalRoom = 512,
    CatBoxes = 1024,
    All = -1
};

// The type of a decoration (flags; a decoration has exactly one).
enum class ItemType : int {
    None = 0,
    Aquarium = 1,
    Blackboard = 2,
    Carpet = 4,
    CatBasket = 8,
    CatBoxCarpet = 16,
    Chair = 32,
    Chaiselounge = 64,
    Chimney = 128,
    Commode = 256,
    Couch = 512,
    Cupboard = 1024,
    Curtain = 2048,
    Desk = 4096,
    DrinkingBowl = 8192,
    FeedingBowl = 16384,
    LitterBox = 32768,
    MedicalTable = 65536,
    Pavement = 131072,
    Pillow = 262144,
    Plant = 524288,
    StandingLamp = 1048576,
    StandingDecoration = 2097152,
    Table = 4194304,
    TableFlower = 8388608,
    WallDecoration = 16777216,
    Wallpaper = 33554432,
    Windowsill = 67108864,
    PlayRoom = 134217728,
    All = -1
};

constexpr bool SharesFlag(RoomType a, RoomType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }
constexpr bool SharesFlag(ItemType a, ItemType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }
constexpr RoomType operator|(RoomType a, RoomType b) { return static_cast<RoomType>(static_cast<int>(a) | static_cast<int>(b)); }
constexpr RoomType operator&(RoomType a, RoomType b) { return static_cast<RoomType>(static_cast<int>(a) & static_cast<int>(b)); }
constexpr ItemType operator|(ItemType a, ItemType b) { return static_cast<ItemType>(static_cast<int>(a) | static_cast<int>(b)); }

} // namespace Mewsly
