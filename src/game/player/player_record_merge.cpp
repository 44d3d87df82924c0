/*
 * Merges a cloud record into the live one. Counters, lifetime totals and times take the larger
 * value, and inventories gain only what they lack, so progress found in both records is not
 * counted twice. MergeRecord runs four steps in a fixed order; each changes this record directly
 * and appends its text to one shared report. The change flags are gathered on the way and leave in
 * a single event after the last step.
 */
#include "game/player/player_record.h"

#include "engine/core/log.h"
#include "game/extensions/enum_name.h"
#include "game/quests/global_quest_manager.h"
#include "game/world/decoration_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Mewsly {
namespace {

constexpr const char* ReportHeading = "Merging Cloud Data with Local Data...\n\n";

// What is held now, from what was earned and spent over the game. Damaged or merged
// totals may say more was spent than earned: nothing is then held, never a negative count.
std::int32_t HeldFrom(std::int32_t total, std::int32_t spent)
{
    // The subtraction runs in 64 bits, where no two 32-bit values can overflow it. With 100 earned
    // and 150 spent it gives -50, and the clamp turns that into 0.
    const std::int64_t held = std::int64_t{total} - std::int64_t{spent};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(held, 0, std::numeric_limits<std::int32_t>::max()));
}

// Takes over the larger lifetime totals of one currency and recomputes what is held. True
// when either total differed.
bool MergeCurrency(std::int32_t& total, std::int32_t& spent, std::int32_t& held, std::int32_t cloudTotal,
                   std::int32_t cloudSpent)
{
    // Equal totals leave held untouched; it is recomputed only when a total differs.
    if (total == cloudTotal && spent == cloudSpent)
        return false;
    // Each total takes its own maximum, so the two may come from different sides. Local 500 earned
    // and 200 spent with cloud 450 and 300 gives 500 and 300, so 200 are held.
    total = std::max(total, cloudTotal);
    spent = std::max(spent, cloudSpent);
    held = HeldFrom(total, spent);
    return true;
}

// Keeps the larger value and returns true whenever the two differed, even if the local one won: 7
// here and 5 in the cloud leaves 7 and still returns true. Callers therefore report a difference,
// not necessarily a change.
template <class T>
bool TakeLarger(T& local, T cloud)
{
    if (local == cloud)
        return false;
    local = std::max(local, cloud);
    return true;
}

// Adds what the cloud inventory holds more of, item by item, without the stack limit:
// the merge only ever adds. Ids the catalogue does not know are skipped.
bool MergeItems(AbstractItemArray& local, const AbstractItemArray& cloud, const char* kind, std::string& lines)
{
    bool added = false;
    const std::vector<AbstractItemPair> pairs = cloud.Pairs();
    for (const AbstractItemPair& pair : pairs) {
        const AbstractItem* item = cloud.GetItem(pair.id);
        if (!item)
            continue;
        // Only the difference is added: 2 here and 5 in the cloud adds 3. Adding the full cloud
        // count would raise the stock again with every merge.
        const int held = local.Count(pair.id);
        if (pair.count <= held)
            continue;
        // An item that AddItem refuses counts neither for the Inventory flag nor for the report.
        if (local.AddItem(item, pair.count - held)) {
            added = true;
            lines += fmt::format("{} item [{}] added ({})\n", kind, pair.id, pair.count - held);
        }
    }
    return added;
}

} // namespace

// With a null cloudSave, or with this very record, nothing is merged, yet the event still goes
// out, carrying None. The result refers to this record, not to a copy.
PlayerRecord& PlayerRecord::MergeRecord(PlayerRecord* cloudSave)
{
    Engine::Log::Info(std::string("Merging with ") + (cloudSave ? "cloudsave" : "null"));
    RecordChangeType flags = RecordChangeType::None;
    if (cloudSave == this) {
        // The cache holds the live record after a cloud save: there is nothing to take over.
        Engine::Log::Info("PlayerRecord.MergeRecord: the cloud record is this record; nothing is merged");
    } else if (cloudSave) {
        // Stays empty when no step has anything to tell, and then the heading is not logged
        // either.
        std::string report;
        // The steps run in this order: the operands of | would run in any.
        flags = MergePlayerData(*cloudSave, report);
        flags = flags | MergeInventory(*cloudSave, report);
        // The results of this step and the next are not used, since both return None in every
        // case.
        MergeStatistics(*cloudSave, report);
        MergeCleaningData(*cloudSave, report);
        if (!report.empty())
            Engine::Log::Info(ReportHeading + report);
    }
    // Sent last, so that the record is fully merged when the event leaves. For a separate cloud
    // record the flags hold at least AchievementsChanged.
    SendEvent(flags, false, nullptr);
    return *this;
}

// Only the currencies, the experience and the achievements set flags here; quests, the tutorial
// step and the cooldown show up in the report alone. Finished quests have to be merged before
// active ones, because the start of a quest depends on what is finished.
RecordChangeType PlayerRecord::MergePlayerData(PlayerRecord& cloudSave, std::string& report)
{
    RecordChangeType flags = RecordChangeType::None;
    std::string lines;

    if (MergeCurrency(totalCredits, totalCreditsSpent, credits, cloudSave.totalCredits, cloudSave.totalCreditsSpent)) {
        flags = flags | RecordChangeType::Credits;
        lines += fmt::format("Merged Credits: gained {}, used {}, current {}\n\n", totalCredits, totalCreditsSpent,
                             credits);
    }
    if (MergeCurrency(totalDiamonds, totalDiamondsSpent, diamonds, cloudSave.totalDiamonds,
                      cloudSave.totalDiamondsSpent)) {
        flags = flags | RecordChangeType::Diamonds;
        lines += fmt::format("Merged Diamonds: gained {}, used {}, current {}\n\n", totalDiamonds, totalDiamondsSpent,
                             diamonds);
    }
    // No Level change goes out, even when the level differs: the screens read the level
    // from the experience they are told about.
    if (TakeLarger(xp, cloudSave.xp)) {
        flags = flags | RecordChangeType::XP;
        lines += fmt::format("Merged XP: current {}\n\n", xp);
    }

    // Told in every case, also for an empty map, so that the achievements are reported again.
    flags = flags | RecordChangeType::AchievementsChanged;
    const std::map<std::string, std::int32_t> cloudAchievements = cloudSave.AchievementProgress();
    if (!cloudAchievements.empty()) {
        auto& progress = AchievementProgress();
        lines += "Merged Achievement Progress:\n";
        for (const auto& [id, count] : cloudAchievements) {
            // An id missing here counts as 0 and is created. With 6 here and 4 in the cloud, 6
            // stays; ids known only here are not visited.
            const auto found = progress.find(id);
            const std::int32_t merged = std::max(found == progress.end() ? 0 : found->second, count);
            progress[id] = merged;
            lines += fmt::format("[{}]: {}\n", id, merged);
        }
        lines += "\n";
    }

    std::string finished;
    const std::vector<std::int32_t> cloudFinished = cloudSave.FinishedGlobalquests();
    for (const std::int32_t id : cloudFinished) {
        if (HasFinishedGlobalQuest(id))
            continue;
        // A quest that the cloud has finished must not stay active here, so it moves to the
        // finished list and its entry is taken out of the active ones.
        FinishedGlobalquests().push_back(id);
        Quests& active = CurrentGlobalQuests();
        const auto found = std::find_if(active.begin(), active.end(),
                                        [id](const auto& quest) { return quest && quest->GlobalQuestId() == id; });
        if (found != active.end())
            active.erase(found);
        finished += fmt::format("[{}] finished\n", id);
    }
    if (!finished.empty())
        lines += "Merged finished quests:\n" + finished + "\n";

    // A quest finished here, or one whose line has a quest here, is refused by the start;
    // any other one starts with the cloud's progress.
    std::string started;
    // By now the cloud's finished quests are in this record too, so a quest finished on either
    // side is refused.
    const Quests cloudActive = cloudSave.CurrentGlobalQuests();
    const GlobalQuestManager* catalogue = GlobalQuestManager::Instance();
    for (const auto& cloudQuest : cloudActive) {
        if (!cloudQuest)
            continue;
        // Without a catalogue, or for an id it does not know, no quest is started.
        const GlobalQuest* quest = catalogue ? catalogue->GetGlobalQuest(cloudQuest->GlobalQuestId()) : nullptr;
        if (!quest)
            continue;
        StartGlobalQuest(quest, cloudQuest.get());
        started += fmt::format("[{}] started\n", cloudQuest->GlobalQuestId());
    }
    if (!started.empty())
        lines += "Merged current active quests:\n" + started + "\n";

    // Any rating other than ZeroStars also counts as a finished tutorial, whatever step was saved.
    // The stars themselves are not merged.
    const bool cloudFinishedTutorial =
        cloudSave.currentTutorialStep == TutorialStep::Finished || cloudSave.hotelStars != HotelStars::ZeroStars;
    if (cloudFinishedTutorial && currentTutorialStep != TutorialStep::Finished) {
        currentTutorialStep = TutorialStep::Finished;
        lines += fmt::format("Merged current tutorial step: {}\n\n", EnumName(currentTutorialStep));
    }

    const Engine::DateTime cloudCooldown = cloudSave.EndDayCooldown();
    // The later cooldown wins. The report shows only hour and minute, so two cooldowns on
    // different days can look alike there.
    if (EndDayCooldown() < cloudCooldown) {
        EndDayCooldown(cloudCooldown);
        lines += fmt::format("Merged end day cooldown: {:02}:{:02}\n\n", cloudCooldown.Hour(), cloudCooldown.Minute());
    }

    if (!lines.empty())
        report += lines + "\n";
    return flags;
}

RecordChangeType PlayerRecord::MergeInventory(PlayerRecord& cloudSave, std::string& report)
{
    std::string lines;
    bool added = MergeItems(DecorationInventory(), cloudSave.DecorationInventory(), "deco", lines);
    // The call stands to the left of ||, so it runs even when added is already true. The other way
    // round, the first inventory to gain something would keep the later ones from being merged.
    added = MergeItems(MiniGameItemInventory(), cloudSave.MiniGameItemInventory(), "minigame", lines) || added;
    added = MergeItems(CatTypeItemInventory(), cloudSave.CatTypeItemInventory(), "cat type", lines) || added;
    added = MergeItems(ConsumableItemInventory(), cloudSave.ConsumableItemInventory(), "consumable", lines) || added;
    added = MergeItems(CatBoxItemInventory(), cloudSave.CatBoxItemInventory(), "cat box", lines) || added;
    if (!lines.empty())
        report += "Merged current inventory:\n" + lines + "\n";
    return added ? RecordChangeType::Inventory : RecordChangeType::None;
}

RecordChangeType PlayerRecord::MergeStatistics(PlayerRecord& cloudSave, std::string& report)
{
    std::string lines;
    if (TakeLarger(sessionCount, cloudSave.sessionCount))
        lines += fmt::format("session count: {}\n\n", sessionCount);
    // The days go through their setter, which is called whenever the numbers differ: 12 here and 9
    // in the cloud calls it with 12.
    if (daysPlayed != cloudSave.daysPlayed) {
        DaysPlayed(std::max(daysPlayed, cloudSave.daysPlayed));
        lines += fmt::format("days played: {}\n\n", daysPlayed);
    }
    if (TakeLarger(numPerfectMissions, cloudSave.numPerfectMissions))
        lines += fmt::format("perfect missions: {}\n\n", numPerfectMissions);
    if (TakeLarger(valueSmashedTotal, cloudSave.valueSmashedTotal))
        lines += fmt::format("smashed value: {}\n\n", valueSmashedTotal);
    if (TakeLarger(timePettingTotal, cloudSave.timePettingTotal))
        lines += fmt::format("petting total: {}\n\n", TimePettingTotal().ToString());
    // The play time, the declined and finished missions and the played-mission list are
    // this device's own and stay as they are.
    if (!lines.empty())
        report += "Merged statistics:\n" + lines + "\n";
    return RecordChangeType::None;
}

// For each room the record with the later update time supplies the state. Dirt is not merged by
// the larger value, because a freshly cleaned room has less of it and is still the newer state.
RecordChangeType PlayerRecord::MergeCleaningData(PlayerRecord& cloudSave, std::string& report)
{
    bool merged = false;
    if (const DecorationManager* manager = DecorationManager::Instance()) {
        for (const Engine::SceneObject* room :
             {manager->Playroom(), manager->Careroom(), manager->CatRoom(), manager->Medicalroom()}) {
            if (!room)
                continue;
            const std::string& name = room->name();
            // The keys are built from the scene object's name: a room named A uses A_lastUpdate,
            // A_savedDirt and A_isCleaning. Renaming the object cuts the room off from its saved
            // values.
            const std::string lastUpdateKey = name + "_lastUpdate";
            const auto& cloudUpdates = cloudSave.LastDirtUpdates();
            const auto cloudUpdate = cloudUpdates.find(lastUpdateKey);
            if (cloudUpdate == cloudUpdates.end())
                continue;
            const auto localUpdate = LastDirtUpdates().find(lastUpdateKey);
            // A room without an update time here counts as 0 ticks, so any positive cloud time is
            // newer. On equal times the local state stays.
            const std::int64_t localTicks = localUpdate == LastDirtUpdates().end() ? 0 : localUpdate->second;
            if (cloudUpdate->second <= localTicks)
                continue;
            SetLastDirtUpdate(lastUpdateKey, cloudUpdate->second);
            const std::string dirtKey = name + "_savedDirt";
            // A value that the cloud does not hold leaves the local one in place.
            if (const auto dirt = cloudSave.SavedDirtValues().find(dirtKey); dirt != cloudSave.SavedDirtValues().end())
                SetSavedDirt(dirtKey, dirt->second);
            const std::string cleaningKey = name + "_isCleaning";
            if (const auto cleaning = cloudSave.CleaningStates().find(cleaningKey);
                cleaning != cloudSave.CleaningStates().end())
                SetCleaningState(cleaningKey, cleaning->second);
            merged = true;
        }
    }
    // Stands outside the manager check, so the date is merged even when there is no
    // DecorationManager.
    const Engine::DateTime cloudExpiration = cloudSave.CleaningLadyExpirationDate();
    if (CleaningLadyExpirationDate() < cloudExpiration) {
        CleaningLadyExpirationDate(cloudExpiration);
        merged = true;
    }
    if (merged)
        report += "Merged cleaning data:\n";
    return RecordChangeType::None;
}

} // namespace Mewsly
