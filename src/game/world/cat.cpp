/*
 * Builds the scene object of a guest from its record and ties the two together. Spawn goes from
 * the record to its variation and that variation's model, makes a copy of the model and takes the
 * CatAgent on it. It then settles the pose from the request and the cat's box, sets the state, and
 * binds the record last. Each failure comes before that binding, so a failed spawn leaves the
 * record untouched.
 */
#include "game/world/cat.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/items/cat_variation.h"
#include "game/player/cat_record.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_box.h"

#include <string>

namespace Mewsly {
namespace {

// The nearest point of the main room's walkable area within the distance. The world has
// no navigation mesh yet, so there is never one.
std::optional<Engine::Vector3> NearestWalkablePoint(const Engine::Vector3& /*position*/, float /*maxDistance*/)
{
    // Spawn takes an empty result as no walkable spot and falls back to the pose of the box.
    return std::nullopt;
}

} // namespace

// The state argument only helps to choose the pose. The agent's own state depends on whether a
// position was given.
CatAgent* Cat::Spawn(const std::shared_ptr<CatRecord>& record, std::optional<CatState> state, Engine::Transform* parent,
                     std::optional<Engine::Vector3> position, std::optional<Engine::Quaternion> rotation)
{
    if (!record) {
        Engine::Log::Error("Cat.Spawn: no record");
        return nullptr;
    }
    // A record without a variation and a variation without a model end in the same error below.
    const CatVariation* variation = record->Variation();
    const Engine::SceneObject* model = variation ? variation->model.Get() : nullptr;
    if (!model) {
        Engine::Log::Error("Cat.Spawn: prefab for variation with id " + std::to_string(record->variationId) +
                           " could not be found");
        return nullptr;
    }

    // These values last only when the box has no default pose; otherwise toBoxPose replaces both.
    Engine::Vector3 startPosition = position.value_or(Engine::Vector3::zero);
    Engine::Quaternion startRotation = rotation.value_or(Engine::Quaternion::LookRotation(Engine::Vector3::back));
    Engine::SceneObject* made =
        Engine::Instantiate(model, startPosition, startRotation, parent ? parent->sceneObject() : nullptr);
    CatAgent* cat = made ? made->GetComponent<CatAgent>() : nullptr;
    if (!cat) {
        Engine::Log::Error("Cat.Spawn: the model of variation " + std::to_string(record->variationId) +
                           " has no cat agent");
        // The copy is already in the scene, so it has to be removed before giving up, or a model
        // without an agent would stay behind.
        if (made)
            Engine::Object::DestroyImmediate(made);
        return nullptr;
    }

    // A missing box or pose costs a warning, not the spawn.
    const CatBox* box = CatBox::FindCatBoxWithId(record->catBoxId);
    const Engine::Transform* boxPose = box ? box->DefaultCatPosition() : nullptr;
    if (!boxPose)
        Engine::Log::Warning("Cat.Spawn: no default pose of cat box " + std::to_string(record->catBoxId) +
                             "; the cat starts where it was asked to");
    const auto toBoxPose = [&] {
        if (boxPose) {
            startPosition = boxPose->position();
            startRotation = boxPose->rotation();
        }
    };
    // A walkable point would replace the position alone and keep the requested rotation; the box
    // pose replaces both.
    if (const auto walkable = NearestWalkablePoint(startPosition, 1.0f))
        startPosition = *walkable;
    else
        toBoxPose();
    // An empty optional also differs from Wander, so a call without a state takes the box pose
    // too.
    if (state != CatState::Wander)
        toBoxPose();

    // A fresh agent starts in state CatBox. With a position given, Wander is the state it keeps.
    cat->SetState(CatState::Wander);
    // A new guest goes to its check-in examination; it faces the way of its box.
    if (!position)
        cat->SetState(CatState::MiniGameMedical);

    // The object was made at the requested pose, before the box was looked up, so the chosen pose
    // has to be applied here.
    cat->cachedTransform()->SetPositionAndRotation(startPosition, startRotation);
    // Binds the record and, where the box exists, the box, each in both directions.
    cat->UpdateRecord(record);
    return cat;
}

} // namespace Mewsly
