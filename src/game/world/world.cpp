/*
 * Keeps the list of a scene's world objects and passes life-cycle events through it. OnStart fills
 * the list through RegisterWorldObject, which refuses a taken key, and RemoveWorldObject takes
 * dynamic objects out and destroys them. Day changes and resets walk a last-first copy of the
 * list. Saving scans the running scene instead, while loading waits a frame and then matches saved
 * ids against the list, so an object must be registered by then to get its data back.
 */
#include "game/world/world.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "foundation/jobs/coroutine.h"

#include <algorithm>
#include <string>

namespace Mewsly {

namespace {

// The function-local static is built on first use, so a handler can be installed before a World
// exists and stays installed after that World is gone.
std::function<void()>& QuitHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void World::SetApplicationQuitHandler(std::function<void()> handler)
{
    QuitHandler() = std::move(handler);
}

void World::OnStart()
{
    if (!objectRoot)
        objectRoot = cachedTransform();
    for (WorldObject* worldObject : sceneObject()->GetComponentsInChildren<WorldObject>(true))
        RegisterWorldObject(worldObject);
}

void World::OnApplicationQuit()
{
    // The handler runs before the base class handles the quit; an empty function is skipped, since
    // calling one would throw.
    if (const auto& handler = QuitHandler())
        handler();
    WeakComponentSingleton<World>::OnApplicationQuit();
}

std::int32_t World::KeyOf(const WorldObject& worldObject)
{
    return worldObject.IsDynamic() ? worldObject.GetInstanceID() : worldObject.StaticID();
}

bool World::RegisterWorldObject(WorldObject* worldObject)
{
    if (!worldObject)
        return false;
    const std::int32_t key = KeyOf(*worldObject);
    // An entry whose object is gone frees its key.
    std::erase_if(worldObjects, [](const Entry& entry) { return !entry.object; });
    // Both kinds of key are compared together, so a dynamic object whose instance id equals a
    // listed static id is refused, and so is a second registration of the same object.
    if (std::any_of(worldObjects.begin(), worldObjects.end(), [key](const Entry& entry) { return entry.key == key; }))
        return false;
    // The entry goes in before the callback, so code run by OnAddedToWorld already finds the
    // object in the list.
    worldObjects.push_back({key, worldObject});
    worldObject->OnAddedToWorld(this);
    return true;
}

bool World::RemoveWorldObject(WorldObject* worldObject)
{
    if (!worldObject || worldObject->GetWorld() != this || !worldObject->IsDynamic())
        return false;
    const std::int32_t key = worldObject->GetInstanceID();
    const auto found =
        std::find_if(worldObjects.begin(), worldObjects.end(), [key](const Entry& entry) { return entry.key == key; });
    if (found == worldObjects.end())
        return false;
    // The order matters: OnRemovedFromWorld sees a list without the object, and destruction comes
    // last because the callback still needs the object alive.
    worldObjects.erase(found);
    worldObject->OnRemovedFromWorld(this);
    Engine::Object::DestroyImmediate(worldObject->sceneObject());
    return true;
}

// Entries whose object is gone are left out: with A, B and C registered and B destroyed, the
// result is C, A.
std::vector<WorldObject*> World::SnapshotLastFirst() const
{
    std::vector<WorldObject*> objects;
    for (auto it = worldObjects.rbegin(); it != worldObjects.rend(); ++it)
        if (WorldObject* object = it->object.Get())
            objects.push_back(object);
    return objects;
}

void World::OnDayEnded()
{
    for (const Engine::Handle<WorldObject> object : SnapshotLastFirst())
        if (object)
            object->OnDayEnded();
}

void World::OnDayStarted()
{
    for (const Engine::Handle<WorldObject> object : SnapshotLastFirst())
        if (object)
            object->OnDayStarted();
}

void World::DoReset()
{
    // Walks a copy because RemoveWorldObject erases from worldObjects, which would invalidate
    // iterators into it.
    for (const Engine::Handle<WorldObject> object : SnapshotLastFirst()) {
        if (!object)
            continue;
        if (object->IsDynamic())
            RemoveWorldObject(object.Get());
        else
            object->DoReset();
    }
}

WorldData World::GenerateWorldData() const
{
    WorldData data;
    data.staticWorldObjects = GenerateStaticWorldObjectData();
    return data;
}

std::vector<std::shared_ptr<WorldObjectData>> World::GenerateStaticWorldObjectData() const
{
    std::vector<std::shared_ptr<WorldObjectData>> entries;
    auto* runtime = Engine::Runtime::TryCurrent();
    if (!runtime)
        return entries;
    for (WorldObject* object : runtime->FindObjectsOfType<WorldObject>(false)) {
        if (object->IsDynamic() || !object->ShouldSave())
            continue;
        auto entry = std::make_shared<WorldObjectData>();
        entry->instanceId = object->StaticID();
        entry->userData = std::make_shared<WorldObjectUserData>();
        object->WriteUserData(*entry->userData);
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool World::LoadWorldData(const WorldData& worldData)
{
    Engine::Handle<World> self(this);
    // The copied vector shares its entries with the caller's data instead of cloning them. The
    // handle makes the job do nothing if the world is destroyed during the wait.
    Qor::Coroutine::WaitFrames(1, [self, entries = worldData.staticWorldObjects] {
        if (self)
            self->LoadStaticFromWorldData(entries);
    });
    return true;
}

void World::LoadStaticFromWorldData(const std::vector<std::shared_ptr<WorldObjectData>>& entries)
{
    for (const auto& entry : entries) {
        if (!entry || entry->instanceId == WorldObjectData::InvalidInstanceId)
            continue;
        const std::int32_t key = entry->instanceId;
        const auto found = std::find_if(worldObjects.begin(), worldObjects.end(),
                                        [key](const Entry& e) { return e.key == key && e.object; });
        if (found == worldObjects.end()) {
            Engine::Log::Warning("failed to load object: " + std::to_string(key));
            continue;
        }
        WorldObject* object = found->object.Get();
        if (object->IsDynamic() || !object->ShouldSave())
            continue;
        // An entry without user data is read as a default-constructed one, so the object still
        // goes through ReadUserData and UpdateData.
        object->ReadUserData(entry->userData ? *entry->userData : WorldObjectUserData());
        object->UpdateData();
    }
}

} // namespace Mewsly
