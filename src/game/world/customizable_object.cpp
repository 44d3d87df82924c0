/*
 * Brings decorated objects in line with their unlock state and slot contents.
 * UpdateAllCustomizableObjects calls UpdateData on the objects below the world, and that refreshes
 * the slots of the unlocked ones; DecorationValue reads the same slots to add up their worth.
 */
#include "game/world/customizable_object.h"

#include "engine/core/scene_object.h"
#include "game/world/world.h"
#include "game/items/item_system.h"

namespace Mewsly {

void Decoration::SetCurrentVariation(int itemId, bool /*showEffect*/)
{
    // What the slot shows comes with the item's model; the id is what counts.
    currentVariation = itemId;
}

void CustomizableObject::UpdateData()
{
    // A locked object returns before its slots are touched, so their ids stay as they were.
    if (!IsUnlocked()) {
        Hide();
        return;
    }
    Show();
    UpdateDecorations();
}

void CustomizableObject::UpdateDecorations()
{
    for (const auto& [name, slot] : Slots()) {
        int id = slot->CurrentVariation();
        // IsUnlocked is asked again because UpdateDecorations is public and can be called without
        // UpdateData.
        if (id == AbstractItem::InvalidItemId && IsUnlocked() && slot->DefaultVariation())
            id = slot->DefaultVariation()->Id();
        slot->SetCurrentVariation(id, false);
    }
}

int CustomizableObject::DecorationValue()
{
    const ItemSystem* catalogue = ItemSystem::Instance();
    int value = 0;
    if (!catalogue)
        return value;
    // A slot whose id the catalogue does not find adds nothing.
    for (const auto& [name, slot] : Slots())
        if (const SerializableItem* item = catalogue->GetItem(slot->CurrentVariation()))
            value += item->DecorationValue();
    return value;
}

void CustomizableObject::UpdateAllCustomizableObjects()
{
    const World* world = World::Instance();
    if (!world)
        return;
    for (CustomizableObject* object : world->sceneObject()->GetComponentsInChildren<CustomizableObject>(false))
        object->UpdateData();
}

} // namespace Mewsly
