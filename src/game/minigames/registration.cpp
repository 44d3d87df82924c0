/*
 * Describes the mini-game types to the reflection system under string names: the need changes, the
 * game interface with its cat box view and manager, the item enumerations and kinds, the inventory
 * types and the catalogue. RTTR runs the registration block during static initialisation, so no
 * code has to call it. A small helper supplies the item-type member for the five kinds, because
 * that member is declared in their template base and not in the kinds themselves. The registered
 * names are plain text, so the compiler does not notice when a name and its C++ member drift
 * apart.
 */
#include "game/minigames/imini_game.h"
#include "game/minigames/mini_game_cat_box.h"
#include "game/minigames/mini_game_cat_properties_change.h"
#include "game/minigames/mini_game_manager.h"

#include "engine/reflection/registration.h"
#include "game/items/item_verify_attributes.h"
#include "game/minigames/mini_game_item_array.h"
#include "game/minigames/mini_game_item_manager.h"
#include "game/minigames/mini_game_item_pair.h"

namespace {

using namespace Mewsly::MiniGames;

// The item type of a kind, seen as a member of the kind itself.
template <class Item>
auto ItemTypeOf()
{
    using E = decltype(Item::itemType);
    // The member is declared in TypedMiniGameItem, so the plain address has the type of a pointer
    // to a member of that base. C++ converts it to a member of the derived class, but not while a
    // template deduces the class from its argument, so the cast spells the conversion out before
    // Field receives it. It matters because the kinds name MiniGameItem as their base in
    // RTTR_ENABLE, which leaves the template out of the reflected hierarchy. For CareItem, E is
    // CareItemType and the result points to a CareItemType member of CareItem. The cast changes
    // only the type; reads still reach the one inherited field.
    return static_cast<E Item::*>(&Item::itemType);
}

} // namespace

// Enumerators are listed by hand, so a new one in a header has no registered name until it gets an
// entry here; the values come from the headers, so "Rainbow" stands for 16. The handles shared by
// the kinds are registered once on MiniGameItem, and each kind adds just its item type and its own
// fields. Only the need changes, the inventory pair and the inventory array are marked
// Serializable. Runtime state such as the running game and the selected cat box is left
// unregistered. Each catalogue array carries a unique-id attribute typed with its own item class,
// which must match the array's element type.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly::MiniGames;
    using Change = MiniGameCatPropertiesChange;
    Class<Change::Data>("Mewsly.MiniGames.MiniGameCatPropertiesChange.Data")
        .Serializable()
        .Field("target", &Change::Data::target)
        .Field("value", &Change::Data::value);
    Class<Change>("Mewsly.MiniGames.MiniGameCatPropertiesChange").Serializable().Field("data", &Change::data);
    Class<IMiniGame>("Mewsly.MiniGames.IMiniGame");
    Class<MiniGameCatBox>("Mewsly.MiniGames.MiniGameCatBox").Field("valueChanges", &MiniGameCatBox::valueChanges);
    Class<MiniGameManager>("Mewsly.MiniGames.MiniGameManager").Field("miniGameCatBox", &MiniGameManager::miniGameCatBox);
    using Mewsly::ItemVerify::VerifyUniqueItemIdsAttribute;

    Enum<MiniGameItemType>("Mewsly.MiniGames.MiniGameItemType", {{"SmasherItem", MiniGameItemType::SmasherItem},
                                                                 {"LaserpointerItem", MiniGameItemType::LaserpointerItem},
                                                                 {"TeaserItem", MiniGameItemType::TeaserItem},
                                                                 {"CareItem", MiniGameItemType::CareItem},
                                                                 {"MedicalItem", MiniGameItemType::MedicalItem}});
    Enum<SmasherItemType>("Mewsly.MiniGames.SmasherItemType", {{"Cake", SmasherItemType::Cake},
                                                               {"CandyBowl", SmasherItemType::CandyBowl},
                                                               {"Cup", SmasherItemType::Cup},
                                                               {"DogTrophy", SmasherItemType::DogTrophy},
                                                               {"Duck", SmasherItemType::Duck},
                                                               {"Egg", SmasherItemType::Egg},
                                                               {"Iphone", SmasherItemType::Iphone},
                                                               {"Pig", SmasherItemType::Pig},
                                                               {"Vase", SmasherItemType::Vase}});
    Enum<LaserpointerItemType>("Mewsly.MiniGames.LaserpointerItemType",
                               {{"CrystalGlasses", LaserpointerItemType::CrystalGlasses},
                                {"CardboardBox", LaserpointerItemType::CardboardBox},
                                {"Cardhouse", LaserpointerItemType::Cardhouse},
                                {"FoamCubes", LaserpointerItemType::FoamCubes},
                                {"Ball", LaserpointerItemType::Ball}});
    Enum<TeaserItemType>("Mewsly.MiniGames.TeaserItemType", {{"FeatherTeaser", TeaserItemType::FeatherTeaser},
                                                             {"FairyTeaser", TeaserItemType::FairyTeaser},
                                                             {"MouseTeaser", TeaserItemType::MouseTeaser},
                                                             {"ElvenTeaser", TeaserItemType::ElvenTeaser}});
    Enum<CareItemType>("Mewsly.MiniGames.CareItemType", {{"Default", CareItemType::Default},
                                                         {"Silver", CareItemType::Silver},
                                                         {"Gold", CareItemType::Gold},
                                                         {"Pure", CareItemType::Pure},
                                                         {"Rainbow", CareItemType::Rainbow},
                                                         {"Bronze", CareItemType::Bronze}});
    Enum<MedicalItemType>("Mewsly.MiniGames.MedicalItemType", {{"Default", MedicalItemType::Default},
                                                               {"Silver", MedicalItemType::Silver},
                                                               {"Gold", MedicalItemType::Gold}});

    Class<MiniGameItem>("Mewsly.MiniGames.MiniGameItem")
        .Field("objectPrefab", &MiniGameItem::objectPrefab)
        .Field("particleFX", &MiniGameItem::particleFX);
    Class<SmasherItem>("Mewsly.MiniGames.SmasherItem")
        .Field("itemType", ItemTypeOf<SmasherItem>())
        .Field("itemWorth", &SmasherItem::itemWorth)
        .Field("ghostFX", &SmasherItem::ghostFX)
        .Field("successFX", &SmasherItem::successFX)
        .Field("failFX", &SmasherItem::failFX);
    Class<LaserpointerItem>("Mewsly.MiniGames.LaserpointerItem")
        .Field("itemType", ItemTypeOf<LaserpointerItem>())
        .Field("bonusTime", &LaserpointerItem::bonusTime);
    Class<TeaserItem>("Mewsly.MiniGames.TeaserItem").Field("itemType", ItemTypeOf<TeaserItem>());
    Class<CareItem>("Mewsly.MiniGames.CareItem")
        .Field("itemType", ItemTypeOf<CareItem>())
        .Field("specialTrail", &CareItem::specialTrail);
    Class<MedicalItem>("Mewsly.MiniGames.MedicalItem").Field("itemType", ItemTypeOf<MedicalItem>());

    Class<MiniGameItemPair>("Mewsly.MiniGames.MiniGameItemPair").Serializable();
    Class<MiniGameItemArray>("Mewsly.MiniGames.MiniGameItemArray").Serializable();

    Class<MiniGameItemManager>("Mewsly.MiniGames.MiniGameItemManager")
        .Field("smasherItems", &MiniGameItemManager::smasherItems, VerifyUniqueItemIdsAttribute<SmasherItem>{})
        .Field("teaserItems", &MiniGameItemManager::teaserItems, VerifyUniqueItemIdsAttribute<TeaserItem>{})
        .Field("laserpointerItems", &MiniGameItemManager::laserpointerItems,
               VerifyUniqueItemIdsAttribute<LaserpointerItem>{})
        .Field("careItems", &MiniGameItemManager::careItems, VerifyUniqueItemIdsAttribute<CareItem>{})
        .Field("medicalItems", &MiniGameItemManager::medicalItems, VerifyUniqueItemIdsAttribute<MedicalItem>{});
}
