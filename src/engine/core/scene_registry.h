#pragma once

#include "engine/core/scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

// The loaded scenes, the persistent one, the build list and the asynchronous loads.
//
// A single load first opens the new scene, holding its activation, then destroys the old
// scenes' objects: an object created meanwhile (in an OnDestroy, say) lands in the scene being
// loaded and wakes with it. Code builders and JSON files build the scene the same way, with
// its activation held; the whole scene is then activated at once.
class SceneRegistry {
public:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    using LoadedCallback = std::function<void(Scene&, LoadSceneMode)>;

    explicit SceneRegistry(Runtime& runtime);

    // Loaded scenes, then the persistent one.
    std::vector<Scene*> All() const;
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return scenes_; }
    Scene* active() const { return active_; }
    void SetActive(Scene* scene) { active_ = scene; }
    Scene* persistent() { return persistent_.get(); }

    std::vector<Entry>& buildList() { return buildList_; }
    void Register(const std::string& name, SceneBuilder builder);
    int BuildIndexOf(const std::string& name) const;
    std::map<std::uint64_t, LoadedCallback>& loadedCallbacks() { return loadedCallbacks_; }

    Scene* Create(const std::string& name);
    std::shared_ptr<AsyncOperation> QueueLoad(const std::string& name, LoadSceneMode mode);
    bool isLoading() const { return !pending_.empty(); }
    // The name of the scene the last completed load opened; empty before the first.
    const std::string& lastLoaded() const { return lastLoaded_; }
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
    // Scene activation phase: counts pending loads down and completes those that are due.
    void ActivatePendingLoads();
    void Unload(Scene* scene);
    // Teardown: forgets pending loads and frees every scene (their objects are gone by now).
    void Clear();

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        int framesLeft;
        std::shared_ptr<AsyncOperation> operation;
    };
    void Complete(PendingLoad& load);
    bool Build(Scene& scene, const std::string& name);
    void DestroyRoots(Scene& scene);
    void Activate(Scene& scene);

    Runtime& runtime_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<PendingLoad> pending_;
    int loadFrames_ = 1;
    std::string lastLoaded_;
    std::vector<Entry> buildList_;
    std::map<std::uint64_t, LoadedCallback> loadedCallbacks_;
};

} // namespace Engine
