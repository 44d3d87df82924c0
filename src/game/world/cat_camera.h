#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/singletons/component_singleton.h"
#include "game/world/cat_state.h"

#include <functional>
#include <memory>

namespace Qor {
class Coroutine;
} // namespace Qor

namespace Mewsly {

class CatAgent;

// The close-up camera: for a limited time it shows one cat from close by, on the menu
// "CatCameraView". Changes of cat happen behind the shutter mask.
class CatCamera : public Qor::ComponentSingleton<CatCamera> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Authored: seconds of viewing per consumable.
    float cameraDuration = 20.0f;

    // The screen's single subscriber slots: the seconds left, and the new cat.
    std::function<void(float)> OnTimerEvent;
    std::function<void(CatAgent*)> OnTargetChanged;

    // Opens a viewing of the cat, or switches an open one to it.
    void SetTarget(CatAgent* newTargetCat);
    // Ends the viewing.
    void StopCatCamera();

    CatAgent* CurrentTarget() const;
    bool IsStarted() const { return started; }
    float RemainingTime() const { return currentTime; }
    bool TimerActive() const { return timerActive; }
    void SetTimerActive(bool active) { timerActive = active; }
    // The state of the watched cat when it was chosen.
    CatState LastCatState() const { return lastCatState; }

private:
    static Engine::Routine Countdown(Engine::Handle<CatCamera> camera);
    void StartCountdown();

    Engine::Handle<CatAgent> targetCat;
    bool started = false;
    bool timerActive = false;
    float currentTime = 0.0f;
    CatState lastCatState = CatState::None;
    std::shared_ptr<Qor::Coroutine> cameraTimerInstance;
};

} // namespace Mewsly
