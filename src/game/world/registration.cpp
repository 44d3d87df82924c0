/*
 * Gives the world's records, enums and components the names under which reflection finds them. The
 * plain records, from WorldObjectUserDataPair to OwnerRecord, are marked Serializable, whereas the
 * components and the DecorationManager rows only list fields. Private runtime state such as
 * CatBox's cat and litterBoxState, or DecorationManager's currentHotelDirtyDecoValue, has no entry
 * here, so it begins from its in-class initializer: no cat, Clean and -1. The two enums pair each
 * listed name with its enumerator, and a value added to CatState needs its own pair here to be
 * known by name.
 */
#include "game/world/cat_action_type.h"
#include "game/world/bowl.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_basket.h"
#include "game/world/cat_box.h"
#include "game/world/cat_state.h"
#include "game/world/owner_record.h"
#include "game/world/world_agent.h"
#include "game/world/world_data.h"

#include "engine/reflection/registration.h"
#include "game/items/item_verify_attributes.h"
#include "game/world/cat_manager.h"
#include "game/world/decoration_manager.h"

// RTTR runs this block during static initialization, so it must not count on singletons or a
// running scene. The strings are separate from the C++ identifiers: renaming a member forces a
// change to its pointer but leaves the string alone, and data that refers to a field by name
// depends on that string. RoomData and HotelStarSettings are registered ahead of
// DecorationManager, whose fields use them. The unique-id attribute sits on catTypeItems and on
// the cleaning-lady items, but not on catVariations, where GetCatVariation simply takes the first
// match. CatAgent is registered by name with no fields of its own.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly;
    Class<WorldObjectUserDataPair>("Mewsly.WorldObjectUserDataPair")
        .Serializable()
        .Field("key", &WorldObjectUserDataPair::key)
        .Field("value", &WorldObjectUserDataPair::value);
    Class<WorldObjectUserData>("Mewsly.WorldObjectUserData")
        .Serializable()
        .Field("data", &WorldObjectUserData::data);
    Class<WorldObjectData>("Mewsly.WorldObjectData")
        .Serializable()
        .Field("instanceId", &WorldObjectData::instanceId)
        .Field("position", &WorldObjectData::position)
        .Field("rotation", &WorldObjectData::rotation)
        .Field("userData", &WorldObjectData::userData);
    Class<WorldData>("Mewsly.WorldData")
        .Serializable()
        .Field("staticWorldObjects", &WorldData::staticWorldObjects);
    Class<OwnerRecord>("Mewsly.OwnerRecord")
        .Serializable()
        .Field("ownerId", &OwnerRecord::ownerId)
        .Field("name", &OwnerRecord::name);

    Enum<CatState>("Mewsly.CatState", {{"None", CatState::None},
                                       {"CatBox", CatState::CatBox},
                                       {"Wander", CatState::Wander},
                                       {"LeaveCatBox", CatState::LeaveCatBox},
                                       {"EnterCatBox", CatState::EnterCatBox},
                                       {"MiniGameCatBox", CatState::MiniGameCatBox},
                                       {"MiniGamePet", CatState::MiniGamePet},
                                       {"MiniGameOutside", CatState::MiniGameOutside},
                                       {"MiniGameCare", CatState::MiniGameCare},
                                       {"MiniGameMedical", CatState::MiniGameMedical},
                                       {"MiniGamePlay", CatState::MiniGamePlay}});
    Enum<CatActionType>("Mewsly.CatActionType", {{"None", CatActionType::None},
                                                 {"Sit", CatActionType::Sit},
                                                 {"Sleep", CatActionType::Sleep},
                                                 {"StretchYawn", CatActionType::StretchYawn},
                                                 {"ShakeLegs", CatActionType::ShakeLegs},
                                                 {"LayBack", CatActionType::LayBack},
                                                 {"LayBelly", CatActionType::LayBelly},
                                                 {"LaySide", CatActionType::LaySide},
                                                 {"ShakeBody", CatActionType::ShakeBody},
                                                 {"ScareJump", CatActionType::ScareJump},
                                                 {"ScareJump2", CatActionType::ScareJump2},
                                                 {"GroomingLeft", CatActionType::GroomingLeft},
                                                 {"GroomingRight", CatActionType::GroomingRight},
                                                 {"GroomingPrivate", CatActionType::GroomingPrivate},
                                                 {"GroomingExtra", CatActionType::GroomingExtra},
                                                 {"Eat", CatActionType::Eat},
                                                 {"Drink", CatActionType::Drink}});

    Class<CatBox>("Mewsly.CatBox")
        .Field("id", &CatBox::id)
        .Field("defaultCatPosition", &CatBox::defaultCatPosition)
        .Field("blackboard", &CatBox::blackboard)
        .Field("feedingBowl", &CatBox::feedingBowl)
        .Field("drinkingBowl", &CatBox::drinkingBowl)
        .Field("catBasket", &CatBox::catBasket);
    Class<WorldAgent>("Mewsly.WorldAgent")
        .Field("deadZone", &WorldAgent::deadZone)
        .Field("maxForwardSpeed", &WorldAgent::maxForwardSpeed)
        .Field("groundLayerMask", &WorldAgent::groundLayerMask);
    Class<CatAgent>("Mewsly.CatAgent");
    Class<Bowl>("Mewsly.Bowl")
        .Field("useEffectTemplate", &Bowl::useEffectTemplate)
        .Field("useSoundId", &Bowl::useSoundId);
    Class<CatBasket>("Mewsly.CatBasket").Field("enterPosition", &CatBasket::enterPosition);
    using ItemVerify::VerifyUniqueItemIdsAttribute;

    Class<CatManager>("Mewsly.CatManager")
        .Field("catVariations", &CatManager::catVariations)
        .Field("catTypeItems", &CatManager::catTypeItems, VerifyUniqueItemIdsAttribute<CatTypeItem>{});

    Class<DecorationManager::RoomData>("Mewsly.DecorationManager.RoomData")
        .Field("room", &DecorationManager::RoomData::room)
        .Field("decaySpeed", &DecorationManager::RoomData::decaySpeed)
        .Field("cleaningSpeed", &DecorationManager::RoomData::cleaningSpeed);
    Class<DecorationManager::HotelStarSettings>("Mewsly.DecorationManager.HotelStarSettings")
        .Field("starValue", &DecorationManager::HotelStarSettings::starValue)
        .Field("rewardBonus", &DecorationManager::HotelStarSettings::rewardBonus)
        .Field("requiredDecoValue", &DecorationManager::HotelStarSettings::requiredDecoValue);
    Class<DecorationManager>("Mewsly.DecorationManager")
        .Field("items", &DecorationManager::items, VerifyUniqueItemIdsAttribute<CleaningLadyItem>{})
        .Field("catRoom", &DecorationManager::catRoom)
        .Field("playRoom", &DecorationManager::playRoom)
        .Field("medicalRoom", &DecorationManager::medicalRoom)
        .Field("careRoom", &DecorationManager::careRoom)
        .Field("hotelStarSettings", &DecorationManager::hotelStarSettings)
        .Field("skipCleaningDiamondsPrice", &DecorationManager::skipCleaningDiamondsPrice)
        .Field("starsWarning", &DecorationManager::starsWarning);
}
