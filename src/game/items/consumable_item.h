#pragma once

#include "device/audio/audio_object.h"
#include "engine/core/scene_object.h"
#include "game/items/abstract_item.h"
#include "game/minigames/mini_game_cat_properties_change.h"

namespace Mewsly {

enum class ConsumableType : int { EnergyBar = 1, CatCamera = 2 };

// An item used up on a cat, bought in packs of itemAmount units.
class ConsumableItem : public AbstractItem {
    RTTR_ENABLE(AbstractItem)
public:
    static constexpr std::string_view ShopCategoryLoca = "Shop.Category.Consumables";
    static constexpr std::string_view NewFlagPrefix = "ConsumableItemType.IsNew.";

    ConsumableType consumableItemType = ConsumableType::EnergyBar;
    MiniGames::MiniGameCatPropertiesChange bonus; // the need changes applied to the cat
    Engine::Handle<Engine::SceneObject> particleFX; // shown at the cat's tongue
    Engine::Handle<Qor::Audio::AudioObject> consumeSound;
    int itemAmount = 3; // units one purchase grants

    std::string Name() const override { return name(); }
    void Name(const std::string&) override {}
    bool IsNew() const override { return ReadNewFlag(NewFlagPrefix, NotOwned()); }
    void SetIsNew(bool value) override { WriteNewFlag(NewFlagPrefix, value); }

    ConsumableType ConsumableItemType() const { return consumableItemType; }
    const MiniGames::MiniGameCatPropertiesChange& StatBonus() const { return bonus; }
    Engine::SceneObject* ParticleFX() const { return particleFX.Get(); }
    Qor::Audio::AudioObject* ConsumeSound() const { return consumeSound.Get(); }
    int ItemAmount() const { return itemAmount; }
};

} // namespace Mewsly
