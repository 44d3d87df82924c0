/*
 * Checks how a decoratable object shows or hides itself and fills its slots. An update asks the
 * object whether it is unlocked: if so it is shown and its empty slots take their defaults, if not
 * it is hidden and they stay empty. The decoration value is the sum over the slots of what the
 * catalogue holds for their current items.
 */
#include "game/world/customizable_object.h"
#include "game/world/world.h"

#include "engine/core/asset.h"
#include "engine/core/scene_object.h"
#include "engine/reflection/registration.h"
#include "game/items/item_system.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace DecorationTests {

// A decoratable object with two slots that the test locks and unlocks.
class Nook : public Mewsly::CustomizableObject {
    RTTR_ENABLE(Mewsly::CustomizableObject)
public:
    bool unlocked = true;
    Mewsly::Decoration carpetDecoration;
    Mewsly::Decoration plantDecoration;

    bool IsUnlocked() const override { return unlocked; }
    // The slots point at this object's own members, so a default filled in through them can be
    // read back from the fields.
    std::vector<Slot> Slots() override { return {{"carpetDecoration", &carpetDecoration}, {"plantDecoration", &plantDecoration}}; }
};

} // namespace DecorationTests

RTTR_REGISTRATION
{
    Engine::Reflection::Class<DecorationTests::Nook>("DecorationTests.Nook");
}

namespace {

using namespace Mewsly;
using DecorationTests::Nook;

class CustomizableObjectTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        catalogue = Engine::SceneObject::Create("Catalogue")->AddComponent<ItemSystem>();
        carpet = Item(101, 30);
        plant = Item(201, 12);
        // Only listed items can be looked up by id; an item left out here would add nothing to the
        // value.
        catalogue->items = {carpet, plant};
        Engine::SceneObject* root = Engine::SceneObject::Create("World");
        world = root->AddComponent<World>();
        Engine::SceneObject* object = Engine::SceneObject::Create("Nook");
        // The nook is a child of the world's object; nothing else in this set-up ties the two
        // together.
        object->transform()->SetParent(root->transform());
        nook = object->AddComponent<Nook>();
        // Only the carpet slot gets a default. The plant slot stays empty unless a test fills it.
        nook->carpetDecoration.defaultVariation = carpet;
    }

    SerializableItem* Item(int id, int value)
    {
        auto* item = Engine::DataAsset::Create<SerializableItem>();
        item->id = id;
        item->decorationValue = value;
        return item;
    }

    ItemSystem* catalogue = nullptr;
    SerializableItem* carpet = nullptr;
    SerializableItem* plant = nullptr;
    World* world = nullptr;
    Nook* nook = nullptr;
};

TEST_F(CustomizableObjectTest, AnUnlockedObjectShowsAndFillsItsEmptySlotsWithTheirDefaults)
{
    nook->plantDecoration.SetCurrentVariation(plant->Id(), false);
    nook->UpdateData();
    EXPECT_TRUE(nook->sceneObject()->activeSelf());
    // The empty carpet slot has taken its default.
    EXPECT_EQ(nook->carpetDecoration.CurrentVariation(), 101);
    EXPECT_EQ(nook->plantDecoration.CurrentVariation(), 201); // chosen items stay
    // 30 for the carpet and 12 for the plant.
    EXPECT_EQ(nook->DecorationValue(), 42);
}

TEST_F(CustomizableObjectTest, ALockedObjectHidesAndKeepsItsSlotsEmpty)
{
    nook->unlocked = false;
    // The nook is not passed in: the static update has to find it by itself.
    CustomizableObject::UpdateAllCustomizableObjects();
    EXPECT_FALSE(nook->sceneObject()->activeSelf());
    EXPECT_FALSE(nook->IsVisible());
    // The default, 101, is held back while the object is locked, so the value is 0 as well.
    EXPECT_EQ(nook->carpetDecoration.CurrentVariation(), AbstractItem::InvalidItemId);
    EXPECT_EQ(nook->DecorationValue(), 0);
}

TEST_F(CustomizableObjectTest, IdsTheCatalogueDoesNotKnowAddNothingToTheValue)
{
    // The slot keeps an id that the catalogue lacks. It counts as 0, which leaves the plant's 12.
    nook->carpetDecoration.SetCurrentVariation(555, false);
    nook->plantDecoration.SetCurrentVariation(plant->Id(), false);
    EXPECT_EQ(nook->DecorationValue(), 12);
}

} // namespace
