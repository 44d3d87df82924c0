/*
 * Turns the fingers InputHelper reports into swipes with start, update and end events. Each Update
 * first adds or moves a swipe per finger, then ends those whose finger is gone, then raises the
 * update event for the started ones that remain. IsNew separates the stages: end and update events
 * are raised only once it is false. The static methods reach the tracked list through Instance(),
 * which may create the manager.
 */
#include "device/input/swipe_manager.h"

#include "device/input/input_helper.h"
#include "device/platform/platform_utils.h"
#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

#include <algorithm>

namespace Qor::Input {

SwipeManager* SwipeManager::Instance()
{
    if (!instance && !IsApplicationShuttingDown() && Engine::Application::isPlaying()) {
        if (auto* found = Engine::Runtime::Current().FindObjectOfType<SwipeManager>()) {
            instance = found;
        } else {
            // Nothing is assigned here: Awake of the new component stores itself in instance,
            // which the return below reads.
            Engine::SceneObject* object = Engine::SceneObject::Create("_SwipeManager");
            object->SetHideFlags(Engine::HideInHierarchy | Engine::NotEditable);
            object->AddComponent<SwipeManager>();
        }
    }
    return instance.Get();
}

int SwipeManager::swipeCount()
{
    const SwipeManager* manager = Instance();
    return manager ? static_cast<int>(manager->m_swipes.size()) : 0;
}

Swipe* SwipeManager::GetSwipe(int fingerId)
{
    const SwipeManager* manager = Instance();
    return manager ? manager->Find(fingerId) : nullptr;
}

std::vector<Swipe*> SwipeManager::Swipes()
{
    std::vector<Swipe*> started;
    if (const SwipeManager* manager = Instance())
        for (const auto& swipe : manager->m_swipes)
            if (swipe->IsValid())
                started.push_back(swipe.get());
    return started;
}

void SwipeManager::Reset()
{
    if (SwipeManager* manager = Instance())
        manager->m_swipes.clear();
}

Swipe* SwipeManager::Find(int fingerId) const
{
    const auto found = std::find_if(m_swipes.begin(), m_swipes.end(),
                                    [fingerId](const Pooled<Swipe>& swipe) { return swipe->FingerId == fingerId; });
    return found == m_swipes.end() ? nullptr : found->get();
}

bool SwipeManager::Pause()
{
    if (isPaused)
        return false;
    isPaused = true;
    return true;
}

bool SwipeManager::Continue()
{
    if (!isPaused)
        return false;
    isPaused = false;
    return true;
}

void SwipeManager::Awake()
{
    CachedComponent::Awake();
    // A second manager removes its own object, so the first keeps its swipes and listeners.
    if (instance && instance.Get() != this) {
        Engine::Object::Destroy(sceneObject());
        return;
    }
    instance = this;
    Engine::SceneManager::DontDestroyOnLoad(sceneObject()->root());
}

void SwipeManager::Update()
{
    if (isPaused)
        return;
    // Begins as all tracked ids; fingers still present are struck out, and the rest have lifted.
    // With 0 and 1 tracked and fingers 1 and 2 reported, 0 is left to end and 2 is new.
    std::vector<int> ended;
    for (const auto& swipe : m_swipes)
        ended.push_back(swipe->FingerId);

    for (const int fingerId : InputHelper::FingerIds()) {
        if (fingerId == -1)
            continue;
        const Engine::Vector2 position = InputHelper::GetTouchLocation(fingerId);
        Swipe* swipe = Find(fingerId);
        if (!swipe) {
            Pooled<Swipe> fresh = ObjectPoolManager::CreateObject<Swipe>();
            fresh->IsNew = true;
            fresh->FirstUpdate(position);
            fresh->FingerId = fingerId;
            swipe = m_swipes.emplace_back(std::move(fresh)).get();
        }
        // Must come before Position is written, so that LastPosition gets the former one and
        // Velocity() is this frame's movement.
        swipe->Update();
        swipe->Position = position;
        std::erase(ended, fingerId);
        if (swipe->IsNew) {
            const float distance =
                Platform::PlatformUtils::IsTablet() ? minTabletSwipeDistance : minPhoneSwipeDistance;
            // Squares are compared to save a root, and the limit itself does not start a swipe: at
            // distance 3 a move of (3, 0) gives 9 > 9, false, and (3, 1) gives 10 > 9, true.
            if (swipe->SquaredDistanceFromStart() > distance * distance) {
                OnSwipeStart.Invoke(*swipe);
                swipe->IsNew = false;
            }
        }
    }

    for (const int fingerId : ended) {
        Swipe* swipe = Find(fingerId);
        if (!swipe)
            continue;
        // A finger that never passed the distance had no start event, so it goes without an end
        // event.
        if (!swipe->IsNew)
            OnSwipeEnd.Invoke(*swipe);
        // Looked up again: a handler may have changed the list.
        std::erase_if(m_swipes, [fingerId](const Pooled<Swipe>& s) { return s->FingerId == fingerId; });
    }

    // By index: a handler may change the list.
    for (std::size_t i = 0; i < m_swipes.size(); ++i)
        if (!m_swipes[i]->IsNew)
            OnSwipeUpdate.Invoke(*m_swipes[i]);
}

} // namespace Qor::Input
