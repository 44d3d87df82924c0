/*
 * Checks key and button names in authored input conditions, reporting an error for each constant
 * name that the engine's key table or the input configuration does not have. Names that come from
 * a controller parameter are left alone, since their text is known only at run time. The checks
 * are attached per condition type during static initialization.
 */
#include "visualsm/conditions/input/input_conditions.h"
#include "visualsm/core/condition_checks.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"

#include <rttr/type.h>

#include <algorithm>
#include <string>
#include <vector>

// An unknown key or button name reads false and logs at every check, frame after frame; a
// name fixed in the controller can be refused before it ships.
namespace {

using namespace Qor::StateMachine;
using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;

// The text a reference reads whatever the controller's parameters hold, or none.
const std::string* ConstantText(const Parameters::StringParameter& reference)
{
    // An unbound reference counts as constant because it falls back to its own `value`. The
    // pointer refers into the reference, so it must not outlive the condition.
    return reference.IsConstant() || !reference.IsBound() ? &reference.value : nullptr;
}

// A template because the three key conditions each declare their own `keyName` with no common base
// that holds it.
template <class Condition>
void CheckKeyName(const Conditions::ConditionPlace& place, Conditions::SerializedCondition& condition,
                  std::vector<Report>& reports)
{
    const std::string* name = ConstantText(static_cast<Condition&>(condition).keyName);
    if (name && !Engine::Input::KeyFromName(*name))
        reports.push_back({place.file, place.field + ".keyName", MessageSeverity::Error,
                           "'" + *name + "' is not a key name; the condition would read false and log at every check"});
}

template <class Condition>
void CheckButtonName(const Conditions::ConditionPlace& place, Conditions::SerializedCondition& condition,
                     std::vector<Report>& reports)
{
    const std::string* name = ConstantText(static_cast<Condition&>(condition).buttonName);
    if (!name)
        return;
    // Button names are compared with the bindings as they stand when the check runs, so the input
    // configuration has to be loaded by then.
    const auto& buttons = Engine::VirtualInput::bindings().buttons;
    // `none_of` is true for an empty list, so with no buttons configured each constant name is an
    // error.
    if (std::none_of(buttons.begin(), buttons.end(), [&](const auto& button) { return button.name == *name; }))
        reports.push_back({place.file, place.field + ".buttonName", MessageSeverity::Error,
                           "'" + *name +
                               "' is not a button of the input configuration; the condition would read false"});
}

const bool linked = [] {
    namespace Ci = Conditions::Input;
    // The type and the template argument must match on each line: the check casts to `Condition`
    // without testing it.
    Conditions::SetConditionCheck(rttr::type::get<Ci::IsKeyDown>(), CheckKeyName<Ci::IsKeyDown>);
    Conditions::SetConditionCheck(rttr::type::get<Ci::IsKeyHeldDown>(), CheckKeyName<Ci::IsKeyHeldDown>);
    Conditions::SetConditionCheck(rttr::type::get<Ci::IsKeyUp>(), CheckKeyName<Ci::IsKeyUp>);
    Conditions::SetConditionCheck(rttr::type::get<Ci::IsButtonDown>(), CheckButtonName<Ci::IsButtonDown>);
    Conditions::SetConditionCheck(rttr::type::get<Ci::IsButtonHeldDown>(), CheckButtonName<Ci::IsButtonHeldDown>);
    Conditions::SetConditionCheck(rttr::type::get<Ci::IsButtonUp>(), CheckButtonName<Ci::IsButtonUp>);
    return true;
}();

} // namespace
