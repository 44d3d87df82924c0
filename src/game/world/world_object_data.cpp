/*
 * Stores a quaternion as Euler angles, from which Rotation() rebuilds the orientation.
 */
#include "game/world/world_object_data.h"

namespace Mewsly {

void WorldObjectData::SetRotation(const Engine::Quaternion& value)
{
    const Engine::Vector3 euler = value.EulerAngles();
    rotation = {euler.x, euler.y, euler.z};
}

} // namespace Mewsly
