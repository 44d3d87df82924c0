/*
 * Defines the care kind of mini-game item, which keeps its special effect in the inherited
 * objectPrefab handle and adds a handle of its own only for the trail.
 */
#pragma once

#include "game/minigames/mini_game_item.h"

namespace Mewsly::MiniGames {

enum class CareItemType : int { Default = 1, Silver = 2, Gold = 4, Pure = 8, Rainbow = 16, Bronze = 32 };

// A care set: brush, powder, comb and goodie.
class CareItem : public TypedMiniGameItem<CareItemType, MiniGameItemType::CareItem> {
    RTTR_ENABLE(MiniGameItem)
public:
    Engine::Handle<Engine::SceneObject> specialTrail;

    Engine::SceneObject* SpecialEffect() const { return objectPrefab.Get(); }
    Engine::SceneObject* SpecialTrail() const { return specialTrail.Get(); }
};

} // namespace Mewsly::MiniGames
