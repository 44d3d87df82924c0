/*
 * Walks the achievement list once and stops at the first problem: a value of the wrong type, an
 * empty id or an id already seen. Each failure adds one message and returns false.
 */
#include "online/achievements/achievement_verify_attributes.h"

#include "online/achievements/serialized_achievement.h"

#include <set>

namespace Mewsly {

bool VerifyUniqueAchievementIdsAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    using List = std::vector<Engine::Handle<Qor::Platform::Social::Achievements::SerializedAchievement>>;
    if (!value.is_type<List>()) {
        messages.emplace_back("VerifyUniqueAchievementIdsAttribute can only be applied to achievement lists.",
                              Qor::AssetVerifier::MessageSeverity::Internal);
        return false;
    }
    std::set<std::string> seen;
    for (const auto& entry : value.get_value<List>()) {
        // An empty slot is no failure and takes no part in the comparison.
        if (!entry)
            continue;
        const std::string& id = entry->AchievementsId();
        if (id.empty()) {
            messages.emplace_back("An achievement has no id.", serverity, entry.Get());
            return false;
        }
        // The second member is false when the id was already in the set, so the message names the
        // later of two equal entries.
        if (!seen.insert(id).second) {
            messages.emplace_back("The achievement id '" + id + "' is used twice.", serverity, entry.Get());
            return false;
        }
    }
    return true;
}

} // namespace Mewsly
