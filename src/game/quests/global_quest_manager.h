#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "foundation/singletons/component_singleton.h"
#include "game/quests/global_quest.h"
#include "game/quests/global_quest_record.h"
#include "game/quests/global_quest_target_type.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Mewsly {

// Holds the global quest catalogue of the scene "Main" and hands progress reports to the
// player's current quests.
class GlobalQuestManager : public Qor::ComponentSingleton<GlobalQuestManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Raised when a report makes a quest's target reached.
    Engine::Callback<void()> OnQuestTargetFinished;

    // Authored, in any order.
    std::vector<Engine::Handle<GlobalQuest>> globalQuests;

    const std::vector<Engine::Handle<GlobalQuest>>& GlobalQuests() const { return globalQuests; }

    // The first quest of the catalogue with the id, or null.
    GlobalQuest* GetGlobalQuest(std::int32_t id) const;
    // The target of the first quest whose target has the unique id, or null.
    GlobalQuestTarget* TryGetQuestTarget(std::string_view guid) const;

    // Hands one report to each of the current quests, in list order, whose target has the
    // type. The name only describes the enum value in diagnostics.
    void ProcessValueChange(const std::vector<std::shared_ptr<GlobalQuestRecord>>& currentQuests,
                            GlobalQuestTargetType targetType, std::int32_t value, std::int32_t enumValue,
                            std::string_view enumValueName = {});
    // The same for the local player's current quests; nothing without a manager.
    static void ProcessValueChange(GlobalQuestTargetType targetType, std::int32_t value, std::int32_t enumValue,
                                   std::string_view enumValueName);
};

} // namespace Mewsly
