/*
 * Ties one saved flag to the scene object's active state: Show and Hide change both together, and
 * UpdateData applies the flag. Start applies it first, then writes the snapshot that DoReset reads
 * back.
 */
#include "game/world/world_object.h"

#include "engine/core/scene_object.h"
#include "game/world/world.h"

namespace Mewsly {

World* WorldObject::GetWorld() const
{
    return world.Get();
}

void WorldObject::SetWorld(World* value)
{
    world = value;
}

void WorldObject::DoReset()
{
    ReadUserData(initialUserData);
}

void WorldObject::OnAddedToWorld(World* owner)
{
    world = owner;
}

void WorldObject::OnRemovedFromWorld(World* /*owner*/)
{
    world.Reset();
}

bool WorldObject::ReadUserData(const WorldObjectUserData& data)
{
    // The current flag is the default, so a record without this key, or a reset before Start has
    // filled the snapshot, leaves it unchanged.
    isVisible = data.GetData<bool>("isVisible", isVisible);
    return true;
}

bool WorldObject::WriteUserData(WorldObjectUserData& data)
{
    data.SetData("isVisible", isVisible);
    return true;
}

void WorldObject::UpdateData()
{
    if (isVisible)
        Show();
    else
        Hide();
}

void WorldObject::Hide()
{
    sceneObject()->SetActive(false);
    isVisible = false;
}

void WorldObject::Show()
{
    sceneObject()->SetActive(true);
    isVisible = true;
}

void WorldObject::Start()
{
    UpdateData();
    WriteUserData(initialUserData);
}

} // namespace Mewsly
