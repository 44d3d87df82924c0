/*
 * Maps purchases, level-ups, coin balances and used consumables to named analytics events with
 * text parameters. Each log method chooses a name and its parameters, and LogEvent forwards them
 * to the engine's service. Names of items are looked up in German and coin amounts are reduced to
 * bands on the way.
 */
#include "online/mewsly_analytics_tracking.h"

#include "device/localization/localizer.h"
#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "foundation/pools/cached_dictionary.h"
#include "game/items/consumable_item.h"

#include <map>

namespace Mewsly {

void MewslyAnalyticsTracking::LogItemBought(const BoughtItem* item)
{
    if (!item)
        return;
    std::string eventName;
    std::string key;
    // Each kind that is reported sets both eventName and key; a new kind must do the same, or its
    // event goes out with empty texts.
    switch (item->kind) {
    case BoughtItem::Kind::Decoration:
        eventName = "Deko-Kauf_" + item->roomTypeName;
        key = item->typeName;
        break;
    case BoughtItem::Kind::MiniGameItem:
        eventName = "Minigame_Item_Bought";
        key = item->typeName;
        break;
    case BoughtItem::Kind::CatRace:
        eventName = "Cat_Type_Bought";
        key = "Katzenrasse";
        break;
    case BoughtItem::Kind::Consumable:
        eventName = "Consumables";
        key = "Bought";
        break;
    case BoughtItem::Kind::Other:
        return;
    }
    auto parameters = Qor::CachedDictionary<std::string, std::string>::Get();
    (*parameters)[key] = GermanName(item->nameLocaId);
    LogEvent(eventName, *parameters);
}

void MewslyAnalyticsTracking::LogEvent(std::string_view eventName, const Parameters& parameters)
{
    Engine::Log::Info("Analytics about to be fired!");
    // Copies the entries into the ordered map the service is given, so the caller's dictionary is
    // not needed for that argument afterwards.
    Engine::Analytics::CustomEvent(eventName, std::map<std::string, std::string>(parameters.begin(), parameters.end()));
    Engine::Log::Info("Analytics event fired!");
}

std::string MewslyAnalyticsTracking::GermanName(std::string_view nameLocaId)
{
    return Qor::Localization::Localizer::Get(nameLocaId, "German");
}

void MewslyAnalyticsTracking::LogLevelReached(int playerLevel)
{
    LogEvent("Playerlevel", {{"Result", "Level " + std::to_string(playerLevel)}});
}

void MewslyAnalyticsTracking::LogPlayerBalance(std::int64_t collectedCoins, std::int64_t spentCoins)
{
    // One entry, keyed by the collected band: 700 collected and 0 spent send "501 - 1000" mapped
    // to "0 - 500".
    LogEvent("Spieler-Bilanz", {{GetCluster(collectedCoins), GetCluster(spentCoins)}});
}

void MewslyAnalyticsTracking::LogConsumableItemUsedEvent(const ConsumableItem* item)
{
    if (!item)
        return;
    LogEvent("Consumables", {{"Used", GermanName(item->ItemName())}});
}

// Upper limits are inclusive and must stay in rising order: 1000 gives "501 - 1000" and 1001 gives
// "1001 - 2000".
std::string MewslyAnalyticsTracking::GetCluster(std::int64_t amount)
{
    if (amount < 0)
        return "0";
    if (amount <= 500)
        return "0 - 500";
    if (amount <= 1000)
        return "501 - 1000";
    if (amount <= 2000)
        return "1001 - 2000";
    return "2000+";
}

} // namespace Mewsly
