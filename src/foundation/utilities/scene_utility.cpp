/*
 * Runs one scene load at a time as a coroutine. LoadScene claims the LoadState of the current
 * runtime and starts Load, which raises the start event, lets the object pool prepare, begins the
 * engine's asynchronous load and waits for it. Load then raises the finish event, releases the
 * state and calls the caller's callback. The progress and status queries read that same state.
 */
#include "foundation/utilities/scene_utility.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/jobs/coroutine.h"
#include "foundation/pools/scene_object_pool.h"

#include <utility>

namespace Qor::Utilities {
namespace {

struct LoadState {
    bool isCurrentlyLoading = false;
    std::shared_ptr<Engine::AsyncOperation> loadOperation;
};

LoadState& State() { return Engine::Runtime::Current().Service<LoadState>(); }

// A listener's failure must not leave the utility loading forever.
void Raise(const Engine::Callback<void(const std::string&)>& callback, const std::string& sceneName)
{
    try {
        callback.Invoke(sceneName);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
}

// The name and callback are taken by value because the routine outlives the LoadScene call, whose
// sceneName is only a reference.
Engine::Routine Load(std::string sceneName, SceneUtility::LoadCallback onCompleted, bool additive)
{
    Raise(SceneUtility::OnStartLoadLevel, sceneName);
    SceneObjectPool::PreSceneLoad();
    auto operation = Engine::SceneManager::LoadSceneAsync(
        sceneName, additive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single);
    State().loadOperation = operation;
    auto loaded = [operation] { return operation->isDone(); };
    co_yield Engine::WaitUntil{loaded};

    Raise(SceneUtility::OnFinishedLoadLevel, sceneName);
    LoadState& state = State();
    // Cleared before onCompleted runs, so the callback can itself start the next load. Finish
    // listeners run while the flag is still set, and a load they request is dropped.
    state.isCurrentlyLoading = false;
    state.loadOperation = nullptr;
    if (onCompleted)
        onCompleted(sceneName);
}

} // namespace

void SceneUtility::LoadScene(const std::string& sceneName, LoadCallback onCompleted, int, bool additive)
{
    LoadState& state = State();
    if (state.isCurrentlyLoading) {
        // Dropped, not queued: its caller never hears of a scene it did not ask for.
        Engine::Log::Warning("Tried to load two scenes simultaneously. Second loading skipped.");
        return;
    }
    // Set before the routine exists, so a LoadScene call made by a start listener is already
    // refused.
    state.isCurrentlyLoading = true;
    state.loadOperation = nullptr;
    Coroutine::Create(Load(sceneName, std::move(onCompleted), additive));
}

float SceneUtility::LoadingProgress()
{
    const auto& operation = State().loadOperation;
    return operation ? operation->progress() : 0.0f;
}

bool SceneUtility::IsCurrentlyLoading() { return State().isCurrentlyLoading; }

std::shared_ptr<Engine::AsyncOperation> SceneUtility::LoadOperation() { return State().loadOperation; }

} // namespace Qor::Utilities
