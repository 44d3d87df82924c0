/*
 * Keeps the build list and the loaded scenes, and carries a load from request to activation.
 * QueueLoad puts a request in pending_, ActivatePendingLoads counts it down, and Complete creates
 * the scene, clears out the old ones in single mode, builds, activates, runs the callbacks and
 * finishes the operation. The new scene must exist with its activation held before old objects are
 * destroyed, as their destroy hooks may create objects.
 */
#include "engine/core/scene_registry.h"

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scene_object.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {
// Destroy rounds for objects created while a scene's objects are destroyed.
constexpr int kRepeatBound = 16;
} // namespace

// The persistent scene is held apart from scenes_, so a single load, Unload and Clear do not reach
// it. Its build index is -1, as for a scene outside the build list.
SceneRegistry::SceneRegistry(Runtime& runtime)
    : runtime_(runtime), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1))
{
}

std::vector<Scene*> SceneRegistry::All() const
{
    std::vector<Scene*> out;
    out.reserve(scenes_.size() + 1);
    for (auto& s : scenes_)
        out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

void SceneRegistry::Register(const std::string& name, SceneBuilder builder)
{
    // A known name keeps its place, and so its build index. An empty builder leaves an earlier one
    // in force, so listing a name again doesn't undo its registration in code.
    for (auto& entry : buildList_)
        if (entry.name == name) {
            if (builder)
                entry.builder = std::move(builder);
            return;
        }
    buildList_.push_back({name, std::move(builder)});
}

int SceneRegistry::BuildIndexOf(const std::string& name) const
{
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

Scene* SceneRegistry::Create(const std::string& name)
{
    scenes_.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
    Scene* scene = scenes_.back().get();
    // The first scene becomes active by itself; later ones do so through a single load or
    // SetActive.
    if (!active_)
        active_ = scene;
    return scene;
}

std::shared_ptr<AsyncOperation> SceneRegistry::QueueLoad(const std::string& name, LoadSceneMode mode)
{
    auto op = std::make_shared<AsyncOperation>();
    if (BuildIndexOf(name) < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build list of content/project.json");
        op->Complete(false);
        return op;
    }
    pending_.push_back({name, mode, loadFrames_, op});
    return op;
}

void SceneRegistry::ActivatePendingLoads()
{
    // The list is moved out because completing a load runs hooks and callbacks that may queue
    // further loads. Those land in the emptied pending_ and wait for the next call, instead of
    // changing the list being walked.
    auto loads = std::move(pending_);
    pending_.clear();
    std::vector<PendingLoad> waiting;
    for (auto& load : loads) {
        // With loadFrames_ at 3, the first two calls each add 0.3 to the progress and the third
        // completes the load. With 1, the load completes on the first call.
        if (--load.framesLeft > 0) {
            load.operation->progress_ =
                std::min(0.9f, load.operation->progress_ + 0.9f / static_cast<float>(loadFrames_));
            waiting.push_back(std::move(load));
            continue;
        }
        Complete(load);
    }
    for (auto& w : waiting)
        pending_.push_back(std::move(w));
}

void SceneRegistry::DestroyRoots(Scene& scene)
{
    // Destroy hooks may add new roots to this scene, so the root list is taken afresh each round.
    // The bound ends the loop when hooks keep creating objects.
    for (int round = 0; round < kRepeatBound && scene.rootCount() > 0; ++round)
        for (SceneObject* root : scene.GetRootObjects())
            runtime_.DestroyImmediately(root);
}

void SceneRegistry::Complete(PendingLoad& load)
{
    const bool single = load.mode == LoadSceneMode::Single;
    Scene* scene = Create(load.name);
    scene->holdsActivation_ = true;
    if (single) {
        // Weak singletons hear about it in their destroy hooks; persistent objects stay.
        active_ = scene;
        // The old scenes leave scenes_ before their objects are destroyed, so hooks that ask for
        // the loaded scenes find the new one and not those going away. The Scene objects
        // themselves live until old.clear(), after all the hooks have run.
        std::vector<std::unique_ptr<Scene>> old;
        for (auto& s : scenes_)
            if (s.get() != scene)
                old.push_back(std::move(s));
        std::erase(scenes_, nullptr);
        for (auto& s : old) {
            DestroyRoots(*s);
            s->MarkUnloaded();
        }
        old.clear();
    }
    // A failed build doesn't stop the load: the scene is still activated and the callbacks still
    // run. Only the operation carries the failure, through the value given to Complete.
    const bool built = Build(*scene, load.name);
    lastLoaded_ = load.name;
    Activate(*scene);
    if (single)
        runtime_.time().timeSinceLevelLoadStart = runtime_.time().time;
    // A copy, so that a callback may add or remove entries in loadedCallbacks_ during the loop.
    const auto callbacks = loadedCallbacks_;
    for (const auto& entry : callbacks) {
        const auto& callback = entry.second;
        RunLogged([&] { callback(*scene, load.mode); });
    }
    load.operation->Complete(built);
}

void SceneRegistry::Activate(Scene& scene)
{
    scene.holdsActivation_ = false;
    runtime_.ActivateRoots(scene);
}

void SceneRegistry::Unload(Scene* scene)
{
    // Null, an unknown scene and the persistent scene are not found in scenes_ and are ignored.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes_.end())
        return;
    DestroyRoots(*scene);
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(std::find(scenes_.begin(), scenes_.end(), nullptr));
    owned->MarkUnloaded();
    if (active_ == scene)
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneRegistry::Clear()
{
    // Dropped loads don't get their operations completed.
    pending_.clear();
    // The scenes are moved out first, so scenes_ is empty and active_ null while their destructors
    // run.
    std::vector<std::unique_ptr<Scene>> scenes = std::move(scenes_);
    scenes_.clear();
    active_ = nullptr;
    scenes.clear();
}

bool SceneRegistry::Build(Scene& scene, const std::string& name)
{
    // A builder takes precedence over a JSON file. If it throws, the file isn't tried, and
    // whatever it had already added stays in the scene.
    for (auto& entry : buildList_)
        if (entry.name == name && entry.builder) {
            try {
                entry.builder(scene);
                return true;
            } catch (const std::exception& e) {
                Log::Error("Scene '" + name + "': building failed: " + e.what());
            } catch (...) {
                Log::Error("Scene '" + name + "': building failed: unknown exception");
            }
            return false;
        }
    const std::string file = "scenes/" + name + ".json";
    if (!std::filesystem::exists(Content::Path(file))) {
        Log::Error("Scene '" + name + "': no builder and no file content/" + file);
        return false;
    }
    auto json = Content::ReadJson(file);
    if (!json)
        return false;
    return SceneLoader::Build(scene, *json, name);
}

} // namespace Engine
