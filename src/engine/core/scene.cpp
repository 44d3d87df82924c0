/*
 * Gives a scene ownership of its root objects and keeps its identity in a shared block that
 * handles can still read after the scene is gone. Roots move in and out by unique_ptr, and
 * destruction marks the scene unloaded before the roots die. AsyncOperation tells its callbacks
 * once that a load has ended. SceneManager is a static front that forwards to the current Runtime
 * and keeps no state itself.
 */
#include "engine/core/scene.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

#include <algorithm>

namespace Engine {
namespace {
// Counts across runtimes and is incremented before use, so real handles start at 1 and 0 is left
// for a SceneHandle without a scene.
int nextSceneHandle = 0;
}

Scene::Scene(std::string name, int buildIndex) : life_(std::make_shared<detail::SceneLife>())
{
    life_->scene = this;
    life_->name = std::move(name);
    life_->buildIndex = buildIndex;
    life_->handle = ++nextSceneHandle;
}

Scene::~Scene()
{
    // Done first, so handles read as null by the time destroy hooks run.
    MarkUnloaded();
    // Taken out first, so a root's destroy hooks see a scene without it.
    std::vector<std::unique_ptr<SceneObject>> roots;
    // The local vector dies at the end of this body, while life_ and the emptied roots_ still
    // exist for those hooks to query.
    roots_.TakeAll(roots);
}

void Scene::MarkUnloaded()
{
    // May run twice, on unload and again in the destructor, with the same result. The name and
    // handle stay in life_.
    isLoaded_ = false;
    life_->scene = nullptr;
}

const std::string& SceneHandle::name() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return life_ ? life_->name : none;
}

std::vector<SceneObject*> Scene::GetRootObjects() const { return roots_.Snapshot(); }

void Scene::AdoptRoot(std::unique_ptr<SceneObject> root, int index)
{
    // Taken before the move below, which leaves root null. OnParentChanged comes last so that it
    // sees the final parent, scene and position.
    SceneObject& adopted = *root;
    adopted.parent_ = nullptr;
    adopted.SetSceneRecursive(this);
    // With three roots, index 3 still inserts at the end, while 4 or -1 appends.
    if (index < 0 || index > rootCount())
        roots_.Append(std::move(root));
    else
        roots_.Insert(static_cast<std::size_t>(index), std::move(root));
    adopted.OnParentChanged();
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject* root) { return root ? roots_.Release(*root) : nullptr; }

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    if (!callback)
        return;
    if (isDone_)
        callback(*this);
    else
        completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool succeeded)
{
    // The first result stands; a later call cannot change it or run callbacks again.
    if (isDone_)
        return;
    isDone_ = true;
    succeeded_ = succeeded;
    progress_ = 1.0f;
    // Moved out with isDone_ already set, so a callback that registers another has it run at once
    // instead of growing the list being walked.
    auto callbacks = std::move(completed_);
    for (auto& cb : callbacks)
        cb(*this);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    return Runtime::Current().QueueSceneLoad(name, mode);
}

void SceneManager::UnloadScene(const std::string& name)
{
    if (SceneHandle scene = GetSceneByName(name))
        Runtime::Current().UnloadScene(scene.Get());
}

SceneHandle SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }

bool SceneManager::SetActiveScene(const SceneHandle& scene)
{
    Scene* target = scene.Get();
    if (!target || !target->isLoaded() || target == Runtime::Current().dontDestroyOnLoadScene())
        return false;
    Runtime::Current().SetActiveScene(target);
    return true;
}

SceneHandle SceneManager::GetSceneByName(const std::string& name)
{
    // Covers the loaded list only, without the persistent scene. If two scenes share a name, the
    // earlier one is found.
    for (auto& s : Runtime::Current().scenes())
        if (s->name() == name)
            return s.get();
    return {};
}

int SceneManager::sceneCount() { return static_cast<int>(Runtime::Current().scenes().size()); }

SceneHandle SceneManager::GetSceneAt(int index)
{
    auto& scenes = Runtime::Current().scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        return {};
    return scenes[static_cast<std::size_t>(index)].get();
}

bool SceneManager::IsLoading() { return Runtime::Current().isLoadingScene(); }
std::string SceneManager::lastLoadedSceneName() { return Runtime::Current().scenes_.lastLoaded(); }

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder)
{
    Runtime::Current().RegisterScene(name, std::move(builder));
}

int SceneManager::GetBuildIndex(const std::string& name) { return Runtime::Current().BuildIndexOf(name); }

bool SceneManager::CanLoad(const std::string& name) { return GetBuildIndex(name) >= 0; }
float SceneManager::GetStreamProgress(const std::string& name) { return CanLoad(name) ? 1.0f : 0.0f; }

std::vector<std::string> SceneManager::BuildList()
{
    std::vector<std::string> out;
    for (auto& e : Runtime::Current().buildList())
        out.push_back(e.name);
    return out;
}

std::uint64_t SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback)
{
    auto& runtime = Runtime::Current();
    const auto id = runtime.NextId();
    // The map sorts by id and ids only grow, so iteration follows the order of registration.
    runtime.sceneLoadedCallbacks()[id] = std::move(callback);
    return id;
}

void SceneManager::RemoveSceneLoaded(std::uint64_t id)
{
    // Uses TryCurrent so that an owner outliving the runtime can still unsubscribe without an
    // exception.
    if (auto* runtime = Runtime::TryCurrent())
        runtime->sceneLoadedCallbacks().erase(id);
}

void SceneManager::DontDestroyOnLoad(SceneObject* object)
{
    if (!Engine::IsAlive(object))
        return;
    // Scenes own only roots, so the whole hierarchy moves, including the object's parents and
    // siblings.
    SceneObject* root = object->root();
    Scene* persistent = Runtime::Current().dontDestroyOnLoadScene();
    if (root->scene() == persistent)
        return;
    auto owned = root->DetachFromOwner();
    if (owned)
        persistent->AdoptRoot(std::move(owned));
}

} // namespace Engine
