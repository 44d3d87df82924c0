// One frame of a hotel-sized scene: a fixed step of the dynamics world (a 40 x 30 m floor,
// 200 static boxes for walls and furniture, six kinematic cats, three dynamic boxes) and the
// navigation phase for the six cats walking from room to room. The fixed delta equals the
// frame delta, so each frame holds exactly one fixed step and one navigation phase.
// The target is at most 60 microseconds per frame.
// Measured on this machine (Release, load average 5): about 34 us per frame, of which the
// fixed step is about 18 us and the navigation phase about 16 us (RelWithDebInfo: about
// 35 us). Of the fixed step, about 7 us go to the world's look at each collider for a change
// (DynamicsWorld::Sync), the rest to Bullet's step and the contacts.
#include "engine/core/asset.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 0.02f;
constexpr int kColumns = 5;   // rooms along x, 8 m each
constexpr int kRows = 4;      // rooms along z, 7.5 m each
constexpr float kRoomWidth = 8.0f;
constexpr float kRoomDepth = 7.5f;
constexpr float kLeft = -20.0f;
constexpr float kBack = -15.0f;
constexpr float kWallHeight = 2.5f;
constexpr float kWallThickness = 0.2f;
constexpr float kDoorWidth = 1.6f;

// A hotel of 5 x 4 rooms joined by doors in the middle of each inner wall, each room with
// six pieces of furniture off its two middle lanes: the same boxes go to the physics scene
// and to the navigation mesh.
class Hotel {
public:
    Hotel()
    {
        Engine::Time::SetFixedDeltaTime(kFrame);
        mesh_ = Engine::DataAsset::Create<Engine::NavMeshData>();
        AddFloor();
        AddWalls();
        AddFurniture();
        std::vector<std::string> problems;
        Engine::NavigationWorld::Current().SetMesh(mesh_->Build(&problems));
        AddCats();
        AddCrates();
    }

    // Sends each cat that has arrived (or found no way) on to its next room.
    void Retarget()
    {
        for (std::size_t i = 0; i < cats_.size(); ++i) {
            Engine::NavMeshAgent* cat = cats_[i];
            if (cat->pathPending())
                continue;
            if (cat->hasPath() && cat->remainingDistance() > 0.3f)
                continue;
            cat->SetDestination(NextRoom(i));
            ++arrivals_;
        }
    }

    std::size_t staticBoxes() const { return staticBoxes_; }
    long arrivals() const { return arrivals_; }

private:
    static Engine::Vector3 RoomCentre(int room)
    {
        const int column = room % kColumns;
        const int row = room / kColumns;
        return {kLeft + (static_cast<float>(column) + 0.5f) * kRoomWidth, 0.0f,
                kBack + (static_cast<float>(row) + 0.5f) * kRoomDepth};
    }

    // Each cat walks its own fixed tour of the rooms.
    Engine::Vector3 NextRoom(std::size_t cat)
    {
        const int step = legs_[cat]++;
        return RoomCentre((static_cast<int>(cat) * 7 + step * 3 + 3) % (kColumns * kRows));
    }

    void AddStatic(const std::string& name, const Engine::Vector3& centre, const Engine::Vector3& size,
                   const std::string& area)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(centre);
        object->AddComponent<Engine::BoxCollider>()->size = size;
        mesh_->boxes.push_back({.center = centre, .size = size, .area = area});
    }

    void AddBox(const Engine::Vector3& centre, const Engine::Vector3& size)
    {
        AddStatic("Box " + std::to_string(staticBoxes_), centre, size, "Not Walkable");
        ++staticBoxes_;
    }

    void AddFloor()
    {
        AddStatic("Floor", {0.0f, -0.1f, 0.0f}, {kColumns * kRoomWidth, 0.2f, kRows * kRoomDepth}, "Walkable");
    }

    // A wall side from a to b along one axis; an inner side leaves a door in its middle.
    void AddSide(bool alongX, float fixed, float from, float to, bool door)
    {
        const float y = kWallHeight * 0.5f;
        auto segment = [&](float a, float b) {
            const float mid = (a + b) * 0.5f;
            const float length = b - a;
            if (alongX)
                AddBox({mid, y, fixed}, {length, kWallHeight, kWallThickness});
            else
                AddBox({fixed, y, mid}, {kWallThickness, kWallHeight, length});
        };
        if (!door) {
            segment(from, to);
            return;
        }
        const float mid = (from + to) * 0.5f;
        segment(from, mid - kDoorWidth * 0.5f);
        segment(mid + kDoorWidth * 0.5f, to);
    }

    void AddWalls()
    {
        for (int line = 0; line <= kColumns; ++line) {
            const float x = kLeft + static_cast<float>(line) * kRoomWidth;
            const bool inner = line > 0 && line < kColumns;
            for (int row = 0; row < kRows; ++row) {
                const float z = kBack + static_cast<float>(row) * kRoomDepth;
                AddSide(false, x, z, z + kRoomDepth, inner);
            }
        }
        for (int line = 0; line <= kRows; ++line) {
            const float z = kBack + static_cast<float>(line) * kRoomDepth;
            const bool inner = line > 0 && line < kRows;
            for (int column = 0; column < kColumns; ++column) {
                const float x = kLeft + static_cast<float>(column) * kRoomWidth;
                AddSide(true, z, x, x + kRoomWidth, inner);
            }
        }
    }

    void AddFurniture()
    {
        struct Piece {
            Engine::Vector3 offset;
            Engine::Vector3 size;
        };
        // Beds, wardrobes, a scratching post and a basket, clear of the door-to-door lanes.
        const Piece pieces[] = {
            {{-2.6f, 0.4f, -2.3f}, {1.8f, 0.8f, 1.2f}}, {{2.6f, 0.9f, -2.3f}, {1.2f, 1.8f, 0.8f}},
            {{-2.6f, 0.4f, 2.3f}, {1.2f, 0.8f, 1.4f}},  {{2.6f, 0.5f, 2.3f}, {1.4f, 1.0f, 1.0f}},
            {{-1.8f, 0.6f, 1.5f}, {0.6f, 1.2f, 0.6f}},  {{1.8f, 0.2f, -1.5f}, {0.8f, 0.4f, 0.8f}},
        };
        for (int room = 0; room < kColumns * kRows; ++room) {
            const Engine::Vector3 centre = RoomCentre(room);
            for (const Piece& piece : pieces)
                AddBox({centre.x + piece.offset.x, piece.offset.y, centre.z + piece.offset.z}, piece.size);
        }
    }

    // A walking cat: moved by its agent, so its body is kinematic and pushes what it meets.
    void AddCats()
    {
        for (int i = 0; i < 6; ++i) {
            Engine::SceneObject* object = Engine::SceneObject::Create("Cat " + std::to_string(i));
            object->transform()->SetPosition(RoomCentre(i * 3 + 1));
            auto* sphere = object->AddComponent<Engine::SphereCollider>();
            sphere->radius = 0.25f;
            sphere->center = {0.0f, 0.25f, 0.0f};
            auto* body = object->AddComponent<Engine::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            body->mass = 4.0f;
            auto* agent = object->AddComponent<Engine::NavMeshAgent>();
            agent->speed = 1.5f;
            agent->radius = 0.3f;
            agent->height = 0.5f;
            cats_.push_back(agent);
            legs_.push_back(0);
        }
    }

    // Crates on the lanes the cats walk, so they get pushed about now and then.
    void AddCrates()
    {
        const int rooms[] = {2, 8, 13};
        for (int room : rooms) {
            const Engine::Vector3 centre = RoomCentre(room);
            Engine::SceneObject* object = Engine::SceneObject::Create("Crate " + std::to_string(room));
            object->transform()->SetPosition({centre.x + 1.2f, 0.25f, centre.z});
            object->AddComponent<Engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
            object->AddComponent<Engine::Rigidbody>()->mass = 3.0f;
        }
    }

    Engine::NavMeshData* mesh_ = nullptr;
    std::vector<Engine::NavMeshAgent*> cats_;
    std::vector<int> legs_;
    std::size_t staticBoxes_ = 0;
    long arrivals_ = 0;
};

void BM_HotelPhysicsAndNavigationFrame(benchmark::State& state)
{
    auto runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    Hotel hotel;
    long fixedSteps = 0;
    long navigationPhases = 0;
    // The phases before each measured one end where it starts, so the hooks split the frame.
    using Clock = std::chrono::steady_clock;
    Clock::time_point mark;
    Clock::duration physics{};
    Clock::duration navigation{};
    runtime->AddPhaseHook(Engine::FramePhase::Input, [&] { mark = Clock::now(); });
    runtime->AddPhaseHook(Engine::FramePhase::FixedStep, [&] {
        physics += Clock::now() - mark;
        ++fixedSteps;
    });
    runtime->AddPhaseHook(Engine::FramePhase::Routines, [&] { mark = Clock::now(); });
    runtime->AddPhaseHook(Engine::FramePhase::Navigation, [&] {
        navigation += Clock::now() - mark;
        ++navigationPhases;
    });
    // Let the paths get computed and the crates settle before measuring.
    for (int frame = 0; frame < 100; ++frame) {
        hotel.Retarget();
        runtime->Step(kFrame);
    }
    fixedSteps = navigationPhases = 0;
    physics = navigation = {};
    const long arrivalsBefore = hotel.arrivals();
    for (auto _ : state) {
        hotel.Retarget();
        runtime->Step(kFrame);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fixedStepsPerFrame"] = static_cast<double>(fixedSteps) / frames;
    state.counters["navigationPhasesPerFrame"] = static_cast<double>(navigationPhases) / frames;
    const auto micros = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / frames;
    };
    state.counters["fixedStepUs"] = micros(physics);
    state.counters["navigationUs"] = micros(navigation);
    state.counters["staticBoxes"] = static_cast<double>(hotel.staticBoxes());
    state.counters["retargets"] = static_cast<double>(hotel.arrivals() - arrivalsBefore);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HotelPhysicsAndNavigationFrame)->Unit(benchmark::kMicrosecond);

} // namespace
