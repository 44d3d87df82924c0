#pragma once

#include "engine/core/scene_object.h"
#include "foundation/singletons/component_singleton.h"
#include "game/items/cleaning_lady_item.h"
#include "game/items/hotel_stars.h"

#include <vector>

namespace Mewsly {

// Owns the hotel's rank: the four rooms with their dirt, the decoration values and the
// hotel stars they earn, and the cleaning-lady offers.
class DecorationManager : public Qor::ComponentSingleton<DecorationManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // One room. Its scene object's name, followed by "_savedDirt", "_lastUpdate" and
    // "_isCleaning", keys the room's dirt state in the player record.
    struct RoomData {
        Engine::Handle<Engine::SceneObject> room;
        float decaySpeed = 1.0f;    // dirt points per hour
        float cleaningSpeed = 1.0f; // dirt points per minute
    };

    // One row of the star table: the stars earned from a dirty decoration value on.
    struct HotelStarSettings {
        HotelStars starValue = HotelStars::ZeroStars;
        float rewardBonus = 0.0f; // fraction added to mission credits
        float requiredDecoValue = 0.0f;
    };

    std::vector<Engine::Handle<CleaningLadyItem>> items;
    RoomData catRoom;
    RoomData playRoom;
    RoomData medicalRoom;
    RoomData careRoom;
    std::vector<HotelStarSettings> hotelStarSettings; // six rows, 0 to 5 stars, ascending
    int skipCleaningDiamondsPrice = 1;
    float starsWarning = 2.0f;

    Engine::SceneObject* CatRoom() const { return catRoom.room.Get(); }
    Engine::SceneObject* Playroom() const { return playRoom.room.Get(); }
    Engine::SceneObject* Careroom() const { return careRoom.room.Get(); }
    Engine::SceneObject* Medicalroom() const { return medicalRoom.room.Get(); }

    // The cleaning-lady offers that are active in the build.
    std::vector<CleaningLadyItem*> AvailableCleaningItems() const;

    // The hotel's decoration value after dirt; 0 until the rooms have reported theirs.
    int CurrentHotelDirtyDecoValue() const;
    // The stars of the last row whose required value the dirty decoration value reaches;
    // zero stars below every row.
    HotelStars CurrentHotelStars() const;

private:
    int currentHotelDirtyDecoValue = -1; // -1: not computed
};

} // namespace Mewsly
