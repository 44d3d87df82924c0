#pragma once

namespace Engine::Gestures {

// Flags of the directions a swipe may take, numbered as authored data stores them.
enum class SwipeDirection : int {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 4,
    Down = 16,
    Horizontal = Left | Right,
    Vertical = Up | Down,
    All = Horizontal | Vertical,
};

constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b)
{
    return static_cast<SwipeDirection>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr SwipeDirection operator&(SwipeDirection a, SwipeDirection b)
{
    return static_cast<SwipeDirection>(static_cast<int>(a) & static_cast<int>(b));
}

// True when every flag of `direction` is among `flags`; never for None.
constexpr bool Includes(SwipeDirection flags, SwipeDirection direction)
{
    return direction != SwipeDirection::None && (flags & direction) == direction;
}

// The bits of a stored value that name no direction.
constexpr int UnknownDirectionBits(SwipeDirection flags)
{
    return static_cast<int>(flags) & ~static_cast<int>(SwipeDirection::All);
}

} // namespace Engine::Gestures
