#pragma once

#include "foundation/singletons/component_singleton.h"
#include "online/analytics/bought_item.h"

#include <cstdint>
#include <optional>

#include <string>
#include <string_view>
#include <unordered_map>

namespace Mewsly {

class AbstractItem;
class ConsumableItem;
class SerializableItem;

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

    // "Tutorial" with "Result" = the label.
    static void LogTutorialEvent(std::string_view label);
    // The label of a tutorial step the game reports; none for the other steps.
    static std::optional<std::string> TutorialLabel(std::int32_t tutorialStep);
    // The step's "Tutorial" event, when the step has a label.
    static void LogTutorialStep(std::int32_t tutorialStep);
    // "Button-Clicked" with the button's name mapped to "Anzahl"; the level is not sent.
    static void LogButtonClickedEvent(std::string_view button, int playerLevel);
    // "Deko-Verwendung_" and the room type's name, with the decoration type's name mapped
    // to the item's German name; nothing for a missing item.
    static void LogDecoUsedEvent(const SerializableItem* item);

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
