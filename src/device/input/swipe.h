#pragma once

#include "engine/math/vector2.h"
#include "foundation/pools/object_pool.h"

namespace Qor::Input {

enum class SwipeState { Idle = 0, Running = 1, Finished = 2 };
enum class SwipeDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

// One finger followed by the swipe manager; pooled. Positions are screen pixels, times
// game seconds.
class Swipe : public IPoolObject {
public:
    // From the finger's first frame until it passes the swipe distance.
    bool IsNew = false;
    float StartTime = 0.0f;
    float CurrentTime = 0.0f;
    Engine::Vector2 LastPosition; // at the previous update
    Engine::Vector2 Position;     // at the last update
    Engine::Vector2 StartPosition;
    int FingerId = 0;

    float Duration() const { return CurrentTime - StartTime; }
    float distanceFromStart() const { return Engine::Vector2::Distance(StartPosition, Position); }
    float SquaredDistanceFromStart() const { return (Position - StartPosition).SqrMagnitude(); }
    // The movement of the last frame, in pixels.
    Engine::Vector2 Velocity() const { return Position - LastPosition; }
    bool IsValid() const { return !IsNew && FingerId != -1; }

    // The finger's first frame at position.
    void FirstUpdate(const Engine::Vector2& position);
    // Starts an update: the last position moves back, and the time is now.
    void Update();
    void OnReturnedToPool() noexcept override;
};

} // namespace Qor::Input
