#pragma once

#include "foundation/singletons/component_singleton.h"
#include "game/minigames/care_item.h"
#include "game/minigames/laserpointer_item.h"
#include "game/minigames/medical_item.h"
#include "game/minigames/smasher_item.h"
#include "game/minigames/teaser_item.h"

#include <optional>
#include <vector>

namespace Mewsly::MiniGames {

// The catalogue of mini-game items, authored in the main scene.
class MiniGameItemManager : public Qor::ComponentSingleton<MiniGameItemManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    std::vector<Engine::Handle<SmasherItem>> smasherItems;
    std::vector<Engine::Handle<TeaserItem>> teaserItems;
    std::vector<Engine::Handle<LaserpointerItem>> laserpointerItems;
    std::vector<Engine::Handle<CareItem>> careItems;
    std::vector<Engine::Handle<MedicalItem>> medicalItems;

    // Every present item in the order care, laser pointer, medical, smasher, teaser.
    std::vector<MiniGameItem*> GetItems() const;
    // The first present, active item with the id, or null.
    MiniGameItem* GetItem(int id) const;
    // The authored array of the kind (present items); none for any other value.
    std::optional<std::vector<MiniGameItem*>> GetItemsByType(MiniGameItemType type) const;
    // Active, free and unlocked by the level and the stars, sorted by stars, level, coin
    // price and id.
    std::vector<MiniGameItem*> GetFreeItems(int level, HotelStars stars) const;
    // Active and unlocked exactly at the level, in GetItems order.
    std::vector<MiniGameItem*> GetItemsForLevel(int level) const;
};

} // namespace Mewsly::MiniGames
