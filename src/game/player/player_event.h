#pragma once

#include "foundation/events/game_event.h"

namespace Mewsly {

class Player;

// A pooled bus event about a player. The player is not owned.
class PlayerEvent : public Qor::GameEvent {
public:
    PlayerEvent() = default;
    explicit PlayerEvent(Player* player) : player(player) {}

    void OnReturnedToPool() noexcept override
    {
        GameEvent::OnReturnedToPool();
        player = nullptr;
    }

    Player* player = nullptr;
};

} // namespace Mewsly
