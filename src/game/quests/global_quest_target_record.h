#pragma once

#include "engine/core/object.h"
#include "game/quests/global_quest_target.h"

#include <cstdint>
#include <string>

namespace Mewsly {

// The player's progress towards one quest target, saved inside its quest record. The
// target itself is not saved: it is found again by its unique id after a load.
struct GlobalQuestTargetRecord {
    std::int64_t currentValue = 0;
    std::string targetGUID;
    std::int32_t currentDay = 0;
    // Once set, the target counts as reached for good.
    bool finished = false;

    GlobalQuestTargetRecord() = default;
    explicit GlobalQuestTargetRecord(GlobalQuestTarget* boundTarget);

    std::int64_t CurrentValue() const { return currentValue; }
    std::int32_t CurrentDay() const { return currentDay; }
    const std::string& GUID() const { return targetGUID; }
    // Null when the record's target is not in the catalogue.
    GlobalQuestTarget* Target() const { return target.Get(); }

    // The latch: the first answer of true from the target is kept.
    bool IsFinished();
    // Adds what the target accepts of one report. True when that made the target reached
    // while it was not latched yet; the report itself does not set the latch.
    bool ProcessValue(std::int64_t value, std::int32_t enumValue);
    // One more day; a time-limited target not reached in its days starts again from 0.
    void OnDayEnded();
    // Takes the other's day and value; the own target judges the latch anew.
    void CopyDataFrom(const GlobalQuestTargetRecord& other);

    std::string GetLocalizedString() const;
    std::string GetProgressString() const;

    // After a load: binds the target of the saved unique id.
    void OnDeserialized();

private:
    Engine::Handle<GlobalQuestTarget> target;
};

} // namespace Mewsly
