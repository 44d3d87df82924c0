#pragma once

#include "device/audio/audio_object.h"
#include "engine/core/callback.h"
#include "foundation/singletons/component_singleton.h"
#include "game/items/consumable_item.h"

#include <vector>

namespace Mewsly {

// The catalogue of consumables, authored in the main scene.
class ConsumableItemManager : public Qor::ComponentSingleton<ConsumableItemManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    Engine::Callback<void(ConsumableItem*)> OnConsumeFailed;
    Engine::Callback<void(ConsumableItem*)> OnConsumeSuccess;
    std::vector<Engine::Handle<ConsumableItem>> items;
    Engine::Handle<Qor::Audio::AudioObject> consumeFailedSound;

    const std::vector<Engine::Handle<ConsumableItem>>& Items() const { return items; }
    ConsumableItem* GetItem(int id) const;
    // The lowest unlock level among the present items, 36 when there are none: when
    // consumables appear on the screens.
    int UnlockConsumablesLevel() const;
    std::vector<ConsumableItem*> GetItemsForLevel(int level) const;
    // New, unlocked for the local player and not owned. debugLog changes nothing.
    int GetNumberOfNewConsumableItems(bool debugLog = false) const;

    // Uses one unit of the item on the cat of the running mini game (the cat itself, or
    // the cat in the box). False, with nothing used up, when no mini game runs on a cat,
    // when an energy bar would overfill the cat, or when a camera finds no cat camera. An
    // energy bar is spent at once; its bonus and the eating follow once the menu has
    // switched back, for a cat that is still there.
    bool Consume(ConsumableItem* item);
};

} // namespace Mewsly
