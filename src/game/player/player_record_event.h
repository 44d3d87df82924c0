#pragma once

#include "engine/core/scene_object.h"
#include "game/player/player_event.h"

#include <cstdint>

namespace Mewsly {

// Sent on the bus whenever something of the player record that the screens show changes.
class PlayerRecordEvent : public PlayerEvent {
public:
    // What changed, as flags.
    enum class RecordChangeType : std::int32_t {
        None = 0,
        Credits = 1,
        XP = 2,
        Level = 4,
        Name = 8,
        Inventory = 16,
        MissionProgress = 32,
        DaysPlayed = 64,
        HotelStarsChanged = 128,
        AchievementsChanged = 256,
        Diamonds = 512,
        DecorationValue = 1024,
    };

    PlayerRecordEvent() = default;
    PlayerRecordEvent(Player* player, RecordChangeType changeType, bool animate, Engine::SceneObject* context)
        : PlayerEvent(player), ChangeType(changeType), Animate(animate), Context(context)
    {
    }

    // Animate and Context stay: every send sets them.
    void OnReturnedToPool() noexcept override
    {
        PlayerEvent::OnReturnedToPool();
        ChangeType = RecordChangeType::None;
    }

    bool Has(RecordChangeType flag) const
    {
        return (static_cast<std::int32_t>(ChangeType) & static_cast<std::int32_t>(flag)) != 0;
    }

    RecordChangeType ChangeType = RecordChangeType::None;
    // The screens animate the change, such as coins flying to the counter.
    bool Animate = false;
    // Where the change came from; the flying animation starts there. May be null.
    Engine::Handle<Engine::SceneObject> Context;
};

using RecordChangeType = PlayerRecordEvent::RecordChangeType;

constexpr RecordChangeType operator|(RecordChangeType a, RecordChangeType b)
{
    return static_cast<RecordChangeType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace Mewsly
