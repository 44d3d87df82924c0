/*
 * Searches the authored quest catalogue and passes progress reports on to the player's quest
 * records. A report enters through the static overload, which finds the manager and the local
 * player's record, and goes on to the member overload, which offers it to the given records and
 * raises OnQuestTargetFinished. Progress is stored in the records, not in the manager.
 */
#include "game/quests/global_quest_manager.h"

#include "game/player/local_player.h"

namespace Mewsly {

GlobalQuest* GlobalQuestManager::GetGlobalQuest(std::int32_t id) const
{
    for (const auto& entry : globalQuests)
        if (GlobalQuest* quest = entry.Get(); quest && quest->Id() == id)
            return quest;
    return nullptr;
}

GlobalQuestTarget* GlobalQuestManager::TryGetQuestTarget(std::string_view guid) const
{
    for (const auto& entry : globalQuests)
        if (const GlobalQuest* quest = entry.Get())
            if (GlobalQuestTarget* target = quest->TryGetQuestTarget(guid))
                return target;
    return nullptr;
}

void GlobalQuestManager::ProcessValueChange(const std::vector<std::shared_ptr<GlobalQuestRecord>>& currentQuests,
                                            GlobalQuestTargetType targetType, std::int32_t value,
                                            std::int32_t enumValue, std::string_view)
{
    // A copy, so that a handler of the finish may change the list.
    const auto quests = currentQuests;
    // One report can complete several quests: when two records return true, the callback fires
    // twice, each time before the next record sees the report. The copied shared pointers keep the
    // records alive even if a handler removes them from the player's list.
    for (const auto& quest : quests)
        if (quest && quest->ProcessValueChange(targetType, value, enumValue))
            OnQuestTargetFinished.Invoke();
}

void GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType targetType, std::int32_t value,
                                            std::int32_t enumValue, std::string_view enumValueName)
{
    GlobalQuestManager* manager = Instance();
    if (!manager)
        return;
    // Held while the reports run, should a handler replace the player's record.
    const std::shared_ptr<PlayerRecord> record = LocalPlayer::Instance()->Record();
    manager->ProcessValueChange(record->CurrentGlobalQuests(), targetType, value, enumValue, enumValueName);
}

} // namespace Mewsly
