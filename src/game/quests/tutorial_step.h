#pragma once

#include <cstdint>

namespace Mewsly {

// The steps of the tutorial, stored in the player record; Finished once it is over.
// There is no step 13.
enum class TutorialStep : std::int32_t {
    Intro = 0,
    Petting = 1,
    CheckIn = 2,
    CatFile = 3,
    ChoresOne = 4,
    Fun = 5,
    Laserpointer = 6,
    PlayFinished = 7,
    CareShop = 8,
    CareGame = 9,
    EndDay = 10,
    Regeneration = 11,
    ChoresTwo = 12,
    TeaserGame = 14,
    SmasherGame = 15,
    CheckOut = 16,
    StartDay = 17,
    ChoresThree = 18,
    DecoValue = 19,
    DecoShop = 20,
    DecoMode = 21,
    DecoFinished = 22,
    CheckOutGameView = 23,
    Finished = 9999,
};

} // namespace Mewsly
