/*
 * Brings a freshly loaded record into a usable state in two passes: the first fills members that
 * the saved data lacks, the second corrects values that are out of range. The second pass relies
 * on the first, since it dereferences some containers without checking them. Small helpers each
 * check one kind of value, change it in place and note the field in a shared Corrections object.
 * That object is logged at the end and decides whether the record is marked as corrected.
 */
#include "game/player/player_record.h"

#include "engine/core/log.h"
#include "game/items/cat_box_item_manager.h"
#include "game/items/cat_type_item.h"
#include "game/world/cat_manager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace Mewsly {
namespace {

// Collects the fields of one kind of correction, so that each kind logs one warning.
class Corrections {
public:
    // A field is listed once per kind however often it is noted: ten guests with clamped needs
    // name catProperties a single time.
    void Note(const std::string& kind, const std::string& field)
    {
        auto& fields = byKind_[kind];
        if (std::find(fields.begin(), fields.end(), field) == fields.end())
            fields.push_back(field);
    }
    bool Any() const { return !byKind_.empty(); }
    void Log() const
    {
        // The map sorts the kinds alphabetically, while the fields keep the order in which they
        // were noted. Negative credits and xp end up in one line that closes with "negative values
        // set to 0: credits, xp".
        for (const auto& [kind, fields] : byKind_) {
            std::string names;
            for (const auto& field : fields)
                names += (names.empty() ? "" : ", ") + field;
            Engine::Log::Warning("PlayerRecord: damaged data corrected, " + kind + ": " + names);
        }
    }

private:
    std::map<std::string, std::vector<std::string>> byKind_;
};

void NotBelowZero(std::int32_t& value, const char* field, Corrections& corrections)
{
    if (value < 0) {
        value = 0;
        corrections.Note("negative values set to 0", field);
    }
}

void Finite(double& value, const char* field, Corrections& corrections)
{
    // Catches NaN as well as both infinities.
    if (!std::isfinite(value)) {
        value = 0.0;
        corrections.Note("non-finite values set to 0", field);
    }
}

// Both ends are valid: 0, which means not set, and MaxTicks itself.
bool OutsideCalendar(std::int64_t ticks) { return ticks < 0 || ticks > Engine::DateTime::MaxTicks; }

void InCalendar(std::int64_t& ticks, const char* field, Corrections& corrections)
{
    if (OutsideCalendar(ticks)) {
        ticks = 0;
        corrections.Note("ticks outside the calendar set to 0 (not set)", field);
    }
}

void ClampNeeds(CatProperties& needs, const char* field, Corrections& corrections)
{
    // The loop goes over pointers so that it can write back to the fields. 130 becomes 100 and -5
    // becomes 0; values already in range are not noted.
    for (std::int32_t* need : {&needs.wellBeing, &needs.hygiene, &needs.fun, &needs.health, &needs.energy}) {
        const std::int32_t clamped = std::clamp(*need, 0, 100);
        if (clamped != *need) {
            *need = clamped;
            corrections.Note("needs outside 0..100 clamped", field);
        }
    }
}

// A pose is kept only as three (position) or four (rotation) finite numbers.
void UsablePose(std::optional<std::vector<float>>& pose, std::size_t components, const char* field,
                Corrections& corrections)
{
    if (!pose)
        return;
    // One bad number costs the whole pose: a position with a NaN in it is dropped, not patched
    // with 0.
    const bool usable = pose->size() == components &&
                        std::all_of(pose->begin(), pose->end(), [](float v) { return std::isfinite(v); });
    if (!usable) {
        pose.reset();
        corrections.Note("unusable saved poses dropped", field);
    }
}

template <class T>
void DropNone(std::optional<std::vector<std::shared_ptr<T>>>& list, const char* field, Corrections& corrections)
{
    // An absent list stays absent; only null pointers inside an existing one are removed.
    if (list && std::erase(*list, nullptr) > 0)
        corrections.Note("empty entries dropped", field);
}

void DropEmptyPairs(const std::shared_ptr<AbstractItemArray>& inventory, const char* field, Corrections& corrections)
{
    // The pointer may be null here, because RepairOlderForm does not create the decoration and
    // mini-game inventories.
    if (inventory && inventory->RemovePairsBelowOne() > 0)
        corrections.Note("inventory pairs with a count below 1 dropped", field);
}

} // namespace

// The order matters: CorrectDamage reads activeCats, lastDirtUpdates and savedDirtValues without a
// check, and RepairOlderForm makes sure that they exist.
void PlayerRecord::OnDeserialized()
{
    RepairOlderForm();
    CorrectDamage();
}

// Fills what older saved forms lack. It sends no events: no player holds the record yet.
void PlayerRecord::RepairOlderForm()
{
    if (sessionCount == 0)
        sessionCount = 1;

    // Only a missing inventory receives the free items; one that was saved empty stays empty.
    // Without a CatManager the new inventory is left empty too.
    if (!catTypeItemInventory) {
        catTypeItemInventory = std::make_shared<CatTypeItemArray>();
        if (const CatManager* manager = CatManager::Instance()) {
            for (const CatTypeItem* item : manager->GetFreeItems(Level(), HotelStars()))
                AddItems(item, 1, false);
            // If the free items brought in the ComingSoonID entry, one piece of it is taken out
            // again.
            const CatTypeItem* comingSoon = manager->GetCatTypeItem(CatTypeItem::ComingSoonID);
            if (comingSoon && catTypeItemInventory->GetItemPair(CatTypeItem::ComingSoonID))
                catTypeItemInventory->RemoveItem(comingSoon, 1);
        }
    }

    if (!consumableItemInventory)
        consumableItemInventory = std::make_shared<ConsumableItemArray>();
    if (!newCatTypes)
        newCatTypes.emplace();
    if (!activeCats)
        activeCats.emplace();
    if (!achievementProgress)
        achievementProgress.emplace();

    // Follows the same rule as the cat types. A hotel with stars also gets the old boxes of its
    // rating on top of the free ones.
    if (!catBoxItemInventory) {
        catBoxItemInventory = std::make_shared<CatBoxItemArray>();
        if (const CatBoxItemManager* manager = CatBoxItemManager::Instance()) {
            std::vector<CatBoxItem*> boxes = manager->GetFreeItems(Level(), HotelStars());
            if (hotelStars != HotelStars::ZeroStars)
                for (CatBoxItem* box : manager->GetOldCatBoxes(hotelStars))
                    boxes.push_back(box);
            for (const CatBoxItem* box : boxes)
                AddItems(box, 1, false);
        }
    }

    if (!savedDirtValues)
        savedDirtValues.emplace();
    if (!lastDirtUpdates)
        lastDirtUpdates.emplace();
    if (!cleaningStates)
        cleaningStates.emplace();
    // Has to exist before the quest check below, which may clear it through the optional.
    if (!finishedGlobalquests)
        finishedGlobalquests.emplace();

    // A save from before the quest lines restarts them from the first quest.
    if (!currentGlobalQuests) {
        currentGlobalQuests.emplace();
        finishedGlobalquests->clear();
    }

    // Dropped on every load, whatever the save held.
    currentGlobalQuest.reset();
}

// The record comes from the preference store and from the cloud: outside input. Values
// that the game never produces are corrected to safe ones, each kind with one warning,
// and the record remembers that it was corrected.
void PlayerRecord::CorrectDamage()
{
    Corrections corrections;

    // Null entries go first, because the loop over the guests dereferences each one.
    DropNone(activeCats, "activeCats", corrections);
    DropNone(currentGlobalQuests, "currentGlobalQuests", corrections);
    if (activeCats) {
        // Guests are compared by address: the same object listed twice is kept once, while two
        // separate guests with equal values both stay.
        std::set<const CatRecord*> seen;
        const auto twice = std::erase_if(*activeCats, [&seen](const auto& cat) { return !seen.insert(cat.get()).second; });
        if (twice > 0)
            corrections.Note("guests listed twice kept once", "activeCats");
    }

    for (const auto& cat : *activeCats) {
        // Both sets of needs must exist before the clamping below, which dereferences them.
        if (!cat->catProperties) {
            cat->catProperties = std::make_shared<CatProperties>();
            corrections.Note("guests without needs given the default needs", "catProperties");
        }
        if (!cat->lastShownProperties) {
            cat->lastShownProperties = std::make_shared<CatProperties>();
            corrections.Note("guests without needs given the default needs", "lastShownProperties");
        }
        ClampNeeds(*cat->catProperties, "catProperties", corrections);
        ClampNeeds(*cat->lastShownProperties, "lastShownProperties", corrections);
        UsablePose(cat->lastPosition, 3, "lastPosition", corrections);
        UsablePose(cat->lastRotation, 4, "lastRotation", corrections);
    }

    DropEmptyPairs(decorationInventory, "decorationInventory", corrections);
    DropEmptyPairs(miniGameItemInventory, "miniGameItemInventory", corrections);
    DropEmptyPairs(catTypeItemInventory, "catTypeItemInventory", corrections);
    DropEmptyPairs(consumableItemInventory, "consumableItemInventory", corrections);
    DropEmptyPairs(catBoxItemInventory, "catBoxItemInventory", corrections);

    // Each number is corrected on its own; the held amounts are not recomputed from the totals
    // here.
    NotBelowZero(credits, "credits", corrections);
    NotBelowZero(totalCredits, "totalCredits", corrections);
    NotBelowZero(totalCreditsSpent, "totalCreditsSpent", corrections);
    NotBelowZero(diamonds, "diamonds", corrections);
    NotBelowZero(totalDiamonds, "totalDiamonds", corrections);
    NotBelowZero(totalDiamondsSpent, "totalDiamondsSpent", corrections);
    NotBelowZero(xp, "xp", corrections);
    NotBelowZero(daysPlayed, "daysPlayed", corrections);
    NotBelowZero(numSkippedMissions, "numSkippedMissions", corrections);
    NotBelowZero(numFinishedMissions, "numFinishedMissions", corrections);
    NotBelowZero(numPerfectMissions, "numPerfectMissions", corrections);
    NotBelowZero(valueSmashedTotal, "valueSmashedTotal", corrections);
    NotBelowZero(sessionCount, "sessionCount", corrections);

    InCalendar(cleaningLadyExpirationDate, "cleaningLadyExpirationDate", corrections);
    InCalendar(endDayCooldown, "endDayCooldown", corrections);
    // A bad time resets only its own entry, and the key stays in the map. In a later merge its 0
    // counts as older than any positive cloud time.
    for (auto& [key, ticks] : *lastDirtUpdates)
        InCalendar(ticks, "lastDirtUpdates", corrections);

    Finite(timeTotal, "timeTotal", corrections);
    Finite(timePettingTotal, "timePettingTotal", corrections);
    // Handled here and not by Finite, which takes a double by reference.
    for (auto& [key, dirt] : *savedDirtValues) {
        if (!std::isfinite(dirt)) {
            dirt = 0.0f;
            corrections.Note("non-finite values set to 0", "savedDirtValues");
        }
    }

    corrections.Log();
    // Assigned anew on each run, so a load without corrections clears the mark. Members filled in
    // by RepairOlderForm do not count as corrections.
    wasCorrected = corrections.Any();
}

} // namespace Mewsly
