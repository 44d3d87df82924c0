#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/world/world_object_user_data.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Mewsly {

// The saved state of one static world object.
struct WorldObjectData {
    static constexpr std::int32_t InvalidInstanceId = -1;

    std::int32_t instanceId = InvalidInstanceId;
    std::array<float, 3> position{};
    // Euler angles in degrees about x, y and z.
    std::array<float, 3> rotation{};
    std::shared_ptr<WorldObjectUserData> userData;

    Engine::Vector3 Position() const { return {position[0], position[1], position[2]}; }
    void SetPosition(const Engine::Vector3& value) { position = {value.x, value.y, value.z}; }
    Engine::Quaternion Rotation() const { return Engine::Quaternion::Euler(rotation[0], rotation[1], rotation[2]); }
    void SetRotation(const Engine::Quaternion& value);
};

} // namespace Mewsly
