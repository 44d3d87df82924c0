#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneObject;

// Implemented by data assets to hear about their own destruction.
class AssetLifecycle {
public:
    virtual ~AssetLifecycle() = default;
    virtual void NotifyDestroy() = 0;
};

// The phases of one frame, in the order they run. Engine services (input, physics,
// tweens, animation, rendering) attach their work to a phase with AddPhaseHook.
enum class FramePhase {
    Clock,          // advance the clocks
    SceneActivation,// finish pending scene loads
    Input,          // sample input
    FixedStep,      // each physics step, after the components' FixedUpdate
    Pointer,        // pointer-on-collider callbacks and gestures
    Update,         // after the components' Update
    Tweens,
    Routines,       // after the routines resumed and the delayed calls ran
    Navigation,
    Animation,
    LateUpdate,     // after the components' LateUpdate
    Render,
    EndOfFrame,     // after the end-of-frame waits resumed
    Destroy,        // after deferred destroys
};

struct TimeState {
    double time = 0;            // scaled game time
    float deltaTime = 0;        // scaled delta of this frame
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    double fixedUnscaledTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
    float smoothDeltaTime = 0;
    double timeSinceLevelLoadStart = 0; // game time at the last single scene load
    int frameCount = 0;
    bool inFixedTimeStep = false;
    double fixedAccumulator = 0;
};

struct RuntimeOptions {
    // Measure frames with the steady clock instead of the delta given to Step.
    bool realClock = false;
    // Read the build list, layers and tags from content/project.json.
    bool loadProjectSettings = true;
};

// The engine's world: objects, scenes, the frame loop, routines and deferred destroys.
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

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    FramePhase currentPhase() const { return phase_; }
    bool inFrame() const { return inFrame_; }

    std::uint64_t AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(std::uint64_t id);

    // The quit sequence runs at the end of the frame in which it was asked for.
    void RequestQuit() { quitRequested_ = true; }
    bool hasQuit() const { return hasQuit_; }
    bool isQuitting() const { return quitting_; }
    // Runs the quit sequence at once (also used by the destructor's teardown).
    void Quit();
    // Work that runs in the quit sequence after the quit hooks and before teardown
    // (such as flushing stored preferences).
    std::uint64_t AddQuitHook(std::function<void()> hook);
    void RemoveQuitHook(std::uint64_t id);
    // Forwards the application's pause and focus changes to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // Lookups over the loaded scenes and the data assets, in a stable order.
    Object* FindObject(int instanceId) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        ForEachObject([&](Object* o) {
            if (auto* t = dynamic_cast<T*>(o); t && PassesActiveFilter(o, includeInactive))
                out.push_back(t);
        });
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    SceneObject* FindSceneObject(const std::string& name) const; // active only
    std::vector<SceneObject*> FindSceneObjectsWithTag(const std::string& tag) const;

    // Internal services used by objects and components.
    void Register(Object* object);
    void Unregister(Object* object);
    void ScheduleDestroy(Object* object, float delay);
    void DestroyImmediately(Object* object);
    void Bury(std::unique_ptr<Object> object);
    void OnComponentEnabled(Component* component);
    void OnComponentDisabled(Component* component);
    RoutineHandle StartRoutine(Component* host, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(const Component* host);
    void AddInvoke(Component* host, const std::string& method, float delay, float repeat);
    void CancelInvokes(const Component* host, const std::string* method);
    bool HasInvokes(const Component* host, const std::string* method) const;

    // Data assets are owned by the runtime until destroyed.
    Object* AdoptAsset(std::unique_ptr<Object> asset);

    // Scenes.
    std::vector<Scene*> AllScenes() const; // loaded scenes, then the persistent one
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* dontDestroyOnLoadScene() { return persistentScene_.get(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* CreateScene(const std::string& name);
    std::shared_ptr<AsyncOperation> QueueSceneLoad(const std::string& name, LoadSceneMode mode);
    void UnloadScene(Scene* scene);
    bool isLoadingScene() const { return !pendingLoads_.empty(); }
    // Frames a load takes before it activates (at least 1).
    void SetSceneLoadFrames(int frames) { sceneLoadFrames_ = frames < 1 ? 1 : frames; }

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneEntry>& buildList() { return buildList_; }
    std::map<std::uint64_t, std::function<void(Scene&, LoadSceneMode)>>& sceneLoadedCallbacks()
    {
        return sceneLoaded_;
    }
    std::uint64_t NextId() { return ++idCounter_; }

    // A per-runtime service object of type T, created on first use and destroyed with
    // the runtime (after its objects). Engine subsystems keep their state here.
    template <class T>
    T& Service()
    {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

private:
    struct RunningRoutine;
    struct Invoke;
    struct PendingDestroy {
        Handle<Object> target;
        double dueTime;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        int framesLeft;
        std::shared_ptr<AsyncOperation> operation;
    };

    // In a stable order: each loaded scene's hierarchy depth first (inactive objects
    // included, each object before its components), the persistent scene, then data assets
    // in creation order.
    void ForEachObject(const std::function<void(Object*)>& visit) const;
    static bool PassesActiveFilter(Object* o, bool includeInactive);

    void AdvanceClock(float unscaledDelta);
    void RunPhaseHooks(FramePhase phase);
    void FlushStarts();
    template <class Hook>
    void RunComponentHooks(Hook hook);
    void FixedSteps();
    void ResumeRoutines(int kind);
    void AdvanceRoutine(RunningRoutine& routine);
    void FinishRoutine(RunningRoutine& routine);
    void RunInvokes();
    void RunDeferredDestroys();
    void ActivatePendingLoads();
    bool BuildScene(Scene& scene, const std::string& name);
    void LoadProjectSettings();
    void DestroyAsset(Object* asset);
    void Teardown();
    void CompactLists();

    RuntimeOptions options_;
    TimeState time_;
    FramePhase phase_ = FramePhase::Clock;
    bool inFrame_ = false;
    std::uint64_t idCounter_ = 0;
    std::uint64_t enableCounter_ = 0;

    std::unordered_map<int, Object*> objects_;
    std::vector<Component*> frameOrder_; // first-enabled order; null entries removed lazily
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<std::unique_ptr<Invoke>> invokes_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::map<FramePhase, std::vector<std::pair<std::uint64_t, std::function<void()>>>> phaseHooks_;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> quitHooks_;
    // Keyed by instance id; ids count down, so this is creation order.
    std::map<int, std::unique_ptr<Object>, std::greater<int>> assets_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* activeScene_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
    int sceneLoadFrames_ = 1;
    std::vector<SceneEntry> buildList_;
    std::map<std::uint64_t, std::function<void(Scene&, LoadSceneMode)>> sceneLoaded_;

    bool quitRequested_ = false;
    bool quitting_ = false;
    bool hasQuit_ = false;
    bool tearingDown_ = false;
    std::uint64_t lastRealTick_ = 0;

    friend class SceneManager;
};

} // namespace Engine
