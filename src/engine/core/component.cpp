/*
 * Gives a component its shortcuts to the scene object that owns it and to the current Runtime.
 * Name, tag, transform and messages go to owner_; without one, reads give empty results and writes
 * or messages are dropped. Routines and delayed invokes are kept by the Runtime under this
 * component's address. Stopping and asking work without a runtime, through TryCurrent, whereas
 * starting something goes through Runtime::Current.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {
// The accessors return references, so the fallback has to outlive the call.
const std::string kEmpty;
}

Component::Component() = default;

Component::~Component()
{
    // Normally stopped by the destroy; a component freed some other way takes its routines along.
    if (routines_)
        if (auto* runtime = Runtime::TryCurrent())
            runtime->StopRoutines(this);
}

// Only reached for a type that does not override the hook (the base versions are private).
void Component::Update()
{
    // Each of the four base hooks reports its own FrameHook value, so a type can lack one and
    // still implement the others.
    if (auto* runtime = Runtime::TryCurrent())
        runtime->componentHooks().NoteAbsent(this, FrameHook::Update);
}

void Component::FixedUpdate()
{
    if (auto* runtime = Runtime::TryCurrent())
        runtime->componentHooks().NoteAbsent(this, FrameHook::FixedUpdate);
}

void Component::LateUpdate()
{
    if (auto* runtime = Runtime::TryCurrent())
        runtime->componentHooks().NoteAbsent(this, FrameHook::LateUpdate);
}

void Component::OnImmediateGui()
{
    if (auto* runtime = Runtime::TryCurrent())
        runtime->componentHooks().NoteAbsent(this, FrameHook::ImmediateGui);
}

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const { return owner_ ? owner_->name() : kEmpty; }
void Component::SetName(std::string name)
{
    // Renames the owner, so the change shows through every component on the same scene object.
    if (owner_)
        owner_->SetName(std::move(name));
}
const std::string& Component::tag() const { return owner_ ? owner_->tag() : kEmpty; }
// Without an owner no tag matches, whatever text is asked for.
bool Component::CompareTag(const std::string& t) const { return owner_ && owner_->CompareTag(t); }

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled || !CanBeDisabled())
        return;
    // Stored before the runtime is told, so that its evaluation sees the new value. Before the
    // component has awoken only the flag changes.
    enabled_ = enabled;
    if (owner_ && awoken_ && IsAlive())
        Runtime::Current().OnComponentEnabled(this); // re-evaluates the enable state
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    // The owner is tested before its active state is read. The enabled flag is not part of the
    // test, so a disabled component on an active object can start routines. A refusal returns a
    // default handle.
    if (!IsAlive() || IsDestroyRequested() || !owner_ || !owner_->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the scene object '" + name() + "' is inactive!", this);
        return {};
    }
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine)
{
    // The handle alone selects the routine; this component is not passed along.
    if (auto* runtime = Runtime::TryCurrent())
        runtime->StopRoutine(routine);
}

void Component::StopAllCoroutines()
{
    if (auto* runtime = Runtime::TryCurrent())
        runtime->StopRoutines(this);
}

// Shares the path of repeating calls, passing -1 as the rate, so the liveness check applies here
// as well.
void Component::Invoke(const std::string& method, float delay) { InvokeRepeating(method, delay, -1.0f); }

void Component::InvokeRepeating(const std::string& method, float delay, float repeatRate)
{
    if (!IsAlive())
        return;
    Runtime::Current().AddInvoke(this, method, delay, repeatRate);
}

void Component::CancelInvoke()
{
    // A null method name stands for all of this component's invokes; the overload below passes the
    // address of one name. IsInvoking follows the same convention.
    if (auto* runtime = Runtime::TryCurrent())
        runtime->CancelInvokes(this, nullptr);
}

void Component::CancelInvoke(const std::string& method)
{
    if (auto* runtime = Runtime::TryCurrent())
        runtime->CancelInvokes(this, &method);
}

bool Component::IsInvoking() const
{
    auto* runtime = Runtime::TryCurrent();
    // With no runtime there can be no pending invokes, so the answer is false.
    return runtime && runtime->HasInvokes(this, nullptr);
}

bool Component::IsInvoking(const std::string& method) const
{
    auto* runtime = Runtime::TryCurrent();
    return runtime && runtime->HasInvokes(this, &method);
}

void Component::SendMessage(const std::string& method, rttr::variant argument, SendMessageOptions options) const
{
    if (owner_)
        owner_->SendMessage(method, std::move(argument), options);
}

void Component::BroadcastMessage(const std::string& method, rttr::variant argument,
                                 SendMessageOptions options) const
{
    if (owner_)
        owner_->BroadcastMessage(method, std::move(argument), options);
}

} // namespace Engine
