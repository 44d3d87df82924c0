#pragma once

#include "foundation/singletons/component_singleton.h"
#include "online/bought_item.h"

#include <cstdint>

#include <string>
#include <string_view>
#include <unordered_map>

namespace Mewsly {

class AbstractItem;
class ConsumableItem;

// Builds the game's analytics events and sends them to the engine's analytics service.
// The event operations are static: they work whether an instance exists or not.
class MewslyAnalyticsTracking : public Qor::ComponentSingleton<MewslyAnalyticsTracking> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using Parameters = std::unordered_map<std::string, std::string>;

    // The event of a purchase in the shops; nothing for a missing item or one of another kind.
    static void LogItemBought(const BoughtItem* item);
    // The same for a shop item, described by the first of its kinds in the order
    // decoration, mini-game item, cat race, consumable.
    static void LogItemBought(const AbstractItem* item);

    static void LogEvent(std::string_view eventName, const Parameters& parameters);

    // An item's name in German, whatever the player's language.
    static std::string GermanName(std::string_view nameLocaId);

    // Progress, balance and consumables.
public:
    // "Playerlevel" with "Result" = "Level " and the level.
    static void LogLevelReached(int playerLevel);
    // "Spieler-Bilanz" with one entry: the band of the lifetime coins collected, mapped
    // to the band of those spent.
    static void LogPlayerBalance(std::int64_t collectedCoins, std::int64_t spentCoins);
    // "Consumables" with "Used" = the item's name in German; nothing for a missing item.
    static void LogConsumableItemUsedEvent(const ConsumableItem* item);
    // The text of the band a coin amount lies in.
    static std::string GetCluster(std::int64_t amount);
};

} // namespace Mewsly
