/*
 * Turns game happenings such as purchases, tutorial steps, button clicks and coin balances into
 * named events with text parameters. The log methods pick an event name, fill a small dictionary
 * and pass both to LogEvent, the one place that calls the engine's analytics service. Shop items
 * are first reduced to a BoughtItem, so the naming of purchase events lives in a single switch.
 * Item names pass through GermanName, and coin amounts through GetCluster, before they are sent.
 */
#include "online/analytics/mewsly_analytics_tracking.h"

#include "device/localization/localizer.h"
#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "foundation/pools/cached_dictionary.h"
#include "game/extensions/enum_name.h"
#include "game/items/cat_type_item.h"
#include "game/items/consumable_item.h"
#include "game/items/serializable_item.h"
#include "game/minigames/mini_game_item.h"

#include <map>

namespace Mewsly {

// The kind decides both the event name and the parameter key, while the value is the item's German
// name in each case. A decoration with room type name "Kitchen" and type name "Sofa" gives the
// event "Deko-Kauf_Kitchen" with the key "Sofa".
void MewslyAnalyticsTracking::LogItemBought(const BoughtItem* item)
{
    if (!item)
        return;
    std::string eventName;
    std::string key;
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
    // Returns before a dictionary is fetched, so no event with an empty name can go out.
    case BoughtItem::Kind::Other:
        return;
    }
    auto parameters = Qor::CachedDictionary<std::string, std::string>::Get();
    (*parameters)[key] = GermanName(item->nameLocaId);
    LogEvent(eventName, *parameters);
}

// Fills a BoughtItem from the item's runtime type and passes it to the other overload. The casts
// run in order and the first match wins, so moving one changes the result for an item that fits
// two of them. An item that fits none keeps the kind a new BoughtItem starts with.
void MewslyAnalyticsTracking::LogItemBought(const AbstractItem* item)
{
    if (!item)
        return;
    BoughtItem bought;
    bought.nameLocaId = item->ItemName();
    if (const auto* decoration = dynamic_cast<const SerializableItem*>(item)) {
        bought.kind = BoughtItem::Kind::Decoration;
        bought.roomTypeName = EnumName(decoration->GetRoomType());
        bought.typeName = EnumName(decoration->GetItemType());
    } else if (const auto* miniGameItem = dynamic_cast<const MiniGames::MiniGameItem*>(item)) {
        bought.kind = BoughtItem::Kind::MiniGameItem;
        bought.typeName = EnumName(miniGameItem->MiniGameType());
    } else if (dynamic_cast<const CatTypeItem*>(item)) {
        bought.kind = BoughtItem::Kind::CatRace;
    } else if (dynamic_cast<const ConsumableItem*>(item)) {
        bought.kind = BoughtItem::Kind::Consumable;
    }
    // The address of a BoughtItem selects the other overload, so this is not a recursive call.
    LogItemBought(&bought);
}

void MewslyAnalyticsTracking::LogEvent(std::string_view eventName, const Parameters& parameters)
{
    Engine::Log::Info("Analytics about to be fired!");
    // The service is given a std::map, so the entries are copied out of the unordered dictionary
    // and arrive sorted by key.
    Engine::Analytics::CustomEvent(eventName, std::map<std::string, std::string>(parameters.begin(), parameters.end()));
    Engine::Log::Info("Analytics event fired!");
}

void MewslyAnalyticsTracking::LogTutorialEvent(std::string_view label)
{
    auto parameters = Qor::CachedDictionary<std::string, std::string>::Get();
    (*parameters)["Result"] = std::string(label);
    LogEvent("Tutorial", *parameters);
}

// Step numbers have gaps on purpose of the mapping: 5 gives "Tutorial Wellbeing", while 6 and 7
// give no label and so no event from LogTutorialStep.
std::optional<std::string> MewslyAnalyticsTracking::TutorialLabel(std::int32_t tutorialStep)
{
    switch (tutorialStep) {
    case 4: return "Tutorial Intro";
    case 5: return "Tutorial Wellbeing";
    case 8: return "Tutorial Fun";
    case 9: return "Tutorial Shop";
    case 11: return "Tutorial Care";
    case 14: return "Tutorial Regeneration";
    case 15: return "Tutorial Teaser";
    case 17: return "Tutorial CatSmash";
    case 9999: return "Tutorial Finished";
    default: return std::nullopt;
    }
}

void MewslyAnalyticsTracking::LogTutorialStep(std::int32_t tutorialStep)
{
    if (const auto label = TutorialLabel(tutorialStep))
        LogTutorialEvent(*label);
}

void MewslyAnalyticsTracking::LogButtonClickedEvent(std::string_view button, int)
{
    // The button's name is the key and the constant text the value, so different buttons appear as
    // different parameters of one event.
    auto parameters = Qor::CachedDictionary<std::string, std::string>::Get();
    (*parameters)[std::string(button)] = "Anzahl";
    LogEvent("Button-Clicked", *parameters);
}

void MewslyAnalyticsTracking::LogDecoUsedEvent(const SerializableItem* item)
{
    if (!item)
        return;
    auto parameters = Qor::CachedDictionary<std::string, std::string>::Get();
    (*parameters)[EnumName(item->GetItemType())] = GermanName(item->ItemName());
    LogEvent("Deko-Verwendung_" + EnumName(item->GetRoomType()), *parameters);
}

// The fixed language keeps one item under one name in the reports instead of one per translation.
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
    // The inner braces form a single key and value pair: 1500 collected and 300 spent send "1001 -
    // 2000" mapped to "0 - 500".
    LogEvent("Spieler-Bilanz", {{GetCluster(collectedCoins), GetCluster(spentCoins)}});
}

void MewslyAnalyticsTracking::LogConsumableItemUsedEvent(const ConsumableItem* item)
{
    if (!item)
        return;
    LogEvent("Consumables", {{"Used", GermanName(item->ItemName())}});
}

// The limits are tested in rising order, so each test needs only its upper bound, which belongs to
// the band: 500 gives "0 - 500", 501 gives "501 - 1000", and 2001 is the first amount in "2000+".
// A negative amount gives "0", but zero itself falls in "0 - 500".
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
