#pragma once

#include "controller_builder.h"
#include "recording_objects.h"

#include "visualsm/core/state_machine_runtime.h"
#include "engine/core/application.h"
#include "support/engine_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace VisualSmTests {

// A fresh engine runtime in play mode, a builder for one controller and an empty journal.
class MachineTest : public TestSupport::EngineTest {
protected:
    MachineTest() { Journal().clear(); }

    // A runtime over the builder's controller, made in play mode as the game makes it.
    std::shared_ptr<Qor::StateMachine::StateMachineRuntime> Run()
    {
        return std::make_shared<Qor::StateMachine::StateMachineRuntime>(build.Controller());
    }
    template <class T>
    T* Copy(const Qor::StateMachine::StateMachineRuntime& machine, const T* original)
    {
        return CopyOf(*machine.Controller(), original);
    }
    static std::vector<std::string> TakeJournal()
    {
        std::vector<std::string> taken;
        taken.swap(Journal());
        return taken;
    }

    Engine::ScopedPlayMode playing_{true};
    ControllerBuilder build;
};

} // namespace VisualSmTests
