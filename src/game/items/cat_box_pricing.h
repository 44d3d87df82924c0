#pragma once

namespace Mewsly {

// One step of the cat-box price list: the price of the next box while ownedBoxes are owned.
struct CatBoxPricing {
    int ownedBoxes = 1;
    int coinPrice = 0;
    int diamondPrice = 0;
    int requiredLevel = 0; // the level the cat box shows as needed for this step
};

} // namespace Mewsly
