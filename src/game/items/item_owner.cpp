/*
 * Keeps a single pointer to the installed owner and routes the static questions through it,
 * falling back to fixed defaults while that pointer is null.
 */
#include "game/items/item_owner.h"

namespace Mewsly {
namespace {

// Returns the pointer by reference, so reading and installing share one variable and
// SetCurrent(nullptr) brings the defaults back.
IItemOwner*& Installed()
{
    static IItemOwner* owner = nullptr;
    return owner;
}

} // namespace

IItemOwner* IItemOwner::Current() { return Installed(); }
void IItemOwner::SetCurrent(IItemOwner* owner) { Installed() = owner; }

bool IItemOwner::Owns(const AbstractItem* item)
{
    return item && Installed() && Installed()->OwnsItem(item);
}

int IItemOwner::CurrentLevel() { return Installed() ? Installed()->Level() : 1; }
HotelStars IItemOwner::CurrentStars() { return Installed() ? Installed()->Stars() : HotelStars::ZeroStars; }
int IItemOwner::CurrentCatBoxCount() { return Installed() ? Installed()->OwnedCatBoxCount() : 0; }

} // namespace Mewsly
