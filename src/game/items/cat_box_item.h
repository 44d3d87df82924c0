#pragma once

#include "game/items/abstract_item.h"

namespace Mewsly {

// One of the six cat boxes as a purchasable item. The only kind whose prices change at
// run time: the cat box writes the next pricing step into them before each offer. The
// prices live on the loaded asset and are never saved.
class CatBoxItem : public AbstractItem {
    RTTR_ENABLE(AbstractItem)
public:
    static constexpr std::string_view NewFlagPrefix = "CatBoxItem.IsNew.";

    int catBoxID = 0; // the box (1..6) it unlocks

    int CatBoxID() const { return catBoxID; }
    std::string Name() const override { return {}; }
    void Name(const std::string&) override {}
    void SetCoinPrice(int value) override { coinPrice = value; }
    void SetDiamondPrice(int value) override { diamondPrice = value; }
    bool IsNew() const override { return ReadNewFlag(NewFlagPrefix, NotOwned()); }
    void SetIsNew(bool value) override { WriteNewFlag(NewFlagPrefix, value); }
};

} // namespace Mewsly
