/*
 * Stamps and clears a pooled swipe: FirstUpdate begins it, Update opens a frame before the caller
 * stores the new Position, and the return to the pool wipes it.
 */
#include "device/input/swipe.h"

#include "engine/core/time.h"

namespace Qor::Input {

void Swipe::FirstUpdate(const Engine::Vector2& position)
{
    StartTime = CurrentTime = Engine::Time::time();
    Position = StartPosition = LastPosition = position;
}

void Swipe::Update()
{
    LastPosition = Position;
    CurrentTime = Engine::Time::time();
}

void Swipe::OnReturnedToPool() noexcept
{
    FingerId = 0;
    IsNew = false;
    LastPosition = Position = StartPosition = Engine::Vector2::zero;
    StartTime = CurrentTime = 0.0f;
}

} // namespace Qor::Input
