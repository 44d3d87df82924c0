/*
 * Builds a progress record from the quest's id alone, which the record looks up again in the
 * catalogue, and matches the target by guid.
 */
#include "game/quests/global_quest.h"

#include "game/quests/global_quest_record.h"

namespace Mewsly {

std::shared_ptr<GlobalQuestRecord> GlobalQuest::GetQuestRecord() const
{
    return std::make_shared<GlobalQuestRecord>(id);
}

GlobalQuestTarget* GlobalQuest::TryGetQuestTarget(std::string_view guid) const
{
    GlobalQuestTarget* own = target.Get();
    return own && own->uniqueID == guid ? own : nullptr;
}

} // namespace Mewsly
