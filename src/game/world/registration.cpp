#include "engine/reflection/registration.h"
#include "game/items/item_verify_attributes.h"
#include "game/world/cat_manager.h"
#include "game/world/decoration_manager.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly;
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
