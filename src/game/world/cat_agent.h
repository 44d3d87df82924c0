#pragma once

#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"
#include "game/minigames/imini_game_target.h"
#include "game/world/cat_action_type.h"
#include "game/world/cat_state.h"

#include <memory>

namespace Mewsly {

class CatBox;
class CatRecord;

// A cat in the hotel world, bound to the cat box it lives in. Its transform is the pose
// its record saves.
class CatAgent : public Qor::CachedComponent, public MiniGames::IMiniGameTarget {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    CatBox* GetCatBox() const;
    // Binds the box; the box's side is bound by CatBox::SetCat.
    void SetCatBox(CatBox* box);

    // The bound record; null before binding.
    const std::shared_ptr<CatRecord>& Record() const { return record; }
    // Binds the record both ways (the old record lets go of this agent), then the cat box
    // of the record's id, when there is one, both ways.
    void UpdateRecord(std::shared_ptr<CatRecord> newRecord);

    CatState CurrentCatState() const { return currentState; }
    CatActionType CurrentAction() const { return currentAction; }
    bool IsInsideCatBox() const { return isInsideCatBox; }
    void SetIsInsideCatBox(bool inside) { isInsideCatBox = inside; }

private:
    std::shared_ptr<CatRecord> record;
    bool isInsideCatBox = false;
    Engine::Handle<CatBox> catBox;
    CatState currentState = CatState::CatBox;
    CatActionType currentAction = CatActionType::None;
};

} // namespace Mewsly
