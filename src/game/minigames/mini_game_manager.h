#pragma once

#include "foundation/singletons/component_singleton.h"
#include "game/minigames/imini_game.h"
#include "game/minigames/mini_game_cat_box.h"

#include <array>

namespace Mewsly::MiniGames {

// The one place through which every mini game begins and ends. It owns one instance of
// each game; their authored values come with the scene.
class MiniGameManager : public Qor::ComponentSingleton<MiniGameManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    MiniGameCatBox miniGameCatBox;

    // The running game, one of the manager's own; null while none runs.
    IMiniGame* CurrentMiniGame() const { return currentMiniGame; }
    void SetCurrentMiniGame(IMiniGame* game) { currentMiniGame = game; }

    // The manager's first game, in declaration order, that is a T; null when there is no
    // manager or no such game.
    template <class T>
    static T* GetMiniGame()
    {
        MiniGameManager* manager = Instance();
        if (!manager)
            return nullptr;
        for (IMiniGame* game : manager->Games())
            if (T* found = dynamic_cast<T*>(game))
                return found;
        return nullptr;
    }

private:
    std::array<IMiniGame*, 1> Games() { return {&miniGameCatBox}; }

    IMiniGame* currentMiniGame = nullptr;
};

} // namespace Mewsly::MiniGames
