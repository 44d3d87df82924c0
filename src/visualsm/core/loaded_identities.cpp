/*
 * Gives the objects of a loaded controller that have no guid one derived from the controller's
 * name and the object's place in it. Assign covers the parameters, then Walk goes through the
 * graphs, nodes, transitions, actions and conditions. The same name and place give the same id in
 * each run, so identities hold without being stored; renaming the controller or reordering a list
 * changes the derived ones.
 */
#include "visualsm/core/loaded_identities.h"

#include "visualsm/core/serialized_state_machine.h"
#include "visualsm/core/state_machine_controller.h"
#include "engine/animation/name_hash.h"
#include "engine/core/name_based_guid.h"

#include <string>

namespace Qor::StateMachine {

namespace {
// The namespace of the ids of objects in controller files.
const Engine::Guid& ControllerFiles()
{
    // Part of each derived id: another value here would change them all.
    static const Engine::Guid space = *Engine::Guid::Parse("5b0c6f1e-2d4a-4e57-9a31-7c1d2e8f4b60");
    return space;
}

class Walk {
public:
    explicit Walk(const std::string& file) : file_(file) {}

    void Object(Graphs::AbstractGraphObject* object, const std::string& place) const
    {
        // An existing guid is kept, so a second Assign changes nothing.
        if (!object || !object->guid.empty())
            return;
        // The hashed text is the name, "#" and the place, such as
        // "name#rootGraph.nodes[2].actions[0]".
        object->guid = Engine::NameBasedGuid(ControllerFiles(), file_ + "#" + place).ToString();
        // Set together with the guid, since GuidHash returns the stored value without computing
        // it.
        object->guidHash = Engine::NameHash(object->guid);
    }

    void Transition(Graphs::SerializedTransition* transition, const std::string& place) const
    {
        Object(transition, place);
        if (auto* withConditions = dynamic_cast<SerializedTransition*>(transition))
            for (std::size_t i = 0; i < withConditions->conditions.size(); ++i)
                Object(withConditions->conditions[i].Get(), At(place + ".conditions", i));
    }

    template <class List>
    void Transitions(const List& list, const std::string& place) const
    {
        for (std::size_t i = 0; i < list.size(); ++i)
            Transition(list[i].Get(), At(place, i));
    }

    void Graph(Graphs::SerializedGraph* graph, const std::string& place) const
    {
        if (!graph)
            return;
        Object(graph, place);
        for (std::size_t i = 0; i < graph->nodes.size(); ++i) {
            Graphs::SerializedNode* node = graph->nodes[i].Get();
            // The index is the position in the list, with empty entries counted, so an empty one
            // does not shift the ids after it.
            const std::string at = At(place + ".nodes", i);
            Object(node, at);
            if (!node)
                continue;
            Transitions(node->transitions, at + ".transitions");
            if (auto* state = dynamic_cast<SerializedState*>(node))
                for (std::size_t j = 0; j < state->actions.size(); ++j)
                    Object(state->actions[j].Get(), At(at + ".actions", j));
        }
        Transitions(graph->graphTransitions, place + ".graphTransitions");
        if (auto* machine = dynamic_cast<SerializedStateMachine*>(graph)) {
            Transitions(machine->entryTransitions, place + ".entryTransitions");
            Transitions(machine->anyStateTransitions, place + ".anyStateTransitions");
        }
        // The growing path keeps objects at the same index in different child graphs apart.
        for (std::size_t i = 0; i < graph->childGraphs.size(); ++i)
            Graph(graph->childGraphs[i].Get(), At(place + ".childGraphs", i));
    }

private:
    static std::string At(const std::string& place, std::size_t index)
    {
        return place + "[" + std::to_string(index) + "]";
    }

    const std::string& file_;
};
} // namespace

void LoadedIdentities::Assign(StateMachineController& controller)
{
    // Walk keeps a reference to the name, which must stay unchanged until the walk ends.
    const Walk walk(controller.name());
    for (std::size_t i = 0; i < controller.parameterList.size(); ++i)
        walk.Object(controller.parameterList[i].Get(), "parameterList[" + std::to_string(i) + "]");
    walk.Graph(controller.Graph(), "rootGraph");
}

} // namespace Qor::StateMachine
