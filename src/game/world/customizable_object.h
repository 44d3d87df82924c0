#pragma once

#include "game/world/decoration.h"
#include "game/world/world_object.h"

#include <string>
#include <utility>
#include <vector>

namespace Mewsly {

// A world object the player decorates: a fixed, ordered list of named slots, each
// showing one decoration item.
class CustomizableObject : public WorldObject {
    RTTR_ENABLE(WorldObject)
public:
    using Slot = std::pair<std::string, Decoration*>;

    // Rooms are always unlocked; a cat box only once the player owns it.
    virtual bool IsUnlocked() const { return true; }
    // The slots under their field names, in declaration order.
    virtual std::vector<Slot> Slots() { return {}; }

    // A locked object hides itself; an unlocked one shows itself and its decorations.
    void UpdateData() override;
    // An empty slot of an unlocked object takes its default item; chosen items stay.
    void UpdateDecorations();
    // The sum of the decoration values of the items in the slots.
    int DecorationValue();

    // UpdateData on every active decoratable object below the world.
    static void UpdateAllCustomizableObjects();
};

} // namespace Mewsly
