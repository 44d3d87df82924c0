#pragma once

#include "engine/core/callback.h"
#include "engine/core/scene.h"

#include <functional>
#include <memory>
#include <string>

namespace Qor::Utilities {

// Loads one scene at a time in the background and tells listeners when a load starts and
// when it has finished. The loading state belongs to the current runtime.
class SceneUtility {
public:
    SceneUtility() = delete;

    using LoadCallback = std::function<void(const std::string&)>;

    // Raised with the scene name when a load starts, and when it has finished.
    static inline Engine::Callback<void(const std::string&)> OnStartLoadLevel;
    static inline Engine::Callback<void(const std::string&)> OnFinishedLoadLevel;

    // Starts loading the scene (added to the open ones when additive) as a routine job;
    // onCompleted gets the scene name once it has loaded. While another load runs, the
    // request is dropped with a warning and its onCompleted is never called. emptyScene
    // has no effect.
    static void LoadScene(const std::string& sceneName, LoadCallback onCompleted = nullptr, int emptyScene = 0,
                          bool additive = false);
    // The running load's progress 0..1; 0 when none runs.
    static float LoadingProgress();
    static bool IsCurrentlyLoading();
    // The engine's operation of the running load, or null.
    static std::shared_ptr<Engine::AsyncOperation> LoadOperation();
};

} // namespace Qor::Utilities
