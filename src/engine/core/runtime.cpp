/*
 * Runs the engine one frame at a time: Step advances the clock, activates queued scenes, then
 * drives component hooks, routines, delayed calls and destroys in a fixed order, with phase hooks
 * in between. The current pointer makes the single live instance reachable from outside, and the
 * constructor and destructor set and clear it. frame_ holds the phase and the in-frame flag, which
 * Quit reads to decide whether the quit sequence runs now or after the frame. Lookups walk the
 * scene hierarchies with a stack of their own, and the static helpers at the end reach into
 * SceneObject for the other parts.
 */
#include "engine/core/runtime.h"

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/sorting_layers.h"
#include "engine/core/transform.h"
#include "engine/device/quality_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace Engine {
namespace {
// Does not own the runtime. The destructor clears it last, so hooks that run during teardown can
// still call Current.
Runtime* current = nullptr;

// {"name": "Low", "shadowDistance": 20, "masterTextureLimit": 0, "anisotropicFiltering": 1}
// per level; a value left out keeps the level's default, an entry without a name is skipped.
std::vector<QualityLevel> ReadQualityLevels(const nlohmann::json& list)
{
    std::vector<QualityLevel> levels;
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            Log::Warning("Runtime: ignoring a quality level in project.json without a name");
            continue;
        }
        QualityLevel level;
        level.name = entry["name"].get<std::string>();
        // A value of the wrong type throws instead of giving the default. LoadProjectSettings
        // catches that, so the whole level list is dropped and the tags and application settings
        // after it are not read.
        level.shadowDistance = entry.value("shadowDistance", level.shadowDistance);
        level.masterTextureLimit = entry.value("masterTextureLimit", level.masterTextureLimit);
        // Read as an int so the range is checked before the cast: 0 to 2 are taken, while 3 or -1
        // leaves the level's default in place.
        const int mode = entry.value("anisotropicFiltering", static_cast<int>(level.anisotropicFiltering));
        if (mode >= 0 && mode <= 2)
            level.anisotropicFiltering = static_cast<AnisotropicFiltering>(mode);
        else
            Log::Warning("Runtime: quality level '" + level.name + "' has the unknown anisotropic filtering mode " +
                         std::to_string(mode) + "; it is enabled");
        levels.push_back(std::move(level));
    }
    return levels;
}
} // namespace

// ----- construction -------------------------------------------------------

Runtime::Runtime(RuntimeOptions options) : options_(options)
{
    // Throws before current is touched, and no destructor runs for the failed object, so the first
    // runtime stays current.
    if (current)
        throw std::logic_error("Engine::Runtime: only one runtime may exist at a time");
    current = this;
    if (options_.loadProjectSettings)
        LoadProjectSettings();
    FrameClock::ResetThreadSafeTime();
}

Runtime::~Runtime()
{
    // Teardown comes first because destroy hooks may still ask for services and for Current. The
    // members are destroyed after this body, when TryCurrent already gives null.
    quit_.Teardown();
    services_.Clear();
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current)
        throw std::logic_error("Engine::Runtime: no runtime exists");
    return *current;
}

Runtime* Runtime::TryCurrent() { return current; }

// Each section is applied as soon as it is read. If a later one throws, the earlier ones stay in
// force and the rest are skipped.
void Runtime::LoadProjectSettings()
{
    if (!std::filesystem::exists(Content::Path("project.json"))) {
        Log::Warning("Runtime: content/project.json not found; using the default layers, tags and an empty build list");
        return;
    }
    auto json = Content::ReadJson("project.json");
    if (!json || !json->is_object())
        return;
    try {
        if (auto it = json->find("scenes"); it != json->end() && it->is_array())
            for (auto& s : *it)
                if (s.is_string())
                    scenes_.buildList().push_back({s.get<std::string>(), {}});
        if (auto it = json->find("layers"); it != json->end() && it->is_object())
            for (auto& [key, value] : it->items()) {
                // atoi reads leading digits only: "abc" gives 0 and is rejected as below 8, while
                // "9x" counts as layer 9.
                const int index = std::atoi(key.c_str());
                if (index >= 8 && index < Layers::Count && value.is_string())
                    Layers::SetName(index, value.get<std::string>());
                else
                    Log::Warning("Runtime: ignoring layer '" + key + "' in project.json (user layers are 8..31)");
            }
        if (auto it = json->find("sortingLayers"); it != json->end() && it->is_array()) {
            std::vector<std::string> names;
            for (auto& name : *it)
                if (name.is_string())
                    names.push_back(name.get<std::string>());
                else
                    Log::Warning("Runtime: ignoring a sorting layer in project.json that is not a name");
            SortingLayers::SetNames(names);
        }
        if (auto it = json->find("qualityLevels"); it != json->end() && it->is_array())
            QualitySettings::SetLevels(ReadQualityLevels(*it));
        if (auto it = json->find("tags"); it != json->end() && it->is_array())
            for (auto& t : *it)
                if (t.is_string())
                    Tags::Define(t.get<std::string>());
        ApplicationSettings settings;
        settings.productName = json->value("productName", settings.productName);
        settings.companyName = json->value("companyName", settings.companyName);
        settings.version = json->value("version", settings.version);
        Application::Configure(settings);
    } catch (const std::exception& e) {
        Log::Error(std::string("Runtime: bad project.json: ") + e.what());
    }
}

// ----- the frame ----------------------------------------------------------

void Runtime::RunPhase(FramePhase phase)
{
    // Set before the hooks run so that currentPhase is right inside them. The enum value doubles
    // as the index into phaseHooks_.
    frame_.phase = phase;
    phaseHooks_[static_cast<int>(phase)].RunAll();
}

void Runtime::FixedSteps()
{
    // Set here too, because FixedUpdate runs before RunPhase and would otherwise still see the
    // Input phase.
    frame_.phase = FramePhase::FixedStep;
    const int steps = clock_.BeginFixedSteps();
    for (int i = 0; i < steps; ++i) {
        clock_.EnterFixedStep();
        // Flushed in every step, so a component that becomes pending in step 1 is started before
        // the FixedUpdate of step 2.
        hooks_.FlushStarts();
        hooks_.Run(FrameHook::FixedUpdate);
        RunPhase(FramePhase::FixedStep);
        routines_.ResumeFixedStepWaits();
        clock_.LeaveFixedStep();
    }
}

void Runtime::Step(float unscaledDelta)
{
    if (hasQuit())
        return;
    // Set before any hook can run, so that a Quit from inside one becomes a request instead of
    // tearing the scenes down under it.
    frame_.inFrame = true;
    frame_.phase = FramePhase::Clock;
    clock_.Advance(unscaledDelta, options_.realClock);
    RunPhase(FramePhase::Clock);

    // Set by hand because activation runs before RunPhase. A scene activated here takes part in
    // the whole rest of this frame, from input to rendering.
    frame_.phase = FramePhase::SceneActivation;
    scenes_.ActivatePendingLoads();
    RunPhase(FramePhase::SceneActivation);

    RunPhase(FramePhase::Input);
    FixedSteps();
    RunPhase(FramePhase::Pointer);

    frame_.phase = FramePhase::Update;
    // Needed even after FixedSteps, which flushes nothing in a frame with zero fixed steps.
    hooks_.FlushStarts();
    hooks_.Run(FrameHook::Update);
    RunPhase(FramePhase::Update);

    RunPhase(FramePhase::Tweens);

    frame_.phase = FramePhase::Routines;
    routines_.ResumeFrameWaits();
    invokes_.Run(time().time);
    RunPhase(FramePhase::Routines);

    RunPhase(FramePhase::Navigation);
    RunPhase(FramePhase::Animation);

    frame_.phase = FramePhase::LateUpdate;
    // Catches components that became pending during Update, a routine or a delayed call, so they
    // are started before their first LateUpdate.
    hooks_.FlushStarts();
    hooks_.Run(FrameHook::LateUpdate);
    RunPhase(FramePhase::LateUpdate);

    RunPhase(FramePhase::Render);
    // The immediate-mode GUI closes the render phase, after the cameras have drawn.
    hooks_.Run(FrameHook::ImmediateGui);

    frame_.phase = FramePhase::EndOfFrame;
    routines_.ResumeEndOfFrameWaits();
    RunPhase(FramePhase::EndOfFrame);

    frame_.phase = FramePhase::Destroy;
    // Destroys come last, so an object scheduled during Update is still there for LateUpdate and
    // Render.
    destroys_.RunDue(time().time);
    RunPhase(FramePhase::Destroy);
    EndFrame();
    // Cleared before the quit sequence, which thus runs outside a frame, just as when Quit is
    // called between frames.
    frame_.inFrame = false;

    if (quit_.requested())
        quit_.Run();
}

void Runtime::EndFrame()
{
    // No hook, routine or delayed call of this frame is still running, so the lists can shrink and
    // buried objects can be freed without pulling them from under a caller.
    hooks_.Compact();
    invokes_.Compact();
    routines_.Collect();
    destroys_.FreeBuried();
}

void Runtime::RunFrames(int frames, float unscaledDelta)
{
    // hasQuit is checked before each frame: if the third of ten frames quits, three are run.
    for (int i = 0; i < frames && !hasQuit(); ++i)
        Step(unscaledDelta);
}

int Runtime::RunUntilQuit(float targetFrameSeconds)
{
    using clock = std::chrono::steady_clock;
    // Stays on after the loop. Step then measures time itself, so the sleep below counts towards
    // the next frame's delta.
    options_.realClock = true;
    while (!hasQuit()) {
        const auto start = clock::now();
        Step(targetFrameSeconds);
        const auto spent = clock::now() - start;
        const auto budget = std::chrono::duration<float>(targetFrameSeconds);
        // Sleeps off the rest of the budget: with a 20 ms target and 5 ms spent, about 15 ms. A
        // frame that overruns does not sleep, and the next ones are not shortened to catch up.
        if (spent < budget)
            std::this_thread::sleep_for(budget - spent);
    }
    return 0;
}

std::uint64_t Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook)
{
    const auto id = NextId();
    phaseHooks_[static_cast<int>(phase)].Add(id, std::move(hook));
    return id;
}

void Runtime::RemovePhaseHook(std::uint64_t id)
{
    // Ids come from the one counter in NextId, so an id is in at most one list and the caller need
    // not name the phase.
    for (auto& hooks : phaseHooks_)
        if (hooks.Remove(id))
            return;
}

// ----- quit, pause and focus ----------------------------------------------

void Runtime::Quit()
{
    if (frame_.inFrame)
        quit_.Request();
    else
        quit_.Run();
}

std::uint64_t Runtime::AddQuitHook(std::function<void()> hook)
{
    const auto id = NextId();
    quit_.hooks().Add(id, std::move(hook));
    return id;
}

void Runtime::RemoveQuitHook(std::uint64_t id) { quit_.hooks().Remove(id); }

void Runtime::SendApplicationPause(bool paused)
{
    quit_.ForEachWokenComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused)
{
    quit_.ForEachWokenComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::ClearFrameWork()
{
    // Pending destroys, hooks, routines and calls refer to objects in the scenes, so they go
    // before the scenes do. Clearing the scenes can bury more objects, hence FreeBuried at the
    // end.
    destroys_.ClearPending();
    hooks_.Clear();
    routines_.Clear();
    invokes_.Clear();
    scenes_.Clear();
    destroys_.FreeBuried();
}

// ----- registry and lookups -----------------------------------------------

void Runtime::Unregister(Object* object)
{
    objects_.Unregister(object);
    // Call this while the Component part still exists: from the base destructor the cast gives
    // null, and the hooks would keep the pointer.
    if (auto* c = dynamic_cast<Component*>(object))
        hooks_.Forget(c);
}

void Runtime::AddInvoke(Component* host, const std::string& method, float delay, float repeat)
{
    // Stored as an absolute time: a delay of 0.5 asked for at time 2.0 is due at 2.5. A negative
    // delay counts as 0.
    invokes_.Add(host, method, time().time + std::max(0.0f, delay), repeat);
}

void Runtime::ForEachObject(const std::function<bool(Object*)>& visit) const
{
    // An explicit stack keeps deep hierarchies off the call stack.
    std::vector<const SceneObject*> stack;
    for (Scene* scene : AllScenes()) {
        const auto roots = scene->GetRootObjects();
        // Pushed in reverse so the first root is popped first. With roots A and B, and C and D
        // under A, the visits run A, C, D, B.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            stack.push_back(*it);
        while (!stack.empty()) {
            const SceneObject* o = stack.back();
            stack.pop_back();
            // The object's components and children are read after this call, so a visitor must not
            // free the object it is given.
            if (!visit(const_cast<SceneObject*>(o)))
                return;
            for (Component* c : o->components())
                if (!visit(c))
                    return;
            for (int i = o->childCount() - 1; i >= 0; --i)
                stack.push_back(o->GetChild(i));
        }
    }
    // ForEachAsset cannot be stopped early, so the flag turns the remaining calls into no-ops.
    bool go = true;
    objects_.ForEachAsset([&](Object* asset) {
        if (go)
            go = visit(asset);
    });
}

bool Runtime::PassesActiveFilter(Object* o, bool includeInactive)
{
    if (includeInactive)
        return true;
    if (auto* so = dynamic_cast<SceneObject*>(o))
        return so->activeInHierarchy();
    // A component without an owner counts as inactive. Its own enabled state plays no part here.
    if (auto* c = dynamic_cast<Component*>(o))
        return c->sceneObject() && c->sceneObject()->activeInHierarchy();
    return true;
}

SceneObject* Runtime::FindSceneObject(const std::string& name) const
{
    // Compared while walking; the first match ends the walk. Inactive subtrees are skipped.
    std::vector<const SceneObject*> stack;
    for (Scene* scene : AllScenes()) {
        const auto roots = scene->GetRootObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            stack.push_back(*it);
        while (!stack.empty()) {
            const SceneObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy())
                continue;
            // Only the object's own name is compared, so "Arm/Hand" is not followed as a path.
            // With duplicates, the first in depth-first order wins.
            if (o->name() == name)
                return const_cast<SceneObject*>(o);
            for (int i = o->childCount() - 1; i >= 0; --i)
                stack.push_back(o->GetChild(i));
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Runtime::FindSceneObjectsWithTag(const std::string& tag) const
{
    // The caller gets the same empty result as for a tag nobody carries; only the log tells them
    // apart.
    if (!Tags::IsDefined(tag)) {
        Log::Error("Tag: " + tag + " is not defined.");
        return {};
    }
    std::vector<SceneObject*> out;
    std::vector<const SceneObject*> stack;
    for (Scene* scene : AllScenes()) {
        const auto roots = scene->GetRootObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            stack.push_back(*it);
        while (!stack.empty()) {
            const SceneObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy())
                continue;
            // The walk goes on below a match, so a tagged parent and its tagged child are both
            // returned.
            if (o->CompareTag(tag))
                out.push_back(const_cast<SceneObject*>(o));
            for (int i = o->childCount() - 1; i >= 0; --i)
                stack.push_back(o->GetChild(i));
        }
    }
    return out;
}

// ----- object internals ---------------------------------------------------

void Runtime::MarkInactive(SceneObject& object) { object.activeInHierarchy_ = false; }

// Ownership passes to the caller; dropping the result deletes the object.
std::unique_ptr<SceneObject> Runtime::DetachObject(SceneObject& object) { return object.DetachFromOwner(); }

void Runtime::RemoveComponent(SceneObject& owner, Component& component, std::vector<std::unique_ptr<Object>>& graveyard)
{
    // The component moves to the graveyard instead of being freed, so the caller decides when its
    // memory goes.
    owner.RemoveComponent(&component, graveyard);
}

std::vector<std::unique_ptr<SceneObject>> Runtime::TakeChildren(SceneObject& object)
{
    std::vector<std::unique_ptr<SceneObject>> children;
    object.children_.TakeAll(children);
    return children;
}

void Runtime::ActivateRoots(Scene& scene)
{
    // Two passes: all flags are computed first, then the callbacks run, so the first root's wake
    // already finds the last root active.
    std::vector<SceneObject*> activated, deactivated;
    for (SceneObject* root : scene.GetRootObjects())
        root->RecomputeActiveInHierarchy(activated, deactivated);
    SceneObject::RunActivation(activated, deactivated);
}

} // namespace Engine
