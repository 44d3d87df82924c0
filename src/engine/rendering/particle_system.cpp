/*
 * Simulates particles on the CPU and turns them into quad meshes on request. Enabled systems add
 * themselves to a per-runtime list, and a hook on the animation phase calls Advance on each with
 * the frame's delta time. Advance first ages, moves and expires the existing particles, then moves
 * the emission clock and appends new ones; the play, pause and stop calls only change the state
 * that it reads. The two bake methods read the live particles, place them through BakeSpace and
 * write them to a mesh through MeshBuffers, leaving the simulation untouched.
 */
#include "engine/rendering/particle_system.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// Advances the enabled systems on active objects once a frame, after animation.
struct ParticleSimulation {
    // The hook captures this, so the service must keep its address for as long as the hook can
    // run. Systems() creates it through the runtime on demand.
    ParticleSimulation()
    {
        Runtime::Current().AddPhaseHook(FramePhase::Animation, [this] {
            const float deltaTime = Time::deltaTime();
            const auto snapshot = systems; // a system may switch others off
            for (const auto& system : snapshot)
                if (system && system->isActiveAndEnabled())
                    system->Advance(deltaTime);
        });
    }
    std::vector<Handle<ParticleSystem>> systems;
};

std::vector<Handle<ParticleSystem>>& Systems() { return Runtime::Current().Service<ParticleSimulation>().systems; }

} // namespace

bool ParticleSystem::isEmitting() const
{
    // A loop with no positive duration counts as not looping, and time_ < duration then fails as
    // well, so such a system never emits.
    return state_ == State::Playing && ((loop && duration > 0.0f) || time_ < duration);
}

// Negative, infinite and NaN times become 0. There is no upper limit: with a looping duration of
// 5, time 12 and a step of 0.5, Advance wraps to 2.5, while a system that does not loop emits
// nothing more.
void ParticleSystem::SetTime(float time) { time_ = std::isfinite(time) && time > 0.0f ? time : 0.0f; }

std::vector<ParticleSystem*> ParticleSystem::WithChildren(bool withChildren)
{
    if (!withChildren)
        return {this};
    return sceneObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* system : WithChildren(withChildren)) {
        // Only a stopped system starts over; a paused one keeps its clock and its emission debt.
        // Particles left from before the stop are kept in both cases.
        if (system->state_ == State::Stopped) {
            system->time_ = 0.0f;
            system->emitDebt_ = 0.0f;
        }
        system->state_ = State::Playing;
    }
}

void ParticleSystem::Pause(bool withChildren)
{
    for (ParticleSystem* system : WithChildren(withChildren))
        if (system->state_ == State::Playing)
            system->state_ = State::Paused;
}

void ParticleSystem::Stop(bool withChildren)
{
    // Unlike Paused, Stopped does not halt Advance, so the remaining particles go on moving and
    // ageing until they expire.
    for (ParticleSystem* system : WithChildren(withChildren))
        system->state_ = State::Stopped;
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* system : WithChildren(withChildren))
        system->particles_.clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart)
{
    for (ParticleSystem* system : WithChildren(withChildren)) {
        if (restart) {
            system->particles_.clear();
            system->time_ = 0.0f;
            system->emitDebt_ = 0.0f;
        }
        // Advance does nothing while paused and emits nothing while stopped, so the state is
        // switched to Playing for this one step. Setting Paused afterwards also replaces a Stopped
        // that Advance may have set.
        system->state_ = State::Playing;
        system->Advance(seconds);
        system->state_ = State::Paused;
    }
}

bool ParticleSystem::IsAliveSelf() const
{
    // A paused system counts as alive while its cycle has time left, because Play would let it go
    // on emitting.
    return !particles_.empty() || (state_ != State::Stopped && ((loop && duration > 0.0f) || time_ < duration));
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (!withChildren)
        return IsAliveSelf();
    const auto systems = sceneObject()->GetComponentsInChildren<ParticleSystem>(true);
    return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* s) { return s->IsAliveSelf(); });
}

void ParticleSystem::Advance(float deltaTime)
{
    // Written as a negation so that a NaN step is rejected along with zero and negative ones.
    if (state_ == State::Paused || !(deltaTime > 0.0f))
        return;
    // Existing particles are handled before emission, so a new particle keeps age 0 and its
    // starting place until the next step.
    for (Live& live : particles_) {
        live.particle.age += deltaTime;
        live.particle.position += live.particle.velocity * deltaTime;
        for (TrailPoint& point : live.trail)
            point.age += deltaTime;
        // Written so that a lifetime that is not a number keeps no point.
        std::erase_if(live.trail, [this](const TrailPoint& point) { return !(point.age < trails.lifetime); });
        // Recorded after the older points have aged, so the new point starts at age 0. A particle
        // that has not moved adds no point, which avoids pieces of zero length.
        if (trails.enabled && (live.trail.empty() || !(live.trail.back().position == live.particle.position)))
            live.trail.push_back({live.particle.position, 0.0f});
    }
    // Written so that a lifetime that is not a number expires every particle.
    std::erase_if(particles_, [this](const Live& live) { return !(live.particle.age < startLifetime); });
    // Stopped systems get this far so that their particles can finish, but their clock and
    // emission stand still.
    if (state_ != State::Playing)
        return;

    const bool endless = loop && duration > 0.0f;
    float emitting = deltaTime; // seconds of this step inside the emission cycle
    if (endless) {
        time_ = std::fmod(time_ + deltaTime, duration);
    } else {
        // Counts only the part of the step before the end of the cycle: with duration 5, time 4.75
        // and a step of 0.5, emission runs for 0.25 seconds. The lower bound of 0 covers a time
        // set past the end.
        emitting = duration > 0.0f ? std::clamp(duration - time_, 0.0f, deltaTime) : 0.0f;
        time_ = duration > 0.0f ? std::min(time_ + deltaTime, duration) : 0.0f;
    }
    if (emissionEnabled && emitting > 0.0f && emissionRate > 0.0f) {
        // Carries fractions over, so the rate holds at any frame length. At 10 per second and
        // steps of 0.25, the debt reaches 2.5, 2 particles are emitted and 0.5 is kept; the next
        // step reaches 3 and emits 3.
        emitDebt_ += emissionRate * emitting;
        // Falls back to 0 when SetParticles or a lowered maxParticles leaves more particles than
        // the limit.
        const int room = std::max(0, maxParticles - particleCount());
        const float due = std::floor(emitDebt_);
        // Particles beyond the limit are dropped, not owed.
        const int emitted = due >= static_cast<float>(room) ? room : static_cast<int>(due);
        emitDebt_ = due >= static_cast<float>(room) ? 0.0f : emitDebt_ - due;
        Live born;
        born.particle.position = EmissionOrigin();
        // Appended at the end, which keeps the list oldest first.
        particles_.insert(particles_.end(), static_cast<std::size_t>(emitted), born);
    }
    // A system that does not loop stops itself only after its last particle has expired; until
    // then it still counts as playing.
    if (!endless && time_ >= duration && particles_.empty())
        state_ = State::Stopped;
}

Vector3 ParticleSystem::EmissionOrigin() const
{
    // Particle positions are stored in simulation space, so only World needs the object's
    // position. Local and Custom particles start at zero.
    return simulationSpace == ParticleSystemSimulationSpace::World ? transform()->position() : Vector3::zero;
}

std::vector<Particle> ParticleSystem::GetParticles() const
{
    std::vector<Particle> out;
    out.reserve(particles_.size());
    for (const Live& live : particles_)
        out.push_back(live.particle);
    return out;
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles)
{
    // Keeps existing entries in place, so trails stay with their index. maxParticles is not
    // applied here; Advance just emits nothing while the list is over the limit.
    particles_.resize(particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i)
        particles_[i].particle = particles[i];
}

// Where the bake puts a point of the simulation space, and a quad's offset given in world
// orientation.
class ParticleSystem::BakeSpace {
public:
    // relative_ is computed from local_, so local_ must remain declared first. At most one of them
    // is true, and without useTransform neither is; World and Custom both count as relative.
    BakeSpace(const ParticleSystem& system, bool useTransform)
        : local_(useTransform && system.simulationSpace == ParticleSystemSimulationSpace::Local),
          relative_(useTransform && !local_)
    {
        const Transform* transform = system.transform();
        rotation_ = transform->rotation();
        scale_ = transform->lossyScale();
        origin_ = transform->position();
    }

    Vector3 Point(const Vector3& p) const
    {
        // The position is left out on purpose of the result being relative to the object: with
        // scale 2 and no rotation, (1, 0, 0) becomes (2, 0, 0). In the other spaces the origin is
        // subtracted, so (6, 0, 0) seen from an object at (5, 0, 0) becomes (1, 0, 0).
        if (local_)
            return rotation_ * Vector3::Scale(scale_, p);
        return relative_ ? p - origin_ : p;
    }
    // A local-space quad is as big in the system's units as its size says, so it scales
    // with the object.
    Vector3 Offset(const Vector3& o) const
    {
        // The inverse rotation brings the offset into the object's own axes, where the scale
        // applies; the rotation then turns it back to world orientation.
        return local_ ? rotation_ * Vector3::Scale(scale_, Quaternion::Inverse(rotation_) * o) : o;
    }
    // For differences between two points: the origin cancels out, so only rotation and scale
    // matter.
    Vector3 Direction(const Vector3& d) const { return local_ ? rotation_ * Vector3::Scale(scale_, d) : d; }

private:
    bool local_;
    bool relative_;
    Quaternion rotation_;
    Vector3 scale_;
    Vector3 origin_;
};

namespace {

struct CameraAxes {
    Vector3 right = Vector3::right;
    Vector3 up = Vector3::up;
    Vector3 forward = Vector3::forward;
};

CameraAxes AxesOf(const Camera* camera)
{
    // A missing or destroyed camera gives the world axes, the defaults of CameraAxes.
    if (!camera || !Engine::IsAlive(camera))
        return {};
    const Transform* view = camera->transform();
    return {view->right(), view->up(), view->forward()};
}

struct MeshBuffers {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uv;
    std::vector<Color> colors;

    // Corners must come in the order of uvs: bottom left, top left, top right, bottom right. The
    // two triangles share the diagonal from corner 0 to corner 2; a second quad gets the indices
    // 4, 5, 6, 6, 7, 4.
    void AddQuad(const std::array<Vector3, 4>& corners, const Color& color)
    {
        const int first = static_cast<int>(vertices.size());
        static constexpr std::array<Vector2, 4> uvs{{{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            vertices.push_back(corners[i]);
            uv.push_back(uvs[i]);
            colors.push_back(color);
        }
        for (int index : {0, 1, 2, 2, 3, 0})
            triangles.push_back(first + index);
    }

    // Moves the buffers out, so it can be used once per MeshBuffers.
    void FillInto(Mesh* mesh)
    {
        // Triangles first, so that the mesh never names vertices it does not have.
        mesh->SetTriangles({});
        mesh->SetVertices(std::move(vertices));
        mesh->SetUv(std::move(uv));
        mesh->SetColors(std::move(colors));
        mesh->SetTriangles(std::move(triangles));
    }
};

} // namespace

void ParticleSystem::BakeMesh(Mesh* mesh, const Camera* camera, bool useTransform) const
{
    if (!mesh)
        return;
    const BakeSpace space(*this, useTransform);
    const CameraAxes axes = AxesOf(camera);
    MeshBuffers buffers;
    for (const Live& live : particles_) {
        const Particle& p = live.particle;
        const float half = p.size * 0.5f;
        const float turn = p.rotation * Mathf::Deg2Rad;
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        const Vector3 centre = space.Point(p.position);
        std::array<Vector3, 4> corners;
        static constexpr std::array<Vector2, 4> signs{{{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const float x = signs[i].x * half;
            const float y = signs[i].y * half;
            // Turns the corner clockwise in the camera's plane. With size 2 and rotation 90, c is
            // 0 and s is 1, so the top left corner (-1, 1) goes to (1, 1), the top right.
            const Vector3 offset = axes.right * (x * c + y * s) + axes.up * (y * c - x * s);
            corners[i] = centre + space.Offset(offset);
        }
        buffers.AddQuad(corners, p.color);
    }
    buffers.FillInto(mesh);
}

void ParticleSystem::BakeTrailMesh(Mesh* mesh, const Camera* camera, bool useTransform) const
{
    if (!mesh)
        return;
    const BakeSpace space(*this, useTransform);
    const CameraAxes axes = AxesOf(camera);
    MeshBuffers buffers;
    for (const Live& live : particles_) {
        const Particle& p = live.particle;
        std::vector<Vector3> path;
        path.reserve(live.trail.size() + 1);
        for (const TrailPoint& point : live.trail)
            path.push_back(point.position);
        // The last recorded point usually is the current position; it differs when trails are off
        // or SetParticles moved the particle. A path of one point yields no quad.
        if (path.empty() || !(path.back() == p.position))
            path.push_back(p.position);
        for (std::size_t i = 1; i < path.size(); ++i) {
            // The cross product is perpendicular to both the view direction and the piece, which
            // makes the band face the camera. A view along z and a piece along x give a band that
            // widens along y.
            const Vector3 across = Vector3::Cross(axes.forward, space.Direction(path[i] - path[i - 1]));
            // Compares a squared length, so the limit is a length of 1e-6. A shorter result has no
            // dependable direction to normalize.
            if (across.SqrMagnitude() < 1e-12f)
                continue;
            const Vector3 side = space.Offset(across.Normalized() * (p.size * 0.5f));
            const Vector3 from = space.Point(path[i - 1]);
            const Vector3 to = space.Point(path[i]);
            // In AddQuad's corner order, u runs from 0 to 1 along the piece and v across it, so
            // each piece shows the whole texture.
            buffers.AddQuad({from - side, from + side, to + side, to - side}, p.color);
        }
    }
    buffers.FillInto(mesh);
}

void ParticleSystem::OnEnable()
{
    Systems().emplace_back(this);
    // Starts this system alone; systems on child objects decide by their own playOnAwake when they
    // are enabled.
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    // Also drops handles whose system is gone. State and particles are kept, so a system enabled
    // again without playOnAwake carries on where it was.
    std::erase_if(Systems(), [this](const Handle<ParticleSystem>& s) { return !s || s.Get() == this; });
}

} // namespace Engine
