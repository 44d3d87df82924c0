/*
 * Keeps the enable state of components and the lists the frame loop walks. Refresh switches a
 * component on, lists it under the hooks its type may override and queues its Start; FlushStarts
 * marks it started, and Run passes over it until then. Leaving a list only blanks the slot, so
 * positions hold still during a pass; Compact closes the gaps and must not run inside one.
 */
#include "engine/core/component_hooks.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

#include <typeinfo>

namespace Engine {
namespace {
// Start flushes repeat for components enabled during them, this many times at most.
constexpr int kRepeatBound = 16;
} // namespace

void ComponentHooks::Refresh(Component* c)
{
    SceneObject* owner = c->sceneObject();
    const bool desired = c->enabled_ && c->awoken_ && owner && owner->activeInHierarchy() && c->IsAlive();
    if (desired == c->enableState_)
        return;
    if (!desired) {
        Disable(c);
        return;
    }
    // The state is set before OnEnable runs, so a Refresh made from inside the hook sees no change
    // and returns. Disable does the same with OnDisable.
    c->enableState_ = true;
    if (!c->listed_)
        List(c);
    // Switching off and on again before the first Start queues the component twice; FlushStarts
    // skips the second entry because started_ is set by then.
    if (!c->started_)
        pendingStarts_.emplace_back(c);
    RunLogged([&] { c->OnEnable(); }, c);
}

void ComponentHooks::Disable(Component* c)
{
    if (!c->enableState_)
        return;
    c->enableState_ = false;
    RunLogged([&] { c->OnDisable(); }, c);
}

void ComponentHooks::List(Component* c)
{
    c->listed_ = true;
    // A new type begins with no absent bits and joins all four lists. With absent at binary 0101,
    // only slots 1 and 3 (Update and ImmediateGui) are given out.
    const auto [it, inserted] = absent_.try_emplace(std::type_index(typeid(*c)), std::uint8_t{0});
    const std::uint8_t absent = it->second;
    for (int h = 0; h < kHooks; ++h) {
        if (absent & (1u << h))
            continue;
        c->hookSlots_[h] = static_cast<std::uint32_t>(lists_[h].size());
        lists_[h].push_back(c);
    }
}

void ComponentHooks::Unlist(Component* c, int h)
{
    const std::uint32_t slot = c->hookSlots_[h];
    if (slot == Component::kNoSlot)
        return;
    if (slot < lists_[h].size() && lists_[h][slot] == c) {
        lists_[h][slot] = nullptr;
        dirty_[h] = true;
    }
    c->hookSlots_[h] = Component::kNoSlot;
}

void ComponentHooks::Forget(Component* c)
{
    for (int h = 0; h < kHooks; ++h)
        Unlist(c, h);
}

void ComponentHooks::NoteAbsent(Component* c, FrameHook hook)
{
    const int h = static_cast<int>(hook);
    absent_[std::type_index(typeid(*c))] |= static_cast<std::uint8_t>(1u << h);
    // Only this instance leaves now. Others of its type already listed leave when their own base
    // hook runs, and later ones are not listed for it.
    Unlist(c, h);
}

void ComponentHooks::FlushStarts()
{
    for (int pass = 0; pass < kRepeatBound && !pendingStarts_.empty(); ++pass) {
        // Taking the queue out lets a Start enable further components: they land in the emptied
        // queue and are handled by the next pass, or by the next flush once the bound is reached.
        auto list = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& h : list) {
            Component* c = h.Get();
            if (!c || c->started_ || !c->enableState_ || c->IsDestroyRequested())
                continue;
            c->started_ = true;
            RunLogged([&] { c->Start(); }, c);
        }
    }
}

void ComponentHooks::Run(FrameHook hook)
{
    const int h = static_cast<int>(hook);
    auto& list = lists_[h];
    // Index loop over the count at the start: components listed during the pass wait a frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->enableState_ || c->IsDestroyRequested())
            continue;
        switch (hook) {
        case FrameHook::FixedUpdate: RunLogged([c] { c->FixedUpdate(); }, c); break;
        case FrameHook::Update: RunLogged([c] { c->Update(); }, c); break;
        case FrameHook::LateUpdate: RunLogged([c] { c->LateUpdate(); }, c); break;
        case FrameHook::ImmediateGui: RunLogged([c] { c->OnImmediateGui(); }, c); break;
        }
    }
}

void ComponentHooks::Compact()
{
    for (int h = 0; h < kHooks; ++h) {
        if (!dirty_[h])
            continue;
        dirty_[h] = false;
        auto& list = lists_[h];
        std::size_t out = 0;
        for (Component* c : list) {
            if (!c)
                continue;
            // Survivors move down in order and their slots follow: in [A, empty, C], C goes from
            // slot 2 to slot 1.
            c->hookSlots_[h] = static_cast<std::uint32_t>(out);
            list[out++] = c;
        }
        list.resize(out);
    }
}

void ComponentHooks::Clear()
{
    for (auto& list : lists_)
        for (Component* c : list)
            if (c)
                for (auto& slot : c->hookSlots_)
                    slot = Component::kNoSlot;
    for (int h = 0; h < kHooks; ++h) {
        lists_[h].clear();
        dirty_[h] = false;
    }
    pendingStarts_.clear();
}

} // namespace Engine
