#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

#include <vector>

namespace Engine {

class Camera;
class Mesh;
class Sprite;

// One live particle, in the coordinates of its system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;       // units per second
    float size = 1.0f;      // side of its quad
    float rotation = 0.0f;  // degrees, clockwise as the camera sees the quad
    Color color = Color::white;
    float age = 0.0f;       // seconds since it was emitted
};

// Where the particles live: Local moves them with the system's object; World leaves them
// where they were emitted; Custom keeps their coordinates as they are.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };

// Trails: each particle leaves the places it passed behind it for `lifetime` seconds.
struct ParticleTrailModule {
    bool enabled = false;
    float lifetime = 1.0f;
};

enum class ParticleSystemAnimationMode { Grid = 0, Sprites = 1 };

// Which images the particles show: cells of a grid over the texture, or a list of sprites.
struct ParticleTextureSheetAnimationModule {
    bool enabled = false;
    ParticleSystemAnimationMode mode = ParticleSystemAnimationMode::Grid;
    std::vector<Handle<Sprite>> sprites;
};

// A logical particle effect: it emits, moves, ages and expires particles over time, so code
// can ask whether an effect is still alive and bake its particles into a mesh. New particles
// start at the system's origin. Active systems advance with the scaled frame time after
// animation.
class ParticleSystem : public Component {
    RTTR_ENABLE(Component)
public:
    float duration = 5.0f;      // seconds of one emission cycle
    bool loop = true;           // start the next cycle when one ends
    bool playOnAwake = true;    // play whenever the system's object becomes active
    float startLifetime = 5.0f; // seconds each particle lives
    int maxParticles = 1000;
    bool emissionEnabled = true;
    float emissionRate = 10.0f; // particles per second
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleTrailModule trails;
    ParticleTextureSheetAnimationModule textureSheetAnimation;

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Playing and inside its emission cycle.
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Copies of the live particles, oldest first.
    std::vector<Particle> GetParticles() const;
    // The given particles become the live ones: the first ones keep the trails of the
    // particles they replace, any more start without one.
    void SetParticles(const std::vector<Particle>& particles);
    // Seconds into the current cycle.
    float time() const { return time_; }
    void SetTime(float time);

    // "With children" includes every particle system below the object, inactive ones too.
    // Resumes a paused system; starts a stopped one from time 0.
    void Play(bool withChildren = true);
    // Holds a playing system where it is: its particles neither move nor age until played.
    // A stopped system stays stopped.
    void Pause(bool withChildren = true);
    // Ends emission; particles already emitted live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by `seconds` as if playing (from time 0 and empty when restarting), then pauses.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    // True while particles live or the system will still emit some.
    bool IsAlive(bool withChildren = true) const;

    // One step of the simulation; the runtime calls it once a frame.
    void Advance(float deltaTime);

    // Replaces the mesh's geometry with one quad per particle, facing the camera (seen along
    // the world's forward axis without one): four vertices each, uv from (0, 0) to (1, 1),
    // the particle's colour. With `useTransform` the vertices are relative to the system's
    // position, in world orientation; particles of local space are turned and scaled with
    // the system's object, their quads as well. Without it they stay in the coordinates of
    // the simulation space.
    void BakeMesh(Mesh* mesh, const Camera* camera, bool useTransform) const;
    // The same for the trails: a band as wide as the particle along each piece of its path,
    // from the oldest place kept to where it is now, turned to face the camera. Pieces that
    // point at the camera are left out.
    void BakeTrailMesh(Mesh* mesh, const Camera* camera, bool useTransform) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    struct TrailPoint {
        Vector3 position;
        float age = 0.0f;
    };
    struct Live {
        Particle particle;
        std::vector<TrailPoint> trail; // oldest first
    };
    class BakeSpace;

    std::vector<ParticleSystem*> WithChildren(bool withChildren);
    bool IsAliveSelf() const;
    Vector3 EmissionOrigin() const;

    State state_ = State::Stopped;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f; // fractional particles owed to the emission rate
    std::vector<Live> particles_;
};

} // namespace Engine
