#include "visualsm/conditions/scene_object/contact_message.h"
#include "visualsm/conditions/subscription_check.h"

namespace Qor::StateMachine::Conditions::SceneObject {
namespace {

// Every contact message latches through a subscription made at its state's entry.
const bool linked = [] {
    SetConditionCheck(rttr::type::get<AbstractSceneObjectCondition>(), WarnWhereNoStateEnters());
    return true;
}();

} // namespace
} // namespace Qor::StateMachine::Conditions::SceneObject
