/*
 * Tracks one quest of the player by pairing a catalogue id with a target record that holds the
 * progress. The constructor and UpdateQuestTargetRecord fetch the quest through the manager, the
 * first to start from zero and the second to renew the target after a load. The other progress
 * methods delegate to the target record and accept that there may be none.
 */
#include "game/quests/global_quest_record.h"

#include "game/quests/global_quest.h"
#include "game/quests/global_quest_manager.h"

namespace Mewsly {

namespace {

GlobalQuest* FindQuest(std::int32_t id)
{
    const GlobalQuestManager* manager = GlobalQuestManager::Instance();
    return manager ? manager->GetGlobalQuest(id) : nullptr;
}

} // namespace

GlobalQuestRecord::GlobalQuestRecord(std::int32_t questId) : globalQuestId(questId)
{
    if (const GlobalQuest* quest = FindQuest(questId)) {
        targetRecord = std::make_shared<GlobalQuestTargetRecord>(quest->Target());
        category = quest->Category();
        coinReward = quest->CreditsReward();
        diamondReward = quest->DiamondsReward();
    }
}

bool GlobalQuestRecord::IsComplete() const
{
    return targetRecord && targetRecord->IsFinished();
}

void GlobalQuestRecord::OnDayEnded()
{
    if (targetRecord)
        targetRecord->OnDayEnded();
}

bool GlobalQuestRecord::ProcessValueChange(GlobalQuestTargetType targetType, std::int32_t value, std::int32_t enumValue)
{
    // The type is compared first because enumValue has a meaning only for the reported kind: a
    // CatsCured report leaves a PetXTimes target untouched.
    if (!targetRecord || !targetRecord->Target() || targetRecord->Target()->TargetType() != targetType)
        return false;
    return targetRecord->ProcessValue(value, enumValue);
}

std::string GlobalQuestRecord::GetLocalizedString() const
{
    return (targetRecord ? targetRecord->GetLocalizedString() : std::string()) + "\n";
}

void GlobalQuestRecord::UpdateQuestTargetRecord()
{
    const GlobalQuest* quest = FindQuest(globalQuestId);
    if (!quest)
        return;
    auto fresh = std::make_shared<GlobalQuestTargetRecord>(quest->Target());
    // A quest that now has another target starts again at day 0 and value 0. Category and rewards
    // are not refreshed and stay as they were in the record.
    if (targetRecord && targetRecord->GUID() == fresh->GUID())
        fresh->CopyDataFrom(*targetRecord);
    targetRecord = std::move(fresh);
}

void GlobalQuestRecord::OnDeserialized()
{
    targetRecords.reset();
}

} // namespace Mewsly
