#pragma once

#include "device/localization/localizer.h"
#include "engine/core/asset.h"
#include "game/items/hotel_stars.h"
#include "game/items/item_enums.h"
#include "ui/framework/serialized_sprite.h"

#include <string>
#include <string_view>

namespace Mewsly {

// The base of every shop item: an authored data asset, loaded with the catalogues that
// hold it and never saved. Ids are unique within a kind.
class AbstractItem : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr int InvalidItemId = -1;

    bool activeInBuild = true; // every catalogue lookup skips items where it is false
    bool showInShop = true;
    int sortingOrder = -1;
    int id = InvalidItemId;
    int levelToUnlock = 0;
    HotelStars starsToUnlock = HotelStars::ZeroStars;
    Qor::Localization::LocalizationSelector itemName{"Item.Name"};
    Qor::Localization::LocalizationSelector description{"Item.Description"};
    Qor::Legacy::WidgetExtensions::SerializedSprite shopIcon;
    int coinPrice = 0;
    int diamondPrice = 0;
    BoostType bonusBoost = BoostType::None;
    bool automatic = false; // a bowl or litter box that fills or cleans itself
    bool hasVisualEffect = false;
    int maxStackableAmount = 1;

    // A technical name; nothing reads it. Every kind's setter does nothing.
    virtual std::string Name() const = 0;
    virtual void Name(const std::string& value) = 0;
    virtual const std::string& ItemName() const { return itemName.LocaID(); }
    virtual int CoinPrice() const { return coinPrice; }
    // Only cat-box items store a price; here it does nothing.
    virtual void SetCoinPrice(int value) {}
    virtual int DiamondPrice() const { return diamondPrice; }
    virtual void SetDiamondPrice(int value) {}
    virtual BoostType ItemBoostType() const { return bonusBoost; }
    // The item's "new" flag in the preference store.
    virtual bool IsNew() const = 0;
    virtual void SetIsNew(bool value) = 0;

    bool ActiveInBuild() const { return activeInBuild; }
    bool ShowInShop() const { return showInShop; }
    int Id() const { return id; }
    int SortingOrder() const { return sortingOrder; }
    const std::string& Description() const { return description.LocaID(); }
    const Qor::Legacy::WidgetExtensions::SerializedSprite& ShopIcon() const { return shopIcon; }
    int MaxStackableAmount() const { return maxStackableAmount; }
    int LevelToUnlock() const { return levelToUnlock; }
    HotelStars StarsToUnlock() const { return starsToUnlock; }
    bool IsAutomatic() const { return automatic; }
    bool HasVisualEffect() const { return hasVisualEffect; }

    bool Stackable() const { return maxStackableAmount > 1; }
    bool IsFree() const { return CoinPrice() == 0 && DiamondPrice() == 0; }
    bool HasBonusEffect() const { return bonusBoost != BoostType::None; }
    // Set by a purchase and cleared by decoration mode; lives on the loaded asset only.
    bool IsNewlyUnlockedItem() const { return isNewlyUnlockedItem; }
    void SetIsNewlyUnlockedItem(bool value) { isNewlyUnlockedItem = value; }

protected:
    // The "new" flag under the kind's key prefix followed by the id; never written reads
    // as defaultValue.
    bool ReadNewFlag(std::string_view prefix, bool defaultValue) const;
    void WriteNewFlag(std::string_view prefix, bool value) const;
    // The default of most kinds: new while the local player does not own the item.
    bool NotOwned() const;

private:
    bool isNewlyUnlockedItem = false;
};

} // namespace Mewsly
