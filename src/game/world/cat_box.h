#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/singletons/cached_component.h"
#include "game/minigames/imini_game_target.h"

#include <cstdint>

namespace Mewsly {

class CatAgent;

// One of the hotel's six cat boxes (ids 1 to 6) and the cat living in it.
class CatBox : public Qor::CachedComponent, public MiniGames::IMiniGameTarget {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static constexpr std::int32_t InvalidCatBoxId = -1;

    // The box with the id among every cat box below the loaded scenes, inactive ones
    // included, in ascending id order; null when none has it.
    static CatBox* FindCatBoxWithId(std::int32_t id);

    std::int32_t Id() const { return id; }
    bool IsEmpty() const;
    CatAgent* Cat() const;
    // Binds both ways: the cat's box becomes this one. Null empties the box.
    void SetCat(CatAgent* resident);
    // Where a cat without a saved pose stands; null when not authored.
    Engine::Transform* DefaultCatPosition() const { return defaultCatPosition.Get(); }

    // Authored.
    std::int32_t id = InvalidCatBoxId;
    Engine::Handle<Engine::Transform> defaultCatPosition;

private:
    Engine::Handle<CatAgent> cat;
};

} // namespace Mewsly
