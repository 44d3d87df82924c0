#pragma once

#include "engine/core/scene_object.h"
#include "game/items/abstract_item.h"
#include "game/items/cat_type.h"

namespace Mewsly {

// A cat race the player can unlock in the cat shop.
class CatTypeItem : public AbstractItem {
    RTTR_ENABLE(AbstractItem)
public:
    static constexpr std::string_view ShopCategoryLoca = "Shop.Category.CatRaces";
    // The entry whose sorting order places the coming-soon card among the race cards.
    static constexpr int ComingSoonID = -99;
    static constexpr std::string_view NewFlagPrefix = "CatTypeItem.IsNew.";

    CatType catType = CatType::Unknown;
    Qor::Localization::LocalizationSelector catTypeLoca{"CatType.Name"};
    Engine::Handle<Engine::SceneObject> shopPrefab; // the model on the race's shop card

    std::string Name() const override { return name(); }
    void Name(const std::string&) override {}
    bool IsNew() const override { return ReadNewFlag(NewFlagPrefix, NotOwned()); }
    void SetIsNew(bool value) override { WriteNewFlag(NewFlagPrefix, value); }

    CatType GetCatType() const { return catType; }
    const std::string& CatTypeLoca() const { return catTypeLoca.LocaID(); }
    Engine::SceneObject* ShopPrefab() const { return shopPrefab.Get(); }
};

} // namespace Mewsly
