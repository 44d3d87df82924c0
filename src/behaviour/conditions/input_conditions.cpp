/*
 * Forwards each test to the engine's input for the current frame and keeps no state, so a press or
 * release is seen only if Validate runs in that frame.
 */
#include "behaviour/conditions/input_conditions.h"

#include "behaviour/conditions/condition_inputs.h"

namespace StateMachine::Condition {

bool GetAnyKeyDown::Validate() { return Engine::Input::anyKeyDown(); }
// Button names and mouse button numbers are parameters read at each test; the key codes are plain
// fields.
bool GetButtonDown::Validate() { return Engine::Input::GetButtonDown(InputValue(buttonName)); }
bool GetButtonUp::Validate() { return Engine::Input::GetButtonUp(InputValue(buttonName)); }
bool GetKeyDown::Validate() { return Engine::Input::GetKeyDown(keyCode); }
bool GetKeyUp::Validate() { return Engine::Input::GetKeyUp(keyCode); }
bool GetMouseButtonDown::Validate() { return Engine::Input::GetMouseButtonDown(InputValue(button)); }
bool GetMouseButtonUp::Validate() { return Engine::Input::GetMouseButtonUp(InputValue(button)); }

} // namespace StateMachine::Condition
