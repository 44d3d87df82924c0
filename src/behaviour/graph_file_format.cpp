#include "behaviour/state.h"
#include "behaviour/state_machine.h"
#include "engine/core/asset_file_reader.h"

#include <nlohmann/json.hpp>

namespace {

// A graph file names the states its transitions lead to by id, {"state": "sleep"}: the first
// state of the file's machine with that id, found once the whole file is read, so that a
// transition may lead to a state written after it.
Engine::Object* StateOfFile(Engine::Object& root, const nlohmann::json& value)
{
    auto* machine = dynamic_cast<StateMachine::StateMachine*>(&root);
    const nlohmann::json& id = value.begin().value();
    if (!machine || !id.is_string())
        return nullptr;
    for (const auto& state : machine->states)
        if (state && state->id == id.get_ref<const std::string&>())
            return state.Get();
    return nullptr;
}

const bool registered = [] {
    Engine::AssetFileReader::SetReferenceForm("state", StateOfFile);
    return true;
}();

} // namespace
