// The engine core at scale: object lifetime, hierarchy, routines, lookups, messages and the
// frame loop over 1k, 10k and 100k objects. Operations over N objects report their
// complexity against N log N; the per-frame costs run side by side with a floor (a plain
// virtual call to the same components, a std::function call per routine), whose ratio is the
// engine's overhead.
//
// MEWSLY_BENCH_MAX_N=<n> leaves out the cases above n objects (the slow 100k cases while
// an operation still grows faster than it should).
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/reflection/registration.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EngineCoreBench {

// Counts its frame hooks and the messages it receives.
class Ticker : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    long updates = 0;
    long pings = 0;
    void Update() override { ++updates; }
    void Ping() { ++pings; }
};

// Hosts routines; has no frame hook of its own.
class Host : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
};

} // namespace EngineCoreBench

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace EngineCoreBench;
    Class<Ticker>("EngineCoreBench.Ticker").Method("Ping", &Ticker::Ping);
    Class<Host>("EngineCoreBench.Host");
}

namespace {

using namespace EngineCoreBench;
using Engine::Routine;
using Engine::Runtime;
using Engine::SceneObject;

void Sizes(benchmark::internal::Benchmark* b)
{
    long limit = 0;
    if (const char* text = std::getenv("MEWSLY_BENCH_MAX_N"))
        limit = std::strtol(text, nullptr, 10);
    for (long n : {1'000L, 10'000L, 100'000L})
        if (limit <= 0 || n <= limit)
            b->Arg(n);
}

// A headless runtime that reads no project settings, one per benchmark.
std::unique_ptr<Runtime> MakeRuntime() { return std::make_unique<Runtime>(Engine::RuntimeOptions{false, false}); }

std::vector<SceneObject*> MakeRoots(long n)
{
    std::vector<SceneObject*> roots;
    roots.reserve(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i)
        roots.push_back(SceneObject::Create("Object " + std::to_string(i)));
    return roots;
}

std::vector<SceneObject*> MakeChildren(SceneObject* parent, long n)
{
    std::vector<SceneObject*> children = MakeRoots(n);
    for (auto* child : children)
        child->SetParent(parent, false);
    return children;
}

// Destroys what a case left and lets the deferred destroys run, outside the timing.
void Clear(Runtime& runtime, const std::vector<SceneObject*>& objects)
{
    for (auto* o : objects)
        Engine::Object::Destroy(o);
    runtime.Step();
}

void Report(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

Routine Forever()
{
    for (;;)
        co_yield Engine::WaitForSeconds{1e9f};
}

Routine EveryFrame(long* counter)
{
    for (;;) {
        ++*counter;
        co_yield nullptr;
    }
}

Routine WaitFor(Engine::RoutineHandle other) { co_yield other; }

// ----- lifetime -------------------------------------------------------------

void BM_DestroyRootsAndStep(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    for (auto _ : state) {
        state.PauseTiming();
        auto roots = MakeRoots(state.range(0));
        state.ResumeTiming();
        for (auto* o : roots)
            Engine::Object::Destroy(o);
        runtime->Step();
    }
    Report(state);
}
BENCHMARK(BM_DestroyRootsAndStep)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_TeardownAtQuit(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = MakeRuntime();
        MakeRoots(state.range(0));
        state.ResumeTiming();
        runtime->Quit();
        runtime.reset();
    }
    Report(state);
}
BENCHMARK(BM_TeardownAtQuit)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_DestroySiblingsAndStep(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    auto* parent = SceneObject::Create("Parent");
    for (auto _ : state) {
        state.PauseTiming();
        auto children = MakeChildren(parent, state.range(0));
        state.ResumeTiming();
        for (auto* o : children)
            Engine::Object::Destroy(o);
        runtime->Step();
    }
    Report(state);
}
BENCHMARK(BM_DestroySiblingsAndStep)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_ReparentRootsUnderOneParent(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    for (auto _ : state) {
        state.PauseTiming();
        auto* parent = SceneObject::Create("Parent");
        auto roots = MakeRoots(state.range(0));
        state.ResumeTiming();
        for (auto* o : roots)
            o->SetParent(parent, false);
        state.PauseTiming();
        Clear(*runtime, {parent});
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(BM_ReparentRootsUnderOneParent)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// ----- routines ---------------------------------------------------------------

std::vector<SceneObject*> MakeRoutineHosts(SceneObject* parent, long n)
{
    auto objects = parent ? MakeChildren(parent, n) : MakeRoots(n);
    for (auto* o : objects)
        o->AddComponent<Host>()->StartCoroutine(Forever());
    return objects;
}

void BM_DeactivateParentOfRoutineHosts(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    for (auto _ : state) {
        state.PauseTiming();
        auto* parent = SceneObject::Create("Parent");
        MakeRoutineHosts(parent, state.range(0));
        state.ResumeTiming();
        parent->SetActive(false);
        state.PauseTiming();
        Clear(*runtime, {parent});
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(BM_DeactivateParentOfRoutineHosts)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_DestroyRoutineHostsAndStep(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    for (auto _ : state) {
        state.PauseTiming();
        auto hosts = MakeRoutineHosts(nullptr, state.range(0));
        state.ResumeTiming();
        for (auto* o : hosts)
            Engine::Object::Destroy(o);
        runtime->Step();
    }
    Report(state);
}
BENCHMARK(BM_DestroyRoutineHostsAndStep)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// Each routine waits on the one before it; stopping the head lets the whole chain end.
// Timed until every routine has ended (a frame, or as many as the chain needs).
void BM_StopHeadOfWaitingChain(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    auto* host = SceneObject::Create("Host")->AddComponent<Host>();
    for (auto _ : state) {
        state.PauseTiming();
        auto head = host->StartCoroutine(Forever());
        auto tail = head;
        for (long i = 1; i < state.range(0); ++i)
            tail = host->StartCoroutine(WaitFor(tail));
        state.ResumeTiming();
        host->StopCoroutine(head);
        for (long frames = 0; tail.IsRunning() && frames <= state.range(0); ++frames)
            runtime->Step();
        if (tail.IsRunning())
            state.SkipWithError("the chain did not end");
    }
    Report(state);
}
BENCHMARK(BM_StopHeadOfWaitingChain)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// ----- transforms -------------------------------------------------------------

// A chain of n objects, each the child of the one before; returns the leaf.
std::vector<SceneObject*> MakeChain(long n, bool worldPositionStays)
{
    auto objects = MakeRoots(n);
    for (long i = 1; i < n; ++i) {
        objects[i]->transform()->SetLocalPosition({1, 0, 0});
        objects[i]->SetParent(objects[i - 1], worldPositionStays);
    }
    return objects;
}

// One read of the leaf's world position, nothing having moved since the last read.
void BM_LeafWorldPositionAtDepth(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    auto chain = MakeChain(state.range(0), false);
    auto* leaf = chain.back()->transform();
    for (auto _ : state)
        benchmark::DoNotOptimize(leaf->position());
    state.SetComplexityN(state.range(0));
    Clear(*runtime, {chain.front()});
}
BENCHMARK(BM_LeafWorldPositionAtDepth)->Apply(Sizes)->Complexity(benchmark::oAuto);

void BM_BuildChainKeepingWorldPose(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    for (auto _ : state) {
        state.PauseTiming();
        auto objects = MakeRoots(state.range(0));
        state.ResumeTiming();
        for (long i = 1; i < state.range(0); ++i)
            objects[i]->SetParent(objects[i - 1], true);
        state.PauseTiming();
        Clear(*runtime, {objects.front()});
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(BM_BuildChainKeepingWorldPose)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// ----- lookups ------------------------------------------------------------------

// The object sought was created last, so a walk in hierarchy order meets it last.
void BM_FindSceneObject(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    auto roots = MakeRoots(state.range(0));
    const std::string name = roots.back()->name();
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime->FindSceneObject(name));
    state.SetComplexityN(state.range(0));
    Clear(*runtime, roots);
}
BENCHMARK(BM_FindSceneObject)->Apply(Sizes)->Complexity(benchmark::oAuto);

// ----- the frame loop and its floors --------------------------------------------------

void BM_FrameUpdateHooks(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    auto objects = MakeRoots(state.range(0));
    for (auto* o : objects)
        o->AddComponent<Ticker>();
    runtime->Step(); // the first frame runs Start
    for (auto _ : state)
        runtime->Step();
    Report(state);
    Clear(*runtime, objects);
}
BENCHMARK(BM_FrameUpdateHooks)->Apply(Sizes)->Complexity(benchmark::oNLogN);

// The floor of the update hooks and of SendMessage: a plain virtual call to each of the
// same components, as the engine lays them out.
void BM_FloorVirtualCall(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    auto objects = MakeRoots(state.range(0));
    // Through the component's own type: the engine's base hooks are private, the call stays virtual.
    std::vector<Ticker*> components;
    for (auto* o : objects)
        components.push_back(o->AddComponent<Ticker>());
    for (auto _ : state) {
        for (auto* c : components)
            c->Update();
        benchmark::ClobberMemory();
    }
    Report(state);
    Clear(*runtime, objects);
}
BENCHMARK(BM_FloorVirtualCall)->Apply(Sizes)->Complexity(benchmark::oNLogN);

// N routines resumed every frame (on one host, so that only the routines cost).
void BM_FrameRoutines(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    auto* hostObject = SceneObject::Create("Host");
    auto* host = hostObject->AddComponent<Host>();
    long resumed = 0;
    for (long i = 0; i < state.range(0); ++i)
        host->StartCoroutine(EveryFrame(&resumed));
    runtime->Step();
    for (auto _ : state)
        runtime->Step();
    benchmark::DoNotOptimize(resumed);
    Report(state);
    Clear(*runtime, {hostObject});
}
BENCHMARK(BM_FrameRoutines)->Apply(Sizes)->Complexity(benchmark::oNLogN);

// The floor of the routines: one std::function call each.
void BM_FloorFunctionCall(benchmark::State& state)
{
    long resumed = 0;
    std::vector<std::function<void()>> calls;
    for (long i = 0; i < state.range(0); ++i)
        calls.emplace_back([&resumed] { ++resumed; });
    for (auto _ : state) {
        for (auto& call : calls)
            call();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(resumed);
    Report(state);
}
BENCHMARK(BM_FloorFunctionCall)->Apply(Sizes)->Complexity(benchmark::oNLogN);

// ----- messages ---------------------------------------------------------------------

// One message to each of N objects (its floor: BM_FloorVirtualCall).
void BM_SendMessage(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    auto objects = MakeRoots(state.range(0));
    for (auto* o : objects)
        o->AddComponent<Ticker>();
    for (auto _ : state)
        for (auto* o : objects)
            o->SendMessage("Ping");
    Report(state);
    Clear(*runtime, objects);
}
BENCHMARK(BM_SendMessage)->Apply(Sizes)->Complexity(benchmark::oNLogN);

} // namespace
