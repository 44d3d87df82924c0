#pragma once

namespace Qor::StateMachine {

class StateMachineController;

// Gives every object of a controller read from its file that has no stored guid a
// name-based one, made of the file's asset name and the object's place in the file, so that
// a state's GuidHash is the same in every run and on every machine (saved records find
// states by it). Objects made in code keep the random guid of their enable hook.
class LoadedIdentities {
public:
    LoadedIdentities() = delete;

    static void Assign(StateMachineController& controller);
};

} // namespace Qor::StateMachine
