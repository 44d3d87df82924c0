#pragma once

#include "game/quests/global_quest_target_record.h"
#include "game/quests/global_quest_target_type.h"
#include "game/quests/quest_category.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mewsly {

// One current global quest of the player, saved in the player record.
struct GlobalQuestRecord {
    std::int32_t globalQuestId = -1;
    QuestCategory category = static_cast<QuestCategory>(0);
    std::shared_ptr<GlobalQuestTargetRecord> targetRecord;
    // Of an older saved form; dropped whenever a record is read.
    std::optional<std::vector<std::shared_ptr<GlobalQuestTargetRecord>>> targetRecords;
    // Of an older saved form; always false.
    bool hasRecentlyFinishedTarget = false;
    std::int32_t coinReward = 0;
    std::int32_t diamondReward = 0;

    GlobalQuestRecord() = default;
    // Takes the target, line and rewards of the catalogue's quest of that id; only the
    // id when the catalogue has none.
    explicit GlobalQuestRecord(std::int32_t questId);

    std::int32_t GlobalQuestId() const { return globalQuestId; }
    QuestCategory Category() const { return category; }
    const std::shared_ptr<GlobalQuestTargetRecord>& TargetRecord() const { return targetRecord; }
    std::int32_t CoinReward() const { return coinReward; }
    std::int32_t DiamondReward() const { return diamondReward; }

    // The target record's latch; false without one.
    bool IsComplete() const;
    void OnDayEnded();
    // Hands the report to the target record when its target has the type. True when the
    // report made the target reached.
    bool ProcessValueChange(GlobalQuestTargetType targetType, std::int32_t value, std::int32_t enumValue);
    // The target's description and a line break.
    std::string GetLocalizedString() const;
    // After a load: a fresh target record of the quest's current target, keeping day and
    // value while the target is the same one. Nothing changes when the quest is gone.
    void UpdateQuestTargetRecord();

    void OnDeserialized();
};

} // namespace Mewsly
