/*
 * Finds the active module by its exact type and passes the multi-touch switch to the engine;
 * changing the switch takes effect at the next enable.
 */
#include "device/input/advanced_input_module.h"

#include "engine/input/input.h"

#include <typeinfo>

namespace Qor::Input {

AdvancedInputModule* AdvancedInputModule::Current()
{
    Engine::EventSystem* system = Engine::EventSystem::current();
    Engine::BaseInputModule* module = system ? system->currentInputModule() : nullptr;
    // The null test must come first, since typeid of a dereferenced null pointer throws.
    if (!module || typeid(*module) != typeid(AdvancedInputModule))
        return nullptr;
    return static_cast<AdvancedInputModule*>(module);
}

void AdvancedInputModule::OnEnable()
{
    Engine::StandaloneInputModule::OnEnable();
    Engine::Input::SetMultiTouchEnabled(multiTouchEnabled);
}

} // namespace Qor::Input
