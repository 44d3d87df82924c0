#include "engine/core/scene.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

#include <algorithm>

namespace Engine {
namespace {
int nextSceneHandle = 0;
}

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex), handle_(++nextSceneHandle)
{
}

Scene::~Scene()
{
    std::vector<std::unique_ptr<SceneObject>> roots;
    roots_.TakeAll(roots);
}

std::vector<SceneObject*> Scene::GetRootObjects() const { return roots_.Snapshot(); }

void Scene::AdoptRoot(std::unique_ptr<SceneObject> root, int index)
{
    SceneObject& adopted = *root;
    adopted.parent_ = nullptr;
    adopted.SetSceneRecursive(this);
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
    if (isDone_)
        return;
    isDone_ = true;
    succeeded_ = succeeded;
    progress_ = 1.0f;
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
    auto& runtime = Runtime::Current();
    if (Scene* scene = GetSceneByName(name))
        runtime.UnloadScene(scene);
}

Scene* SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene)
{
    if (!scene || !scene->isLoaded() || scene == Runtime::Current().dontDestroyOnLoadScene())
        return false;
    Runtime::Current().SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name)
{
    for (auto& s : Runtime::Current().scenes())
        if (s->name() == name)
            return s.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(Runtime::Current().scenes().size()); }

Scene* SceneManager::GetSceneAt(int index)
{
    auto& scenes = Runtime::Current().scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        return nullptr;
    return scenes[static_cast<std::size_t>(index)].get();
}

bool SceneManager::IsLoading() { return Runtime::Current().isLoadingScene(); }

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder)
{
    auto& list = Runtime::Current().buildList();
    for (auto& entry : list)
        if (entry.name == name) {
            if (builder)
                entry.builder = std::move(builder);
            return;
        }
    list.push_back({name, std::move(builder)});
}

int SceneManager::GetBuildIndex(const std::string& name)
{
    const auto& list = Runtime::Current().buildList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool SceneManager::CanLoad(const std::string& name) { return GetBuildIndex(name) >= 0; }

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
    runtime.sceneLoadedCallbacks()[id] = std::move(callback);
    return id;
}

void SceneManager::RemoveSceneLoaded(std::uint64_t id)
{
    if (auto* runtime = Runtime::TryCurrent())
        runtime->sceneLoadedCallbacks().erase(id);
}

void SceneManager::DontDestroyOnLoad(SceneObject* object)
{
    if (!Engine::IsAlive(object))
        return;
    SceneObject* root = object->root();
    Scene* persistent = Runtime::Current().dontDestroyOnLoadScene();
    if (root->scene() == persistent)
        return;
    auto owned = root->DetachFromOwner();
    if (owned)
        persistent->AdoptRoot(std::move(owned));
}

} // namespace Engine
