#pragma once

#include "game/items/abstract_item.h"

namespace Mewsly {

// A paid period of the hotel-cleaning service, charged at its diamond price.
class CleaningLadyItem : public AbstractItem {
    RTTR_ENABLE(AbstractItem)
public:
    static constexpr std::string_view NewFlagPrefix = "CleaningLadyItem.IsNew.";

    int duration = 0; // days

    int Duration() const { return duration; }
    std::string Name() const override { return name(); }
    void Name(const std::string&) override {}
    bool IsNew() const override { return ReadNewFlag(NewFlagPrefix, true); }
    void SetIsNew(bool value) override { WriteNewFlag(NewFlagPrefix, value); }
};

} // namespace Mewsly
