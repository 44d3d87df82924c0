/*
 * Answers each input condition by asking the engine for the fact in the current frame and
 * comparing it with the authored flag. Nothing is kept between checks, and names and indices are
 * resolved anew each time.
 */
#include "visualsm/conditions/input/input_conditions.h"

#include "engine/input/input.h"

namespace Qor::StateMachine::Conditions::Input {

using EngineInput = ::Engine::Input;

bool IsAnyKeyDown::Validate() { return EngineInput::anyKeyDown() == anyKeyDown; }
bool IsAnyKeyHeldDown::Validate() { return EngineInput::anyKey() == anyKey; }

// The comparison also serves the negative case: with `isDown` false, a button that did not go down
// gives false == false and the condition holds. An unknown name reads false too, so it holds under
// that flag as well.
bool IsButtonDown::Validate() { return EngineInput::GetButtonDown(buttonName.Value()) == isDown; }
bool IsButtonHeldDown::Validate() { return EngineInput::GetButton(buttonName.Value()) == isDown; }
bool IsButtonUp::Validate() { return EngineInput::GetButtonUp(buttonName.Value()) == isUp; }

bool IsKeyDown::Validate() { return EngineInput::GetKeyDown(keyName.Value()) == isDown; }
bool IsKeyHeldDown::Validate() { return EngineInput::GetKey(keyName.Value()) == isDown; }
bool IsKeyUp::Validate() { return EngineInput::GetKeyUp(keyName.Value()) == isUp; }

bool IsMouseButtonDown::Validate() { return EngineInput::GetMouseButtonDown(button.Value()) == isDown; }
bool IsMouseButtonHeldDown::Validate() { return EngineInput::GetMouseButton(index.Value()) == isDown; }
bool IsMouseButtonUp::Validate() { return EngineInput::GetMouseButtonUp(index.Value()) == isUp; }

} // namespace Qor::StateMachine::Conditions::Input
