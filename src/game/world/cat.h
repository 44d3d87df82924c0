#pragma once

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/world/cat_state.h"

#include <memory>
#include <optional>

namespace Mewsly {

class CatAgent;
class CatRecord;

// Turns a guest's record into a living cat.
class Cat {
public:
    Cat() = delete;

    // Makes the cat of the record's look, bound to the record and its box, or null (with
    // an error) when the look or its model is missing. A cat saved while wandering may
    // keep its saved position where it stands on the main room's walkable area; every
    // other cat starts in its box's default pose. A new cat (no position) waits for its
    // check-in examination in state MiniGameMedical. The caller registers it with the world.
    static CatAgent* Spawn(const std::shared_ptr<CatRecord>& record, std::optional<CatState> state = std::nullopt,
                           Engine::Transform* parent = nullptr, std::optional<Engine::Vector3> position = std::nullopt,
                           std::optional<Engine::Quaternion> rotation = std::nullopt);
};

} // namespace Mewsly
