#pragma once

#include "device/input/ireset.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/singletons/component_singleton.h"
#include "game/world/iday_cycle_receiver.h"
#include "game/world/world_data.h"
#include "game/world/world_object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Mewsly {

// The hotel scene's registry of world objects. Static objects are keyed by their authored
// id, the cats by their instance; both share one key space, and a taken key refuses the
// second object. It hands the day cycle and the reset on to every object, last registered
// first, builds the world's save data and applies saved data back. Dies with its scene.
class World : public Qor::WeakComponentSingleton<World>, public IDayCycleReceiver, public Qor::IReset {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Authored; the world's own transform when left empty.
    Engine::Handle<Engine::Transform> objectRoot;

    // What the application's quit does before it goes: drop the guests whose check-in is
    // unfinished, then save the player. The local player installs it; without one the
    // quit saves nothing.
    static void SetApplicationQuitHandler(std::function<void()> handler);

    bool RegisterWorldObject(WorldObject* worldObject);
    // Removes a dynamic object of this world and destroys its scene object at once.
    bool RemoveWorldObject(WorldObject* worldObject);

    // Every registered T, in registration order.
    template <class T>
    std::vector<T*> GetWorldObjects() const
    {
        std::vector<T*> found;
        for (const auto& entry : worldObjects)
            if (auto* object = dynamic_cast<T*>(entry.object.Get()))
                found.push_back(object);
        return found;
    }
    template <class T>
    T* GetWorldObject() const
    {
        for (const auto& entry : worldObjects)
            if (auto* object = dynamic_cast<T*>(entry.object.Get()))
                return object;
        return nullptr;
    }

    void OnDayEnded() override;
    void OnDayStarted() override;
    // Static objects return to their first state; dynamic ones (the cats) are removed.
    void DoReset() override;

    // The save data of every active static object marked for saving.
    WorldData GenerateWorldData() const;
    std::vector<std::shared_ptr<WorldObjectData>> GenerateStaticWorldObjectData() const;
    // Applies the saved entries one frame later; true at once.
    bool LoadWorldData(const WorldData& worldData);

    void OnApplicationQuit() override;

protected:
    void OnStart() override;

private:
    struct Entry {
        std::int32_t key = 0;
        Engine::Handle<WorldObject> object;
    };

    static std::int32_t KeyOf(const WorldObject& worldObject);
    std::vector<WorldObject*> SnapshotLastFirst() const;
    void LoadStaticFromWorldData(const std::vector<std::shared_ptr<WorldObjectData>>& entries);

    std::vector<Entry> worldObjects;
};

} // namespace Mewsly
