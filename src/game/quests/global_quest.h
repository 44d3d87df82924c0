#pragma once

#include "engine/core/asset.h"
#include "engine/core/object.h"
#include "game/quests/global_quest_target.h"
#include "game/quests/quest_category.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Mewsly {

struct GlobalQuestRecord;

// One authored global quest: its line, its reward and its target.
class GlobalQuest : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr std::int32_t InvalidID = -1;

    std::int32_t id = InvalidID;
    QuestCategory category = static_cast<QuestCategory>(0);
    std::int32_t creditsReward = 0;
    std::int32_t diamondsReward = 0;
    Engine::Handle<GlobalQuestTarget> target;

    std::int32_t Id() const { return id; }
    QuestCategory Category() const { return category; }
    GlobalQuestTarget* Target() const { return target.Get(); }
    std::int32_t CreditsReward() const { return creditsReward; }
    std::int32_t DiamondsReward() const { return diamondsReward; }

    // A new progress record for this quest, made from the catalogue entry of its id.
    std::shared_ptr<GlobalQuestRecord> GetQuestRecord() const;
    // The target when its unique id is the guid; else null.
    GlobalQuestTarget* TryGetQuestTarget(std::string_view guid) const;
};

} // namespace Mewsly
