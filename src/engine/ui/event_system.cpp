#include "engine/ui/event_system.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"

#include <vector>

namespace Engine {
namespace {

struct EventSystemList {
    std::vector<Handle<EventSystem>> enabled; // in the order they were enabled
};

std::vector<Handle<EventSystem>>& Enabled() { return Runtime::Current().Service<EventSystemList>().enabled; }

} // namespace

PointerEventData* PointerInputModule::GetLastPointerEventData(int id)
{
    const auto found = pointerData_.find(id);
    return found == pointerData_.end() ? nullptr : &found->second;
}

PointerEventData& PointerInputModule::RecordPointer(int id, const Vector2& position)
{
    const auto [it, added] = pointerData_.try_emplace(id);
    PointerEventData& data = it->second;
    data.pointerId = id;
    data.delta = added ? Vector2::zero : position - data.position;
    data.position = position;
    return data;
}

void StandaloneInputModule::Process()
{
    if (Input::touchCount() > 0) {
        for (const Touch& touch : Input::touches())
            RecordPointer(touch.fingerId, touch.position);
        return;
    }
    RecordPointer(PointerEventData::kMouseLeftId, static_cast<Vector2>(Input::mousePosition()));
}

EventSystem* EventSystem::current()
{
    for (auto& system : Enabled())
        if (system)
            return system.Get();
    return nullptr;
}

BaseInputModule* EventSystem::currentInputModule() const
{
    for (auto* module : sceneObject()->GetComponents<BaseInputModule>())
        if (module->isActiveAndEnabled())
            return module;
    return nullptr;
}

void EventSystem::OnEnable() { Enabled().emplace_back(this); }

void EventSystem::OnDisable()
{
    std::erase_if(Enabled(), [this](const Handle<EventSystem>& system) { return !system || system.Get() == this; });
}

void EventSystem::Update()
{
    if (current() != this)
        return;
    if (BaseInputModule* module = currentInputModule())
        module->Process();
}

} // namespace Engine
