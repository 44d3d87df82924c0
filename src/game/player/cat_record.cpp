/*
 * Implements the rules that change a cat's needs, mission data and last pose. Writes to a need
 * pass through one shared setter that clamps and calls back; bringing health to 100 also reports
 * to the quests and ends the illness. The last shown needs are a second set, written separately,
 * and mission progress is computed the same way over either set. Initialize starts a stay,
 * IncreaseDay moves it on by one day, and the rewards are scaled by the progress at the moment
 * they are asked for. Without properties or a mission record, reads answer with defaults.
 */
#include "game/player/cat_record.h"

#include "device/localization/localizer.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "foundation/extensions/object_extension.h"
#include "foundation/extensions/string_extension.h"
#include "game/config/game_configuration.h"
#include "game/extensions/enum_name.h"
#include "game/items/cat_variation.h"
#include "game/minigames/mini_game_cat_box.h"
#include "game/minigames/mini_game_manager.h"
#include "game/player/local_player.h"
#include "game/quests/global_quest_manager.h"
#include "game/quests/mission.h"
#include "game/quests/mission_manager.h"
#include "game/world/cat_box.h"
#include "game/world/cat_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Mewsly {
namespace {

using Qor::Localization::Localizer;

std::int32_t ClampNeed(std::int32_t value) { return std::clamp(value, 0, 100); }

// The single need flags in the order the mission progress sums them.
constexpr std::array ProgressNeeds{CatPropertyType::WellBeing, CatPropertyType::Hygiene, CatPropertyType::Fun,
                                   CatPropertyType::Health};

std::int32_t NeedOf(const CatProperties& needs, CatPropertyType type)
{
    switch (type) {
    case CatPropertyType::WellBeing: return needs.wellBeing;
    case CatPropertyType::Hygiene: return needs.hygiene;
    case CatPropertyType::Fun: return needs.fun;
    case CatPropertyType::Health: return needs.health;
    case CatPropertyType::Energy: return needs.energy;
    // Marks a type that is not exactly one need, such as Unknown or two flags combined.
    // ApplyValuesToCat relies on the negative value to skip such entries.
    default: return -1;
    }
}

// A saved pose array is usable when it has the components and every one is finite.
bool UsablePose(const std::optional<std::vector<float>>& values, std::size_t components)
{
    // The size is checked before the range is formed, so the end never lies past the array. Extra
    // components are ignored; one NaN or infinity among the needed ones rejects the pose.
    return values && values->size() >= components &&
           std::all_of(values->begin(), values->begin() + static_cast<std::ptrdiff_t>(components),
                       [](float v) { return std::isfinite(v); });
}

} // namespace

const CatProperties& CatRecord::Needs() const
{
    // Reading does not create the properties: a record without them answers from this shared set,
    // with every need at 100, until the first write.
    static const CatProperties defaults;
    return catProperties ? *catProperties : defaults;
}

CatProperties& CatRecord::MutableNeeds()
{
    // The first write creates the set from the defaults, so the needs that are not being written
    // start at 100.
    if (!catProperties)
        catProperties = std::make_shared<CatProperties>();
    return *catProperties;
}

const CatProperties& CatRecord::Shown() const
{
    static const CatProperties defaults;
    return lastShownProperties ? *lastShownProperties : defaults;
}

CatProperties& CatRecord::MutableShown()
{
    if (!lastShownProperties)
        lastShownProperties = std::make_shared<CatProperties>();
    return *lastShownProperties;
}

std::string CatRecord::GetLocalizedName() const { return Localizer::Get(catName); }

CatVariation* CatRecord::Variation() const
{
    CatManager* manager = CatManager::Instance();
    return manager ? manager->GetCatVariation(variationId) : nullptr;
}

CatType CatRecord::Type() const
{
    const CatVariation* variation = Variation();
    // MainCoon also stands in when the manager or the variation is missing, so the result alone
    // does not show that the variation was found.
    return variation ? variation->type : CatType::MainCoon;
}

bool CatRecord::SetNeed(std::int32_t CatProperties::*need, std::int32_t value, const NeedCallback& changed)
{
    CatProperties& needs = MutableNeeds();
    // The unclamped value is compared: 120 on a need of 100 stores 100 again and still calls back.
    if (value == needs.*need)
        return false;
    // Stored before the callback runs, so a listener that reads the need already sees the new
    // value.
    needs.*need = ClampNeed(value);
    changed.Invoke();
    return true;
}

void CatRecord::WellBeing(std::int32_t value) { SetNeed(&CatProperties::wellBeing, value, OnWellBeingChanged); }
void CatRecord::Hygiene(std::int32_t value) { SetNeed(&CatProperties::hygiene, value, OnHygieneChanged); }
void CatRecord::Fun(std::int32_t value) { SetNeed(&CatProperties::fun, value, OnFunChanged); }
void CatRecord::Energy(std::int32_t value) { SetNeed(&CatProperties::energy, value, OnEnergyChanged); }

void CatRecord::Health(std::int32_t value)
{
    // Setting 100 on health that is already 100 stops here, so the cure is not reported a second
    // time.
    if (!SetNeed(&CatProperties::health, value, OnHealthChanged))
        return;
    // The health callback has already run at this point, so its listeners still found the old
    // illness in the record.
    CatProperties& needs = MutableNeeds();
    if (needs.health == 100) {
        // Copied because both quest reports need the illness being cured; the record's own status
        // is reset only after them.
        const CatHealthType status = needs.healthStatus;
        const auto statusValue = static_cast<std::int32_t>(status);
        GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::CatsCured, 1, statusValue, EnumName(status));
        GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::CureAllDiseases, 1, statusValue,
                                               EnumName(status));
        needs.healthStatus = CatHealthType::None;
    }
}

void CatRecord::LastShownWellBeing(std::int32_t value) { MutableShown().wellBeing = ClampNeed(value); }
void CatRecord::LastShownHygiene(std::int32_t value) { MutableShown().hygiene = ClampNeed(value); }
void CatRecord::LastShownFun(std::int32_t value) { MutableShown().fun = ClampNeed(value); }
void CatRecord::LastShownEnergy(std::int32_t value) { MutableShown().energy = ClampNeed(value); }

void CatRecord::LastShownHealth(std::int32_t value)
{
    CatProperties& shown = MutableShown();
    shown.health = ClampNeed(value);
    // Ends the illness in the shown set only, without a callback or quest progress.
    if (shown.health == 100)
        shown.healthStatus = CatHealthType::None;
}

std::int32_t CatRecord::OverallCondition() const
{
    const CatProperties& needs = Needs();
    // Energy does not count, and the division rounds down: 100, 90, 80 and 71 add up to 341 and
    // give 85.
    return (needs.wellBeing + needs.hygiene + needs.fun + needs.health) / 4;
}

// The inner maximum keeps the upper bound at 1 or more, because std::clamp is undefined when the
// upper bound is below the lower one, as it would be with 0 mission days.
void CatRecord::CurrentDay(std::int32_t value) { currentDay = std::clamp(value, 1, std::max(1, MissionDays())); }

std::shared_ptr<OwnerRecord> CatRecord::Owner() const { return missionRecord ? missionRecord->owner : nullptr; }
std::shared_ptr<OwnerRecord> CatRecord::NewOwner() const { return missionRecord ? missionRecord->newOwner : nullptr; }
CatPropertyType CatRecord::MissionTarget() const
{
    return missionRecord ? missionRecord->missionTarget : CatPropertyType::Unknown;
}

void CatRecord::Owner(std::shared_ptr<OwnerRecord> value)
{
    // No mission record is created here: the value is dropped with a warning. The setters for the
    // new owner and the mission target follow the same rule.
    if (!missionRecord) {
        Engine::Log::Warning("CatRecord: no mission record to store the owner in");
        return;
    }
    missionRecord->owner = std::move(value);
}

void CatRecord::NewOwner(std::shared_ptr<OwnerRecord> value)
{
    if (!missionRecord) {
        Engine::Log::Warning("CatRecord: no mission record to store the new owner in");
        return;
    }
    missionRecord->newOwner = std::move(value);
}

void CatRecord::MissionTarget(CatPropertyType value)
{
    if (!missionRecord) {
        Engine::Log::Warning("CatRecord: no mission record to store the mission target in");
        return;
    }
    missionRecord->missionTarget = value;
}

std::int32_t CatRecord::EnergyBonus() const
{
    const auto* game = MiniGames::MiniGameManager::GetMiniGame<MiniGames::MiniGameCatBox>();
    // Without a manager the bonus is 0. With the default of 10, one credited bowl gives 10 and
    // both give 20.
    const std::int32_t bonus = game ? game->EnergyBonus() : 0;
    return (energyBonusDrinking ? bonus : 0) + (energyBonusFeeding ? bonus : 0);
}

void CatRecord::CheckInComplete(bool value)
{
    // Set before saving, so that the save runs with the new value in place. Clearing the flag does
    // not save.
    checkInComplete = value;
    if (value)
        LocalPlayer::Instance()->SavePlayer();
}

void CatRecord::Initialize(const std::string& name, Mewsly::Gender catGender, const CatVariation* variation,
                           const CatBox* catBox, std::shared_ptr<Mewsly::MissionRecord> missionValues,
                           const std::shared_ptr<CatProperties>& startProperties)
{
    using Qor::Extensions::ObjectExtension;
    catName = name;
    variationId = variation ? variation->id : CatVariation::InvalidVariationId;
    gender = catGender;
    catBoxId = catBox ? catBox->Id() : CatBox::InvalidCatBoxId;
    // Cloned once for each set, so that the current and the shown needs start equal and can then
    // change separately.
    catProperties = ObjectExtension::Clone(startProperties);
    lastShownProperties = ObjectExtension::Clone(startProperties);
    missionRecord = std::move(missionValues);
    checkInComplete = false;
    currentDay = 1;
    // Missing start properties count as healthy, so no treatment is offered.
    medicalTreatmentAvailable = startProperties && startProperties->healthStatus != CatHealthType::None;
    // A new stay starts as cleaned, so the first day change does not charge the litter penalty for
    // a day before the cat arrived.
    hasCleanedLitter = true;
}

std::int32_t CatRecord::GetCurrentValueByPropertyType(CatPropertyType type) const { return NeedOf(Needs(), type); }

// The value is the new level of the need and not a difference, which is why ApplyValuesToCat
// passes the current value plus its change. Unknown or combined flags change nothing.
void CatRecord::ModifyValueByType(CatPropertyType type, std::int32_t value)
{
    switch (type) {
    case CatPropertyType::WellBeing: WellBeing(value); break;
    case CatPropertyType::Hygiene: Hygiene(value); break;
    case CatPropertyType::Fun: Fun(value); break;
    case CatPropertyType::Health: Health(value); break;
    case CatPropertyType::Energy: Energy(value); break;
    default: break;
    }
}

bool CatRecord::HasReachedMissionTargetValue(CatPropertyType type) const
{
    // A targeted need must be full, so 99 fails. A need outside the mission is only compared with
    // 0, which every clamped value passes.
    return GetCurrentValueByPropertyType(type) >= (Targets(type) ? 100 : 0);
}

bool CatRecord::HasReachedMissionTargets() const
{
    return std::all_of(ProgressNeeds.begin(), ProgressNeeds.end(),
                       [this](CatPropertyType type) { return HasReachedMissionTargetValue(type); });
}

std::int32_t CatRecord::ProgressOver(const CatProperties& needs) const
{
    std::int32_t sum = 0;
    std::int32_t count = 0;
    for (const CatPropertyType type : ProgressNeeds) {
        if (Targets(type)) {
            sum += NeedOf(needs, type);
            ++count;
        }
    }
    // Averages the targeted needs, rounding down: 80 and 75 give 77. Rounding down also means that
    // 100 needs every target to be full, since 100 and 99 give 99. The check for 0 avoids a
    // division by zero when none of the four needs is targeted.
    return count == 0 ? 0 : sum / count;
}

std::int32_t CatRecord::MissionProgress() const { return ProgressOver(Needs()); }
std::int32_t CatRecord::LastShownMissionProgress() const { return ProgressOver(Shown()); }

// Pays 15 percent below a progress of 50, the full base from 50 to 99, and 120 percent at exactly
// 100. Fractions are cut off: a base of 250 pays 37, 250 or 300.
std::int32_t CatRecord::Reward(std::int32_t base) const
{
    const std::int32_t progress = MissionProgress();
    if (progress < 50)
        return static_cast<std::int32_t>(base * 0.15);
    if (progress == 100)
        return static_cast<std::int32_t>(base * 1.2);
    return base;
}

std::int32_t CatRecord::MissionXpReward() const { return Reward(missionRecord ? missionRecord->rewardXP : 0); }
std::int32_t CatRecord::MissionCreditsReward() const
{
    return Reward(missionRecord ? missionRecord->rewardCredits : 0);
}

void CatRecord::IncreaseDay()
{
    ++currentDay;
    // The flag still describes the day that is ending, so the penalty must be taken before it is
    // reset for the new day. Going through the setters keeps both needs at 0 or above and informs
    // their listeners.
    if (!hasCleanedLitter) {
        Hygiene(Hygiene() - GameConfiguration::hygienePenalty);
        WellBeing(WellBeing() - GameConfiguration::wellBeingPenalty);
    }
    hasCleanedLitter = false;
    // EnergyBonus reads the feeding and drinking flags, so this has to come before they are
    // cleared, or the bonus would be lost. The setter caps the sum at 100.
    Energy(Energy() + EnergyBonus() + GameConfiguration::dailyEnergyBonus);
    energyBonusFeeding = false;
    energyBonusDrinking = false;
    // Treatment becomes available again with each new day for as long as the cat is ill.
    medicalTreatmentAvailable = HealthStatus() != CatHealthType::None;
}

void CatRecord::GetLastState(Engine::Vector3& position, Engine::Quaternion& rotation, CatState& state) const
{
    // Position and rotation fall back separately. A missing or unusable position becomes the
    // default spot of the cat's box, or the origin if there is none; an unusable rotation becomes
    // identity even when the box has a spot.
    if (UsablePose(lastPosition, 3)) {
        position = {(*lastPosition)[0], (*lastPosition)[1], (*lastPosition)[2]};
    } else {
        const CatBox* box = CatBox::FindCatBoxWithId(catBoxId);
        const Engine::Transform* spot = box ? box->DefaultCatPosition() : nullptr;
        if (spot) {
            position = spot->position();
        } else {
            Engine::Log::Warning("CatRecord.GetLastState: no cat box with the id " + std::to_string(catBoxId) +
                                 " has a default cat position; the cat stands at the origin");
            position = Engine::Vector3{};
        }
    }
    if (UsablePose(lastRotation, 4))
        rotation = {(*lastRotation)[0], (*lastRotation)[1], (*lastRotation)[2], (*lastRotation)[3]};
    else
        rotation = Engine::Quaternion::identity;
    state = lastState;
}

void CatRecord::SetLastState(const Engine::Vector3& position, const Engine::Quaternion& rotation, CatState state)
{
    // The component order must match the indices that GetLastState reads, with w last in the
    // rotation.
    lastPosition = std::vector<float>{position.x, position.y, position.z};
    lastRotation = std::vector<float>{rotation.x, rotation.y, rotation.z, rotation.w};
    lastState = state;
}

std::string CatRecord::LocalizedMissionText(bool briefing, bool failed) const
{
    if (!missionRecord)
        return {};
    MissionManager* manager = MissionManager::Instance();
    const Mission* mission = manager ? manager->GetMission(missionRecord->missionId) : nullptr;
    if (!mission)
        return {};
    // A briefing ignores the failed flag; only the debriefing has two versions.
    const std::string& id = briefing ? mission->Briefing() : (failed ? mission->DebriefingFailed() : mission->Debriefing());
    using Qor::Extensions::StringExtension;
    const auto owner = Owner();
    const auto newOwner = NewOwner();
    std::string text = Localizer::Get(id);
    text = StringExtension::Substitute(text, "{CATNAME}", GetLocalizedName());
    // A missing owner puts in an empty string, so the placeholder does not stay visible in the
    // text.
    text = StringExtension::Substitute(text, "{OWNER}", owner ? Localizer::Get(owner->name) : std::string());
    text = StringExtension::Substitute(text, "{NEWOWNER}", newOwner ? Localizer::Get(newOwner->name) : std::string());
    return text;
}

std::string CatRecord::GetLocalizedMissionBriefing() const { return LocalizedMissionText(true, false); }
std::string CatRecord::GetLocalizedMissionDebriefing(bool failed) const { return LocalizedMissionText(false, failed); }

std::string CatRecord::GetLocalizedMissionType() const
{
    return missionRecord ? Mission::GetLocalizedType(missionRecord->missionType) : std::string();
}

std::string CatRecord::GetLocalizedType(CatHealthType type)
{
    switch (type) {
    case CatHealthType::None: return Localizer::Get("CatHealthType.Name.None");
    // The word in the key differs from the enumerator here and for WormAttack, so these keys
    // cannot be built from EnumName.
    case CatHealthType::EarMites: return Localizer::Get("CatHealthType.Name.Inflammation");
    case CatHealthType::Vaccination: return Localizer::Get("CatHealthType.Name.Vaccination");
    case CatHealthType::WormAttack: return Localizer::Get("CatHealthType.Name.ToothAche");
    }
    // Reached only by a value outside the four enumerators, since each of them returns above.
    return Localizer::Get(EnumName(type));
}

std::string CatRecord::GetLocalizedType(CatToyType type)
{
    switch (type) {
    case CatToyType::Teaser: return Localizer::Get("CatToyType.Name.Teaser");
    case CatToyType::Laserpointer: return Localizer::Get("CatToyType.Name.Laserpointer");
    case CatToyType::Smasher: return Localizer::Get("CatToyType.Name.Smasher");
    // None has no key of its own and shares the lookup by enumerator name with unlisted values.
    case CatToyType::None: break;
    }
    return Localizer::Get(EnumName(type));
}

std::string CatRecord::ToString() const
{
    const std::string rule = "-----------\n";
    const CatProperties& needs = Needs();
    std::string text = rule;
    text += "name: " + catName + "\n";
    text += rule;
    text += "catBoxId: " + std::to_string(catBoxId) + "\n";
    text += "variationId: " + std::to_string(variationId) + "\n";
    text += "gender: " + EnumName(gender) + "\n";
    text += rule;
    // The label says hunger, but the number is wellBeing, so a higher value means a better state.
    text += "hunger: " + std::to_string(needs.wellBeing) + "\n";
    text += "hygiene: " + std::to_string(needs.hygiene) + "\n";
    text += "fun: " + std::to_string(needs.fun) + "\n";
    text += "health status: " + EnumName(needs.healthStatus) + "\n";
    text += "health: " + std::to_string(needs.health) + "\n";
    text += "energy: " + std::to_string(needs.energy) + "\n";
    text += rule;
    return text;
}

} // namespace Mewsly
