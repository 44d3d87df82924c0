#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;

enum class FrameHook : std::uint8_t { FixedUpdate = 0, Update = 1, LateUpdate = 2, ImmediateGui = 3 };

// The components' side of the frame loop: enable state, the start queue, and one list per
// per-frame hook holding only the components whose type overrides that hook, in first-enabled
// order. Lists keep a destroyed component's slot empty and are compacted at the end of a
// frame in which something left them.
class ComponentHooks {
public:
    // Re-evaluates the component's enable state (enabled, woken, active, alive) and runs
    // OnEnable or OnDisable on a change.
    void Refresh(Component* component);
    void Disable(Component* component);
    // Start for every component enabled since the last flush (repeated, bounded, for
    // components enabled by a Start).
    void FlushStarts();
    void Run(FrameHook hook);
    // Takes a component out of every list; it is being destroyed.
    void Forget(Component* component);
    // Called by the base version of a per-frame hook: the component's type lacks it.
    void NoteAbsent(Component* component, FrameHook hook);
    void Compact();
    void Clear();

private:
    static constexpr int kHooks = 4;
    void List(Component* component);
    void Unlist(Component* component, int hook);

    std::vector<Component*> lists_[kHooks];
    bool dirty_[kHooks] = {false, false, false, false};
    std::vector<Handle<Component>> pendingStarts_;
    // Per type, the hooks known to be absent (bit per FrameHook).
    std::unordered_map<std::type_index, std::uint8_t> absent_;
};

} // namespace Engine
