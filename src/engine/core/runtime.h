#pragma once

#include "engine/core/component.h"
#include "engine/core/component_hooks.h"
#include "engine/core/delayed_calls.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/frame_clock.h"
#include "engine/core/frame_phase.h"
#include "engine/core/hook_list.h"
#include "engine/core/object.h"
#include "engine/core/object_registry.h"
#include "engine/core/quit_sequence.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/scene_registry.h"
#include "engine/core/service_store.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// Implemented by data assets to hear about their own destruction.
class AssetLifecycle {
public:
    virtual ~AssetLifecycle() = default;
    virtual void NotifyDestroy() = 0;
};

struct RuntimeOptions {
    // Measure frames with the steady clock instead of the delta given to Step.
    bool realClock = false;
    // Read the build list, layers and tags from content/project.json.
    bool loadProjectSettings = true;
};

// The engine's world and its frame loop. It owns the parts (clocks, object registry,
// component hooks, routines, delayed calls, deferred destroys, scenes, services, the quit
// sequence), each in its own class; Step is the frame, phase by phase.
// One exists at a time; tests create their own, stepped frame by frame.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // Runs one frame with the given unscaled delta (capped at maximumDeltaTime).
    void Step(float unscaledDelta = 1.0f / 60.0f);
    void RunFrames(int frames, float unscaledDelta = 1.0f / 60.0f);
    // Runs frames until the game quits; for the executable.
    int RunUntilQuit(float targetFrameSeconds = 1.0f / 60.0f);

    TimeState& time() { return clock_.state(); }
    const TimeState& time() const { return clock_.state(); }
    FramePhase currentPhase() const { return frame_.phase; }
    bool inFrame() const { return frame_.inFrame; }

    std::uint64_t AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(std::uint64_t id);

    // The quit sequence runs at the end of the frame in which it was asked for.
    void RequestQuit() { quit_.Request(); }
    bool hasQuit() const { return quit_.hasQuit(); }
    bool isQuitting() const { return quit_.quitting(); }
    // Outside a frame, runs the quit sequence at once; inside one (from a hook), asks for it
    // at the end of the frame, like Application::Quit.
    void Quit();
    // Work that runs in the quit sequence after the quit hooks and before teardown
    // (such as flushing stored preferences).
    std::uint64_t AddQuitHook(std::function<void()> hook);
    void RemoveQuitHook(std::uint64_t id);
    // Forwards the application's pause and focus changes to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // Lookups over the loaded scenes and the data assets, in a stable order.
    Object* FindObject(int instanceId) const { return objects_.Find(instanceId); }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        ForEachObject([&](Object* o) {
            if (auto* t = dynamic_cast<T*>(o); t && PassesActiveFilter(o, includeInactive))
                out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        T* found = nullptr;
        ForEachObject([&](Object* o) {
            if (auto* t = dynamic_cast<T*>(o); t && PassesActiveFilter(o, includeInactive))
                found = t;
            return found == nullptr;
        });
        return found;
    }
    SceneObject* FindSceneObject(const std::string& name) const; // active only
    std::vector<SceneObject*> FindSceneObjectsWithTag(const std::string& tag) const;

    // Internal services used by objects and components.
    void Register(Object* object) { objects_.Register(object); }
    void Unregister(Object* object);
    void ScheduleDestroy(Object* object, float delay) { destroys_.Schedule(object, delay, time().time); }
    void DestroyImmediately(Object* object) { destroys_.DestroyNow(object); }
    void Bury(std::unique_ptr<Object> object) { destroys_.Bury(std::move(object)); }
    void OnComponentEnabled(Component* component) { hooks_.Refresh(component); }
    void OnComponentDisabled(Component* component) { hooks_.Disable(component); }
    RoutineHandle StartRoutine(Component* host, Routine routine) { return routines_.Start(host, std::move(routine)); }
    void StopRoutine(const RoutineHandle& handle) { routines_.Stop(handle); }
    void StopRoutines(const Component* host) { routines_.StopAll(const_cast<Component*>(host)); }
    void AddInvoke(Component* host, const std::string& method, float delay, float repeat);
    void CancelInvokes(const Component* host, const std::string* method) { invokes_.Cancel(host, method); }
    bool HasInvokes(const Component* host, const std::string* method) const { return invokes_.Has(host, method); }

    // Data assets are owned by the runtime until destroyed.
    Object* AdoptAsset(std::unique_ptr<Object> asset) { return objects_.AdoptAsset(std::move(asset)); }

    // Scenes.
    std::vector<Scene*> AllScenes() const { return scenes_.All(); } // loaded scenes, then the persistent one
    Scene* activeScene() const { return scenes_.active(); }
    void SetActiveScene(Scene* scene) { scenes_.SetActive(scene); }
    Scene* dontDestroyOnLoadScene() { return scenes_.persistent(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_.loaded(); }
    Scene* CreateScene(const std::string& name) { return scenes_.Create(name); }
    std::shared_ptr<AsyncOperation> QueueSceneLoad(const std::string& name, LoadSceneMode mode)
    {
        return scenes_.QueueLoad(name, mode);
    }
    void UnloadScene(Scene* scene) { scenes_.Unload(scene); }
    bool isLoadingScene() const { return scenes_.isLoading(); }
    // Frames a load takes before it activates (at least 1).
    void SetSceneLoadFrames(int frames) { scenes_.SetLoadFrames(frames); }

    using SceneEntry = SceneRegistry::Entry;
    std::vector<SceneEntry>& buildList() { return scenes_.buildList(); }
    void RegisterScene(const std::string& name, SceneBuilder builder) { scenes_.Register(name, std::move(builder)); }
    int BuildIndexOf(const std::string& name) const { return scenes_.BuildIndexOf(name); }
    std::map<std::uint64_t, std::function<void(Scene&, LoadSceneMode)>>& sceneLoadedCallbacks()
    {
        return scenes_.loadedCallbacks();
    }
    std::uint64_t NextId() { return ++idCounter_; }

    // A per-runtime service object of type T, created on first use and destroyed with
    // the runtime (after its objects). Engine subsystems keep their state here.
    template <class T>
    T& Service()
    {
        return services_.Get<T>();
    }

    // The parts, for one another.
    ComponentHooks& componentHooks() { return hooks_; }
    ObjectRegistry& objects() { return objects_; }

    // Object internals the parts reach through the runtime.
    static void MarkDestroyRequested(Object& object) { object.MarkDestroyRequested(); }
    static void MarkDead(Object& object) { object.MarkDead(); }
    static void MarkInactive(SceneObject& object);
    static std::unique_ptr<SceneObject> DetachObject(SceneObject& object);
    static void RemoveComponent(SceneObject& owner, Component& component, std::vector<std::unique_ptr<Object>>& graveyard);
    static std::vector<std::unique_ptr<SceneObject>> TakeChildren(SceneObject& object);
    // Activates a built scene's roots together, so every object of it is active in the
    // hierarchy before the first wake runs.
    static void ActivateRoots(Scene& scene);
    // Teardown's end: every pending start, routine, delayed call, load and scene goes.
    void ClearFrameWork();

private:
    // In a stable order: each loaded scene's hierarchy depth first (inactive objects
    // included, each object before its components), the persistent scene, then data assets
    // in creation order. The visitor returns false to stop.
    void ForEachObject(const std::function<bool(Object*)>& visit) const;
    static bool PassesActiveFilter(Object* o, bool includeInactive);

    void RunPhase(FramePhase phase);
    void FixedSteps();
    void LoadProjectSettings();
    void EndFrame();

    RuntimeOptions options_;
    FrameClock clock_;
    FrameState frame_;
    std::uint64_t idCounter_ = 0;

    ObjectRegistry objects_;
    ComponentHooks hooks_;
    RoutineScheduler routines_{clock_.state(), frame_};
    DelayedCalls invokes_;
    DestroyQueue destroys_{*this};
    SceneRegistry scenes_{*this};
    HookList phaseHooks_[kFramePhaseCount];
    std::vector<std::pair<std::uint64_t, FramePhase>> phaseHookIds_;
    QuitSequence quit_{*this};
    ServiceStore services_;

    friend class SceneManager;
};

} // namespace Engine
