/*
 * Gives each object its shared life record and id, and sends destruction through the current
 * runtime, or straight to MarkDead when there is none.
 */
#include "engine/core/object.h"

#include "engine/core/runtime.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<int> nextInstanceId{-1};
}

Object::Object() : life_(std::make_shared<detail::ObjectLife>())
{
    life_->object = this;
    // fetch_sub answers the value before subtracting: the first object gets -1, the next -2.
    life_->instanceId = nextInstanceId.fetch_sub(1);
    if (auto* runtime = Runtime::TryCurrent())
        runtime->Register(this);
}

Object::~Object()
{
    if (life_->object)
        MarkDead();
}

std::string Object::ToString() const { return name_; }

void Object::MarkDead()
{
    if (!life_->object)
        return;
    destroyRequested_ = true;
    // Handles read null from here on, while the id stays readable for unregistering.
    life_->object = nullptr;
    if (auto* runtime = Runtime::TryCurrent())
        runtime->Unregister(this);
}

void Object::Destroy(Object* object, float delay)
{
    if (!Engine::IsAlive(object))
        return;
    if (auto* runtime = Runtime::TryCurrent())
        runtime->ScheduleDestroy(object, delay);
    else
        object->MarkDead();
}

void Object::DestroyImmediate(Object* object)
{
    if (!Engine::IsAlive(object))
        return;
    if (auto* runtime = Runtime::TryCurrent())
        runtime->DestroyImmediately(object);
    else
        object->MarkDead();
}

} // namespace Engine
