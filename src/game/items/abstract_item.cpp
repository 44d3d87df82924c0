/*
 * Connects items to the preference store for their "new" flags and to the item owner for
 * ownership.
 */
#include "game/items/abstract_item.h"

#include "device/prefs/player_prefs_manager.h"
#include "game/items/item_owner.h"

namespace Mewsly {
namespace {

// Reading and writing share this key. Ids repeat across kinds, so the prefix keeps their flags
// apart.
std::string NewFlagKey(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }

} // namespace

bool AbstractItem::ReadNewFlag(std::string_view prefix, bool defaultValue) const
{
    return Qor::Platform::PlayerPrefsManager::GetBool(NewFlagKey(prefix, id), defaultValue);
}

void AbstractItem::WriteNewFlag(std::string_view prefix, bool value) const
{
    Qor::Platform::PlayerPrefsManager::SetBool(NewFlagKey(prefix, id), value);
}

bool AbstractItem::NotOwned() const { return !IItemOwner::Owns(this); }

} // namespace Mewsly
