#pragma once

#include "game/items/hotel_stars.h"

namespace Mewsly {

class AbstractItem;

// What the items and catalogues ask of the local player: ownership, level, hotel stars
// and the number of owned cat boxes. The local player installs itself; while no owner is
// installed nothing is owned, the level is 1, the hotel has no stars and no box is owned.
class IItemOwner {
public:
    virtual ~IItemOwner() = default;

    // Whether the inventory of the item's kind holds it; false for null.
    virtual bool OwnsItem(const AbstractItem* item) const = 0;
    virtual int Level() const = 0;
    virtual HotelStars Stars() const = 0;
    // The number of pairs in the cat-box inventory.
    virtual int OwnedCatBoxCount() const = 0;

    // The installed owner, or null. The owner outlives its installation.
    static IItemOwner* Current();
    static void SetCurrent(IItemOwner* owner);

    // The questions above, answered with the defaults while no owner is installed.
    static bool Owns(const AbstractItem* item);
    static int CurrentLevel();
    static HotelStars CurrentStars();
    static int CurrentCatBoxCount();
};

} // namespace Mewsly
