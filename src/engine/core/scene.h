#pragma once

#include "engine/core/child_list.h"
#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// A loaded scene: it owns its root objects.
class Scene {
public:
    explicit Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return isLoaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class SceneObject;
    friend class Runtime;
    friend class SceneManager;
    friend struct SceneObjectFactory;

    void AdoptRoot(std::unique_ptr<SceneObject> root, int index = -1);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject* root);

    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool isLoaded_ = true;
    ChildList roots_;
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

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static bool IsLoading();

    // The build list.
    static void RegisterScene(const std::string& name, SceneBuilder builder = {});
    static int GetBuildIndex(const std::string& name); // -1 when not in the build list
    static bool CanLoad(const std::string& name);
    static std::vector<std::string> BuildList();

    // Raised after a scene was loaded and activated: (scene, mode).
    static std::uint64_t AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback);
    static void RemoveSceneLoaded(std::uint64_t id);

    // Moves the root of the object's hierarchy into the scene that survives loads.
    static void DontDestroyOnLoad(SceneObject* object);
};

} // namespace Engine
