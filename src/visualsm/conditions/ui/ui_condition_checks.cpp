/*
 * Hooks two checks into the condition verifier during static initialisation: one tests the class
 * name a dialog condition carries, the other the place of a click condition. RunConditionChecks
 * later calls them for conditions of a matching type, and each appends a report only when its test
 * fails.
 */
#include "visualsm/conditions/ui/is_pointer_clicked.h"
#include "visualsm/conditions/ui/ui_conditions.h"
#include "visualsm/core/condition_checks.h"
#include "ui/framework/window/imodal_dialog.h"

#include <rttr/type.h>

#include <string>
#include <vector>

namespace {

using namespace Qor::StateMachine;
using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;

// A name that finds no dialog class leaves the condition without a dialog, and then it
// always holds.
void CheckDialogType(const Conditions::ConditionPlace& place, Conditions::SerializedCondition& condition,
                     std::vector<Report>& reports)
{
    // The downcast holds because this check is set for AbstractDialogCondition and runs only for
    // types derived from it, such as IsDialogActive.
    const std::string& name = static_cast<Conditions::UI::AbstractDialogCondition&>(condition).fullTypeName;
    const rttr::type type = rttr::type::get_by_name(name);
    // Stricter than OnStateEntered, which tests only that the name is registered: a known class
    // that is no modal dialog is reported too.
    if (!type.is_valid() || !type.is_derived_from(rttr::type::get<Qor::UI::Window::IModalDialog>()))
        reports.push_back({place.file, place.field + ".fullTypeName", MessageSeverity::Error,
                           "'" + name +
                               "' names no registered class implementing Qor.UI.Window.IModalDialog; the condition "
                               "would always hold"});
}

// Only a state's own transitions hear the entry that subscribes the click handler.
void CheckClickPlace(const Conditions::ConditionPlace& place, Conditions::SerializedCondition&,
                     std::vector<Report>& reports)
{
    if (!place.hearsStateHooks)
        reports.push_back({place.file, place.field, MessageSeverity::Warning,
                           "on an any-state, entry or graph transition, which never subscribes the click handler, "
                           "so it never holds"});
}

// The value is always true; what counts is that its initialiser makes the two calls.
const bool linked = [] {
    Conditions::SetConditionCheck(rttr::type::get<Conditions::UI::AbstractDialogCondition>(), CheckDialogType);
    Conditions::SetConditionCheck(rttr::type::get<Conditions::UI::IsPointerClicked>(), CheckClickPlace);
    return true;
}();

} // namespace
