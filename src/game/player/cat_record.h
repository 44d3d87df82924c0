#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/player/cat_properties.h"
#include "game/player/cat_property_type.h"
#include "game/player/gender.h"
#include "game/items/cat_type.h"
#include "game/quests/mission_record.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_state.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mewsly {

class CatBox;
class CatVariation;

// The saved state of one guest cat for the length of its stay. The setters of the needs
// keep each need within 0..100 and raise its callback; the serializer fills the fields
// directly, so a load raises no callback and saves nothing.
//
// A record without a mission record (made but never initialized, or from damaged data)
// behaves as one on a mission of 0 days without targets.
class CatRecord {
public:
    using NeedCallback = Engine::Callback<void()>;

    // Not saved: raised after a need's setter stored a new value.
    NeedCallback OnWellBeingChanged;
    NeedCallback OnHygieneChanged;
    NeedCallback OnFunChanged;
    NeedCallback OnHealthChanged;
    NeedCallback OnEnergyChanged;

    std::string catName; // localization id
    std::int32_t catBoxId = -1;
    std::int32_t variationId = -1;
    Mewsly::Gender gender = Mewsly::Gender::Male;
    std::shared_ptr<CatProperties> catProperties;
    // The needs as last shown on the cat file, so the screen animates from there.
    std::shared_ptr<CatProperties> lastShownProperties;
    std::optional<std::vector<float>> lastPosition; // x, y, z
    std::optional<std::vector<float>> lastRotation; // x, y, z, w
    CatState lastState = CatState::None;
    std::shared_ptr<Mewsly::MissionRecord> missionRecord;
    bool energyBonusFeeding = false;
    bool energyBonusDrinking = false;
    bool hasCleanedLitter = true;
    bool medicalTreatmentAvailable = false;
    bool checkInComplete = false;
    std::int32_t currentDay = 0;
    // Not saved: the living cat bound to this record, null while none is.
    Engine::Handle<Mewsly::CatAgent> catAgent;

    CatRecord() = default;
    CatRecord(const CatRecord&) = delete;
    CatRecord& operator=(const CatRecord&) = delete;

    const std::string& Name() const { return catName; }
    std::string GetLocalizedName() const;
    // The race of the look; MainCoon when the look is missing.
    CatType Type() const;
    CatVariation* Variation() const;

    std::int32_t WellBeing() const { return Needs().wellBeing; }
    void WellBeing(std::int32_t value);
    std::int32_t Hygiene() const { return Needs().hygiene; }
    void Hygiene(std::int32_t value);
    std::int32_t Fun() const { return Needs().fun; }
    void Fun(std::int32_t value);
    std::int32_t Health() const { return Needs().health; }
    // A cure (health now 100) is reported to the global quests and clears the illness.
    void Health(std::int32_t value);
    std::int32_t Energy() const { return Needs().energy; }
    void Energy(std::int32_t value);
    CatHealthType HealthStatus() const { return Needs().healthStatus; }
    void HealthStatus(CatHealthType value) { MutableNeeds().healthStatus = value; }
    CatToyType FavoriteToy() const { return Needs().favoriteToy; }

    std::int32_t LastShownWellBeing() const { return Shown().wellBeing; }
    void LastShownWellBeing(std::int32_t value);
    std::int32_t LastShownHygiene() const { return Shown().hygiene; }
    void LastShownHygiene(std::int32_t value);
    std::int32_t LastShownFun() const { return Shown().fun; }
    void LastShownFun(std::int32_t value);
    std::int32_t LastShownHealth() const { return Shown().health; }
    // At 100 the last shown illness is cleared too.
    void LastShownHealth(std::int32_t value);
    std::int32_t LastShownEnergy() const { return Shown().energy; }
    void LastShownEnergy(std::int32_t value);
    CatHealthType LastShownHealthStatus() const { return Shown().healthStatus; }

    // The mean of well-being, hygiene, fun and health; energy does not count.
    std::int32_t OverallCondition() const;

    bool MedicalTreatmentAvailable() const { return medicalTreatmentAvailable; }
    void MedicalTreatmentAvailable(bool value) { medicalTreatmentAvailable = value; }
    std::int32_t CurrentDay() const { return currentDay; }
    // Clamped to 1..max(1, the mission's days).
    void CurrentDay(std::int32_t value);
    const std::shared_ptr<Mewsly::MissionRecord>& MissionRecord() const { return missionRecord; }
    // Null without a mission record.
    std::shared_ptr<OwnerRecord> Owner() const;
    void Owner(std::shared_ptr<OwnerRecord> value);
    std::shared_ptr<OwnerRecord> NewOwner() const;
    void NewOwner(std::shared_ptr<OwnerRecord> value);
    CatPropertyType MissionTarget() const;
    void MissionTarget(CatPropertyType value);
    bool EnergyBonusFeeding() const { return energyBonusFeeding; }
    void EnergyBonusFeeding(bool value) { energyBonusFeeding = value; }
    bool EnergyBonusDrinking() const { return energyBonusDrinking; }
    void EnergyBonusDrinking(bool value) { energyBonusDrinking = value; }
    bool HasCleanedLitter() const { return hasCleanedLitter; }
    void HasCleanedLitter(bool value) { hasCleanedLitter = value; }
    // The cat-box game's energy bonus once for each meal flag set; 0 without the game.
    std::int32_t EnergyBonus() const;
    bool CheckInComplete() const { return checkInComplete; }
    // Setting it true saves the local player at once.
    void CheckInComplete(bool value);
    Mewsly::CatAgent* CatAgent() const { return catAgent.Get(); }
    void CatAgent(Mewsly::CatAgent* agent) { catAgent = agent; }

    // Fills a new record at check-in. The needs become two separate copies of the start
    // needs; the mission record is kept itself.
    void Initialize(const std::string& name, Mewsly::Gender catGender, const CatVariation* variation,
                    const CatBox* catBox, std::shared_ptr<Mewsly::MissionRecord> missionValues,
                    const std::shared_ptr<CatProperties>& startProperties);

    bool HasCompletedMission() const { return currentDay >= MissionDays(); }
    // The need of one single flag; -1 for Unknown and for combinations.
    std::int32_t GetCurrentValueByPropertyType(CatPropertyType type) const;
    // Sets the need of one single flag through its setter; anything else does nothing.
    void ModifyValueByType(CatPropertyType type, std::int32_t value);
    bool HasReachedMissionTargetValue(CatPropertyType type) const;
    bool HasReachedMissionTargets() const;
    // The mean of the targeted needs among well-being, hygiene, fun and health; 0 when
    // none of them is targeted.
    std::int32_t MissionProgress() const;
    std::int32_t LastShownMissionProgress() const;
    std::int32_t MissionXpReward() const;
    std::int32_t MissionCreditsReward() const;

    // The day change of the stay.
    void IncreaseDay();

    // The saved pose, else the box's default position (the origin, with a warning, when
    // no box has the record's id) and the identity; a saved pose that is not three and
    // four finite numbers counts as none.
    void GetLastState(Engine::Vector3& position, Engine::Quaternion& rotation, CatState& state) const;
    void SetLastState(const Engine::Vector3& position, const Engine::Quaternion& rotation, CatState state);

    std::string GetLocalizedMissionBriefing() const;
    std::string GetLocalizedMissionDebriefing(bool failed) const;
    std::string GetLocalizedMissionType() const;
    static std::string GetLocalizedType(CatHealthType type);
    static std::string GetLocalizedType(CatToyType type);

    std::string ToString() const;

    void OnDeserializing() {}

private:
    std::int32_t MissionDays() const { return missionRecord ? missionRecord->missionDays : 0; }
    bool Targets(CatPropertyType type) const { return missionRecord && missionRecord->HasTarget(type); }
    std::int32_t ProgressOver(const CatProperties& needs) const;
    std::int32_t Reward(std::int32_t base) const;
    std::string LocalizedMissionText(bool briefing, bool failed) const;

    const CatProperties& Needs() const;
    CatProperties& MutableNeeds();
    const CatProperties& Shown() const;
    CatProperties& MutableShown();
    // Steps 1 and 2 of every need setter; true when the callback ran.
    bool SetNeed(std::int32_t CatProperties::*need, std::int32_t value, const NeedCallback& changed);
};

} // namespace Mewsly
