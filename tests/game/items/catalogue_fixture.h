/*
 * Gives the item tests a scene object that carries five item managers, and a fake owner that
 * answers their questions about the player. Set-up installs the owner first and then adds the
 * managers, whose lists the tests fill through the helpers or directly. The owner is shared state:
 * a test changes its level, stars or owned items and the next query sees the new values. Tear-down
 * uninstalls it, because the installed pointer refers to a member of the fixture.
 */
#pragma once

#include "engine/core/scene_object.h"
#include "game/items/cat_box_item_manager.h"
#include "game/items/coin_conversion_item_manager.h"
#include "game/items/consumable_item_manager.h"
#include "game/items/item_owner.h"
#include "game/items/item_system.h"
#include "game/minigames/mini_game_item_manager.h"
#include "game/world/cat_manager.h"
#include "support/engine_fixture.h"

#include <set>
#include <utility>

namespace CatalogueTests {

// A local player reduced to what the items ask: owned items by kind and id, level, stars
// and the number of owned cat boxes.
class FakeOwner : public Mewsly::IItemOwner {
public:
    bool OwnsItem(const Mewsly::AbstractItem* item) const override
    {
        // Null counts as not owned. The key pairs the item's dynamic type with its id, so a
        // consumable with id 1 and a cat box with id 1 are separate entries.
        return item && owned.contains({&typeid(*item), item->Id()});
    }
    int Level() const override { return level; }
    Mewsly::HotelStars Stars() const override { return stars; }
    int OwnedCatBoxCount() const override { return catBoxes; }

    void Own(const Mewsly::AbstractItem* item) { owned.insert({&typeid(*item), item->Id()}); }

    std::set<std::pair<const std::type_info*, int>> owned;
    int level = 1;
    Mewsly::HotelStars stars = Mewsly::HotelStars::ZeroStars;
    int catBoxes = 0;
};

// Small catalogues on one scene object, with the fake owner installed.
class CatalogueTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Mewsly::IItemOwner::SetCurrent(&owner);
        object = Engine::SceneObject::Create("Catalogues");
        items = object->AddComponent<Mewsly::ItemSystem>();
        boxes = object->AddComponent<Mewsly::CatBoxItemManager>();
        consumables = object->AddComponent<Mewsly::ConsumableItemManager>();
        cats = object->AddComponent<Mewsly::CatManager>();
        miniGames = object->AddComponent<Mewsly::MiniGames::MiniGameItemManager>();
    }
    void TearDown() override { Mewsly::IItemOwner::SetCurrent(nullptr); }

    // Creates an item that belongs to no catalogue yet; the caller must add it to a manager's list
    // before a lookup can find it.
    template <class T>
    static T* Make(int id, int level = 0, Mewsly::HotelStars stars = Mewsly::HotelStars::ZeroStars, int coins = 0,
                   int diamonds = 0)
    {
        T* item = Engine::DataAsset::Create<T>();
        item->id = id;
        item->levelToUnlock = level;
        item->starsToUnlock = stars;
        item->coinPrice = coins;
        item->diamondPrice = diamonds;
        return item;
    }

    // Appends to the end of the catalogue, so the order of calls in a test is the catalogue order
    // its expectations rely on.
    Mewsly::SerializableItem* Decoration(int id, Mewsly::ItemType type, Mewsly::RoomType room, int level = 0,
                                         Mewsly::HotelStars stars = Mewsly::HotelStars::ZeroStars, int coins = 0)
    {
        auto* item = Make<Mewsly::SerializableItem>(id, level, stars, coins);
        item->itemType = type;
        item->roomType = room;
        items->items.emplace_back(item);
        return item;
    }

    // Uses one number for both the item id and the box id; a test that needs them to differ
    // changes the id afterwards.
    Mewsly::CatBoxItem* Box(int box, int coins = 0)
    {
        auto* item = Make<Mewsly::CatBoxItem>(box, 0, Mewsly::HotelStars::ZeroStars, coins);
        item->catBoxID = box;
        boxes->items.emplace_back(item);
        return item;
    }

    FakeOwner owner;
    Engine::SceneObject* object = nullptr;
    Mewsly::ItemSystem* items = nullptr;
    Mewsly::CatBoxItemManager* boxes = nullptr;
    Mewsly::ConsumableItemManager* consumables = nullptr;
    Mewsly::CatManager* cats = nullptr;
    Mewsly::MiniGames::MiniGameItemManager* miniGames = nullptr;
};

} // namespace CatalogueTests
