/*
 * Makes the item enums, the item assets, the saved inventories and the catalogue components known
 * to reflection under fixed names. Fields can carry verifier rules, and these connect the assets
 * to the checks in Mewsly::ItemVerify: simple bounds stand on single fields, while rules that
 * compare entries stand on the list fields of the catalogues. Bounds are inclusive, so an unlock
 * level of 36 passes and 37 does not.
 */
#include "engine/reflection/registration.h"
#include "game/items/abstract_item_array.h"
#include "game/items/cat_box_item_array.h"
#include "game/items/cat_box_item_manager.h"
#include "game/items/cat_type_item_array.h"
#include "game/items/cat_variation.h"
#include "game/items/cleaning_lady_item.h"
#include "game/items/coin_conversion_item_manager.h"
#include "game/items/consumable_item_array.h"
#include "game/items/consumable_item_manager.h"
#include "game/items/item_category.h"
#include "game/items/item_system.h"
#include "game/items/item_verify_attributes.h"
#include "game/items/serialized_item_array.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly;
    using namespace Mewsly::ItemVerify;
    using Qor::AssetVerifier::Attributes::VerifyGreaterOrEqualAttribute;
    using Qor::AssetVerifier::Attributes::VerifyLessOrEqualAttribute;

    Enum<HotelStars>("Mewsly.HotelStars", {{"ZeroStars", HotelStars::ZeroStars},
                                           {"OneStar", HotelStars::OneStar},
                                           {"TwoStars", HotelStars::TwoStars},
                                           {"ThreeStars", HotelStars::ThreeStars},
                                           {"FourStars", HotelStars::FourStars},
                                           {"FiveStars", HotelStars::FiveStars}});
    Enum<BoostType>("Mewsly.BoostType", {{"None", BoostType::None},
                                         {"SingleBoost", BoostType::SingleBoost},
                                         {"DoubleBoost", BoostType::DoubleBoost},
                                         {"TripleBoost", BoostType::TripleBoost},
                                         {"QuadraBoost", BoostType::QuadraBoost}});
    Enum<RoomType>("Mewsly.RoomType", {{"None", RoomType::None},
                                       {"CatRoom", RoomType::CatRoom},
                                       {"CatBox1", RoomType::CatBox1},
                                       {"CatBox2", RoomType::CatBox2},
                                       {"CatBox3", RoomType::CatBox3},
                                       {"CatBox4", RoomType::CatBox4},
                                       {"CatBox5", RoomType::CatBox5},
                                       {"CatBox6", RoomType::CatBox6},
                                       {"PlayRoom", RoomType::PlayRoom},
                                       {"CareRoom", RoomType::CareRoom},
                                       {"MedicalRoom", RoomType::MedicalRoom},
                                       {"CatBoxes", RoomType::CatBoxes},
                                       {"All", RoomType::All}});
    Enum<ItemType>("Mewsly.ItemType", {{"None", ItemType::None},
                                       {"Aquarium", ItemType::Aquarium},
                                       {"Blackboard", ItemType::Blackboard},
                                       {"Carpet", ItemType::Carpet},
                                       {"CatBasket", ItemType::CatBasket},
                                       {"CatBoxCarpet", ItemType::CatBoxCarpet},
                                       {"Chair", ItemType::Chair},
                                       {"Chaiselounge", ItemType::Chaiselounge},
                                       {"Chimney", ItemType::Chimney},
                                       {"Commode", ItemType::Commode},
                                       {"Couch", ItemType::Couch},
                                       {"Cupboard", ItemType::Cupboard},
                                       {"Curtain", ItemType::Curtain},
                                       {"Desk", ItemType::Desk},
                                       {"DrinkingBowl", ItemType::DrinkingBowl},
                                       {"FeedingBowl", ItemType::FeedingBowl},
                                       {"LitterBox", ItemType::LitterBox},
                                       {"MedicalTable", ItemType::MedicalTable},
                                       {"Pavement", ItemType::Pavement},
                                       {"Pillow", ItemType::Pillow},
                                       {"Plant", ItemType::Plant},
                                       {"StandingLamp", ItemType::StandingLamp},
                                       {"StandingDecoration", ItemType::StandingDecoration},
                                       {"Table", ItemType::Table},
                                       {"TableFlower", ItemType::TableFlower},
                                       {"WallDecoration", ItemType::WallDecoration},
                                       {"Wallpaper", ItemType::Wallpaper},
                                       {"Windowsill", ItemType::Windowsill},
                                       {"PlayRoom", ItemType::PlayRoom},
                                       {"All", ItemType::All}});
    Enum<CatType>("Mewsly.CatType", {{"Unknown", CatType::Unknown},
                                     {"MainCoon", CatType::MainCoon},
                                     {"BritishShorthair", CatType::BritishShorthair},
                                     {"AmericanShorthair", CatType::AmericanShorthair},
                                     {"Ragdoll", CatType::Ragdoll},
                                     {"NorwegianForestCat", CatType::NorwegianForestCat},
                                     {"Burmese", CatType::Burmese},
                                     {"Siam", CatType::Siam}});
    Enum<ConsumableType>("Mewsly.ConsumableType",
                         {{"EnergyBar", ConsumableType::EnergyBar}, {"CatCamera", ConsumableType::CatCamera}});
    Enum<ItemCategory>("Mewsly.ItemCategory", {{"First", ItemCategory::First},
                                               {"Second", ItemCategory::Second},
                                               {"Third", ItemCategory::Third},
                                               {"Fourth", ItemCategory::Fourth},
                                               {"Fifth", ItemCategory::Fifth},
                                               {"None", ItemCategory::None}});

    Class<AbstractItem>("Mewsly.AbstractItem")
        .Field("activeInBuild", &AbstractItem::activeInBuild)
        .Field("showInShop", &AbstractItem::showInShop)
        .Field("sortingOrder", &AbstractItem::sortingOrder)
        .Field("id", &AbstractItem::id)
        .Field("levelToUnlock", &AbstractItem::levelToUnlock, VerifyGreaterOrEqualAttribute(0),
               VerifyLessOrEqualAttribute(36))
        .Field("starsToUnlock", &AbstractItem::starsToUnlock, VerifyHotelStarsAttribute{})
        .Field("itemName", &AbstractItem::itemName, VerifyLocalizationSelectorAttribute{})
        .Field("description", &AbstractItem::description, VerifyLocalizationSelectorAttribute{})
        .Field("shopIcon", &AbstractItem::shopIcon)
        .Field("coinPrice", &AbstractItem::coinPrice, VerifyGreaterOrEqualAttribute(0))
        .Field("diamondPrice", &AbstractItem::diamondPrice, VerifyGreaterOrEqualAttribute(0))
        .Field("bonusBoost", &AbstractItem::bonusBoost)
        .Field("automatic", &AbstractItem::automatic)
        .Field("hasVisualEffect", &AbstractItem::hasVisualEffect)
        .Field("maxStackableAmount", &AbstractItem::maxStackableAmount, VerifyGreaterOrEqualAttribute(1));

    Class<SerializableItem>("Mewsly.SerializableItem")
        .Field("variationName", &SerializableItem::variationName)
        .Field("itemType", &SerializableItem::itemType)
        .Field("roomType", &SerializableItem::roomType)
        .Field("decorationIcon", &SerializableItem::decorationIcon)
        .Field("decorationValue", &SerializableItem::decorationValue);
    Class<CatTypeItem>("Mewsly.CatTypeItem")
        .Field("catType", &CatTypeItem::catType)
        .Field("catTypeLoca", &CatTypeItem::catTypeLoca, VerifyLocalizationSelectorAttribute{})
        .Field("shopPrefab", &CatTypeItem::shopPrefab);
    Class<CatVariation>("Mewsly.CatVariation")
        .Field("id", &CatVariation::id)
        .Field("model", &CatVariation::model)
        .Field("type", &CatVariation::type)
        .Field("image", &CatVariation::image);
    Class<CatBoxItem>("Mewsly.CatBoxItem").Field("catBoxID", &CatBoxItem::catBoxID);
    Class<CatBoxPricing>("Mewsly.CatBoxPricing")
        .Serializable()
        .Field("ownedBoxes", &CatBoxPricing::ownedBoxes)
        .Field("coinPrice", &CatBoxPricing::coinPrice, VerifyGreaterOrEqualAttribute(0))
        .Field("diamondPrice", &CatBoxPricing::diamondPrice, VerifyGreaterOrEqualAttribute(0))
        .Field("requiredLevel", &CatBoxPricing::requiredLevel);
    Class<ConsumableItem>("Mewsly.ConsumableItem")
        .Field("consumableItemType", &ConsumableItem::consumableItemType)
        .Field("bonus", &ConsumableItem::bonus)
        .Field("particleFX", &ConsumableItem::particleFX)
        .Field("consumeSound", &ConsumableItem::consumeSound)
        .Field("itemAmount", &ConsumableItem::itemAmount);
    Class<CleaningLadyItem>("Mewsly.CleaningLadyItem").Field("duration", &CleaningLadyItem::duration);
    Class<CoinConversionItem>("Mewsly.CoinConversionItem").Field("coinAmount", &CoinConversionItem::coinAmount);

    // The saved form of the inventories inside the player record.
    Class<AbstractItemPair>("Mewsly.AbstractItemPair")
        .Serializable()
        .Field("id", &AbstractItemPair::id)
        .Field("count", &AbstractItemPair::count);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Class<SerializedItemPair>("Mewsly.SerializedItemPair").Serializable();
#pragma GCC diagnostic pop
    Class<AbstractItemArray>("Mewsly.AbstractItemArray")
        .Serializable()
        .Field("items", &AbstractItemArray::items, NonPublic);
    Class<SerializedItemArray>("Mewsly.SerializedItemArray").Serializable();
    Class<CatTypeItemArray>("Mewsly.CatTypeItemArray").Serializable();
    Class<ConsumableItemArray>("Mewsly.ConsumableItemArray").Serializable();
    Class<CatBoxItemArray>("Mewsly.CatBoxItemArray").Serializable();

    Class<ItemSystem>("Mewsly.ItemSystem")
        .Field("items", &ItemSystem::items, VerifyUniqueItemIdsAttribute<SerializableItem>{},
               VerifyDecorationIdsAttribute{});
    Class<CatBoxItemManager>("Mewsly.CatBoxItemManager")
        .Field("items", &CatBoxItemManager::items, VerifyUniqueItemIdsAttribute<CatBoxItem>{}, VerifyCatBoxIdsAttribute{})
        .Field("catBoxPricings", &CatBoxItemManager::catBoxPricings, VerifyCatBoxPricingsAttribute{});
    Class<ConsumableItemManager>("Mewsly.ConsumableItemManager")
        .Field("items", &ConsumableItemManager::items, VerifyUniqueItemIdsAttribute<ConsumableItem>{},
               VerifyConsumablePacksAttribute{})
        .Field("consumeFailedSound", &ConsumableItemManager::consumeFailedSound);
    Class<CoinConversionItemManager>("Mewsly.CoinConversionItemManager")
        .Field("items", &CoinConversionItemManager::items, VerifyUniqueItemIdsAttribute<CoinConversionItem>{});
}
