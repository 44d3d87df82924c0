#pragma once

#include "visualsm/core/graph_transition.h"
#include "engine/animation/name_hash.h"

#include <cstdint>
#include <string_view>

namespace Qor::Graphs {

class GraphUtilities {
public:
    GraphUtilities() = delete;

    // The first transition in list order that is not muted, holds and leads somewhere is
    // told it was taken; its next node is the result. None when no transition qualifies.
    // The count is taken at the start; entries that are gone are passed over.
    template <class List>
    static SerializedNode* ValidateTransitions(const List& transitions)
    {
        const std::size_t count = transitions.size();
        for (std::size_t i = 0; i < count && i < transitions.size(); ++i) {
            SerializedTransition* transition = Pointer(transitions[i]);
            if (!Engine::IsAlive(transition) || transition->mute || !transition->Validate())
                continue;
            if (SerializedNode* next = transition->GetNextNode()) {
                transition->OnTransitioned();
                return next;
            }
        }
        return nullptr;
    }

    static std::int32_t StringToHash(std::string_view uniqueName) { return Engine::NameHash(uniqueName); }

private:
    template <class T>
    static SerializedTransition* Pointer(T* transition)
    {
        return transition;
    }
    template <class T>
    static SerializedTransition* Pointer(const Engine::Handle<T>& transition)
    {
        return transition.Get();
    }
};

} // namespace Qor::Graphs
