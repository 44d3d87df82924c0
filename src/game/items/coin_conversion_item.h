#pragma once

#include "game/items/abstract_item.h"

namespace Mewsly {

// An exchange of the item's diamond price for coinAmount coins; nothing enters an inventory.
class CoinConversionItem : public AbstractItem {
    RTTR_ENABLE(AbstractItem)
public:
    static constexpr std::string_view NewFlagPrefix = "CoinConversionItem.IsNew.";

    int coinAmount = 0;

    int CoinAmount() const { return coinAmount; }
    std::string Name() const override { return name(); }
    void Name(const std::string&) override {}
    bool IsNew() const override { return ReadNewFlag(NewFlagPrefix, true); }
    void SetIsNew(bool value) override { WriteNewFlag(NewFlagPrefix, value); }
};

} // namespace Mewsly
