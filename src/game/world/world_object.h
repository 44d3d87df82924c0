#pragma once

#include "device/input/ireset.h"
#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"
#include "game/world/iday_cycle_receiver.h"
#include "game/world/world_object_user_data.h"

#include <cstdint>

namespace Mewsly {

class World;

// The base of everything that takes part in the hotel world: it has a registry key, a
// saved visibility, a snapshot of its first state for resets and the day-cycle hooks.
class WorldObject : public Qor::CachedComponent, public IDayCycleReceiver, public Qor::IReset {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Authored: the registry and save key of a static object, and whether the world's
    // save data holds it.
    std::int32_t staticID = 0;
    bool shouldSave = false;
    // Whether the object is shown; its one saved field.
    bool isVisible = true;

    std::int32_t StaticID() const { return staticID; }
    bool ShouldSave() const { return shouldSave; }
    bool IsVisible() const { return isVisible; }
    World* GetWorld() const;
    void SetWorld(World* value);

    void OnDayEnded() override {}
    void OnDayStarted() override {}
    // Back to the snapshot taken when the object first ran.
    void DoReset() override;
    // Dynamic objects (the cats) are keyed by their instance and never saved.
    virtual bool IsDynamic() const { return false; }

    virtual void OnAddedToWorld(World* world);
    virtual void OnRemovedFromWorld(World* world);
    // The saved fields, under their field names.
    virtual bool ReadUserData(const WorldObjectUserData& data);
    virtual bool WriteUserData(WorldObjectUserData& data);
    // Shows or hides the object by its saved visibility.
    virtual void UpdateData();
    virtual void Hide();
    virtual void Show();

    // The first run: the object takes its saved state, then keeps a snapshot of it.
    void Start() override;

private:
    Engine::Handle<World> world;
    WorldObjectUserData initialUserData;
};

} // namespace Mewsly
