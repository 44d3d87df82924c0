#pragma once

namespace Engine {

// How a force or torque given to a rigid body acts. Force and Acceleration act over the
// next physics step (spread over its fixed delta); Impulse and VelocityChange change the
// velocity at once. Acceleration and VelocityChange ignore the body's mass (and inertia).
// The values are the engine's content values.
enum class ForceMode : int {
    Force = 0,          // newtons: Δv = F / m · Δt
    Impulse = 1,        // newton-seconds: Δv = J / m
    VelocityChange = 2, // metres per second: Δv = v
    Acceleration = 5,   // metres per second squared: Δv = a · Δt
};

} // namespace Engine
