#pragma once

#include "engine/core/asset.h"
#include "game/quests/global_quest_target_type.h"

#include <cstdint>
#include <string>

namespace Mewsly {

// The goal of one global quest. Each kind of target says which reports count, how much,
// and when the accumulated value reaches the goal; the base counts nothing.
class GlobalQuestTarget : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    // Authored once per target; saved progress names its target by it.
    std::string uniqueID;

    virtual GlobalQuestTargetType TargetType() const { return GlobalQuestTargetType::CatsOfType; }
    virtual std::int32_t TargetAmount() const { return 0; }
    // Days within which the goal must be reached; 0 is no limit.
    virtual std::int32_t Timelimit() const { return 0; }
    virtual bool AlternateOption() const { return false; }
    virtual bool IsFinished(std::int64_t currentSave) const { return false; }
    // How much of one report counts; nothing at 0 or below.
    virtual std::int64_t ValidateValueChange(std::int64_t value, std::int32_t enumValue, std::int64_t currentValue) const
    {
        return 0;
    }
    virtual std::string GetLocalizedString(std::int64_t currentValue) const { return {}; }
    virtual std::string GetProgressString(std::int64_t currentValue) const { return {}; }
};

} // namespace Mewsly
