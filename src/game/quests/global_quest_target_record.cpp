/*
 * Accumulates progress towards one quest target and latches its completion. ProcessValue lets the
 * target decide how much of a report counts, adds that to currentValue and tells the caller
 * whether the goal is met; IsFinished is what stores the answer in finished. OnDayEnded counts
 * days and restarts a target whose time ran out. Without a bound target no progress is added, so
 * OnDeserialized has to find it by targetGUID before reports can count again.
 */
#include "game/quests/global_quest_target_record.h"

#include "game/quests/global_quest_manager.h"

#include <limits>

namespace Mewsly {

namespace {

// Saved values are outside input: a sum past the int64 range stays at its limit.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

} // namespace

GlobalQuestTargetRecord::GlobalQuestTargetRecord(GlobalQuestTarget* boundTarget) : target(boundTarget)
{
    if (boundTarget)
        targetGUID = boundTarget->uniqueID;
}

bool GlobalQuestTargetRecord::IsFinished()
{
    if (finished)
        return true;
    const GlobalQuestTarget* own = target.Get();
    finished = own && own->IsFinished(currentValue);
    return finished;
}

bool GlobalQuestTargetRecord::ProcessValue(std::int64_t value, std::int32_t enumValue)
{
    const GlobalQuestTarget* own = target.Get();
    if (!own)
        return false;
    const std::int64_t delta = own->ValidateValueChange(value, enumValue, currentValue);
    if (delta <= 0)
        return false;
    currentValue = SaturatingAdd(currentValue, delta);
    // Until IsFinished has been called, later counted reports return true again: for a target
    // finished from 10 upwards, reports of 10 and then 1 both do.
    return !finished && own->IsFinished(currentValue);
}

void GlobalQuestTargetRecord::OnDayEnded()
{
    if (currentDay < std::numeric_limits<std::int32_t>::max())
        ++currentDay;
    const GlobalQuestTarget* own = target.Get();
    if (!own || own->Timelimit() == 0)
        return;
    // With a limit of 3, the third day end brings currentDay to 3 and clears both counters unless
    // the goal is met. Calling IsFinished instead of reading finished latches a goal that was met
    // but not yet latched, which the reset would otherwise erase.
    if (currentDay >= own->Timelimit() && !IsFinished()) {
        currentDay = 0;
        currentValue = 0;
    }
}

void GlobalQuestTargetRecord::CopyDataFrom(const GlobalQuestTargetRecord& other)
{
    currentDay = other.currentDay;
    currentValue = other.currentValue;
    finished = IsFinished();
}

std::string GlobalQuestTargetRecord::GetLocalizedString() const
{
    const GlobalQuestTarget* own = target.Get();
    return own ? own->GetLocalizedString(currentValue) : std::string();
}

std::string GlobalQuestTargetRecord::GetProgressString() const
{
    const GlobalQuestTarget* own = target.Get();
    return own ? own->GetProgressString(currentValue) : std::string();
}

void GlobalQuestTargetRecord::OnDeserialized()
{
    const GlobalQuestManager* manager = GlobalQuestManager::Instance();
    target = manager ? manager->TryGetQuestTarget(targetGUID) : nullptr;
}

} // namespace Mewsly
