#pragma once

#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"
#include "game/minigames/imini_game_target.h"
#include "game/world/cat_action_type.h"
#include "game/world/cat_state.h"

namespace Mewsly {

class CatBox;

// A cat in the hotel world, bound to the cat box it lives in. Its transform is the pose
// its record saves.
class CatAgent : public Qor::CachedComponent, public MiniGames::IMiniGameTarget {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    CatBox* GetCatBox() const;
    // Binds the box; the box's side is bound by CatBox::SetCat.
    void SetCatBox(CatBox* box);

    CatState CurrentCatState() const { return currentState; }
    CatActionType CurrentAction() const { return currentAction; }
    bool IsInsideCatBox() const { return isInsideCatBox; }
    void SetIsInsideCatBox(bool inside) { isInsideCatBox = inside; }

private:
    bool isInsideCatBox = false;
    Engine::Handle<CatBox> catBox;
    CatState currentState = CatState::CatBox;
    CatActionType currentAction = CatActionType::None;
};

} // namespace Mewsly
