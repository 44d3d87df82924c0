#pragma once

#include "engine/core/child_list.h"
#include "engine/core/object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class Scene;

namespace detail {
// Shared by a scene and every handle to it; cleared when the scene is unloaded.
struct SceneLife {
    Scene* scene = nullptr;
    std::string name;
    int buildIndex = -1;
    int handle = 0;
};
} // namespace detail

// A loaded scene: it owns its root objects.
class Scene {
public:
    explicit Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return life_->name; }
    int buildIndex() const { return life_->buildIndex; }
    int handle() const { return life_->handle; }
    bool isLoaded() const { return isLoaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<SceneObject*> GetRootObjects() const;
    // While the scene is being built, its objects stay inactive in the hierarchy; the whole
    // scene is activated once it is complete.
    bool holdsActivation() const { return holdsActivation_; }

    const std::shared_ptr<detail::SceneLife>& life() const { return life_; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class SceneManager;
    friend class SceneRegistry;
    friend struct SceneObjectFactory;

    void AdoptRoot(std::unique_ptr<SceneObject> root, int index = -1);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject* root);
    void MarkUnloaded();

    std::shared_ptr<detail::SceneLife> life_;
    bool isLoaded_ = true;
    bool holdsActivation_ = false;
    ChildList roots_;
};

// A kept reference to a scene, like the handles of engine objects: it reads as unloaded
// (and Get() as null) once the scene is unloaded; its name stays readable.
class SceneHandle {
public:
    SceneHandle() = default;
    SceneHandle(std::nullptr_t) {}
    SceneHandle(const Scene* scene)
    {
        if (scene)
            life_ = scene->life();
    }

    Scene* Get() const { return life_ ? life_->scene : nullptr; }
    Scene* operator->() const { return Get(); }
    Scene& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool isLoaded() const { return Get() && Get()->isLoaded(); }
    // False for a handle that never referred to a scene.
    bool IsValid() const { return life_ != nullptr; }
    const std::string& name() const;
    int buildIndex() const { return life_ ? life_->buildIndex : -1; }
    int handle() const { return life_ ? life_->handle : 0; }

    friend bool operator==(const SceneHandle& a, const SceneHandle& b) { return a.life_ == b.life_; }
    // An unloaded scene compares equal to null, as destroyed objects do.
    friend bool operator==(const SceneHandle& a, const Scene* b) { return a.Get() == b; }
    friend bool operator==(const SceneHandle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<detail::SceneLife> life_;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

// The progress of an asynchronous scene load.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    // False when the scene could not be loaded; the operation is still done.
    bool succeeded() const { return succeeded_; }
    // Called once when the load is done (at once when it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class Runtime;
    friend class SceneManager;
    friend class SceneRegistry;
    void Complete(bool succeeded);

    float progress_ = 0.0f;
    bool isDone_ = false;
    bool succeeded_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

// Builds a scene from code; used for scenes that tests or tools assemble.
using SceneBuilder = std::function<void(Scene&)>;

// Scenes by name. The build list (index = registration order) comes from content's
// project file; JSON scenes live in content/scenes/<name>.json.
class SceneManager {
public:
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                         LoadSceneMode mode = LoadSceneMode::Single);
    // The same load; it completes at the start of the next frame.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single)
    {
        LoadSceneAsync(name, mode);
    }
    static void UnloadScene(const std::string& name);

    static SceneHandle GetActiveScene();
    static bool SetActiveScene(const SceneHandle& scene);
    // The loaded scene of that name; an empty handle when none is loaded.
    static SceneHandle GetSceneByName(const std::string& name);
    static int sceneCount();
    static SceneHandle GetSceneAt(int index);
    static bool IsLoading();
    // The name of the scene the last completed load opened (single or additive); empty
    // before the first.
    static std::string lastLoadedSceneName();

    // The build list.
    static void RegisterScene(const std::string& name, SceneBuilder builder = {});
    static int GetBuildIndex(const std::string& name); // -1 when not in the build list
    static bool CanLoad(const std::string& name);
    // How far the scene's data is available: scenes ship with the game, so 1 for a name
    // of the build list and 0 for any other.
    static float GetStreamProgress(const std::string& name);
    static std::vector<std::string> BuildList();

    // Raised after a scene was loaded and activated: (scene, mode).
    static std::uint64_t AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback);
    static void RemoveSceneLoaded(std::uint64_t id);

    // Moves the root of the object's hierarchy into the scene that survives loads.
    static void DontDestroyOnLoad(SceneObject* object);
};

} // namespace Engine
