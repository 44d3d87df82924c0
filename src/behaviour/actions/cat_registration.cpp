/*
 * Makes the walking-agent, cat, sound, bowl and cat-action-parameter actions known to reflection,
 * each class and field under a string name. Base classes are registered too, so a field such as
 * `catAgent` is entered once, on the class that declares it, and the derived actions reach it
 * through their RTTR_ENABLE chain. That chain names CatAgentAction as the base of
 * StandardCatAgentAction and passes over the StandardOf template, so `everyFrame` is entered on
 * each Standard class itself. Handles found at entry are entered as NonSerialized, while the
 * weight table `propabilities` is not entered at all.
 */
#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/cat_agent_actions.h"
#include "behaviour/actions/hotel_actions.h"
#include "behaviour/actions/world_agent_actions.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using namespace StateMachine::Action;

// Registers an action whose only field of its own is `storeObject`; the five cat getters that hand
// out an object use it. T must declare the member itself: `&T::storeObject` then points to a
// member of T and needs no MemberOf, unlike the inherited `everyFrame`. Nothing is returned to
// chain on, so a getter that gains a second field needs its own Class<T> entry in the block below.
// CatAgentGetClosestCat still has `everyFrame` as well, through its registered base
// StandardCatAgentAction; the other four stand on OnceCatAgentAction, which has no such field.
template <class T>
void StoreObject(std::string_view name)
{
    // The string is the name reflection knows and is independent of the C++ member: renaming the
    // member breaks the build here until the pointer is changed, but a changed string compiles
    // without complaint and the field is then known by another name. The same holds for each
    // `name` passed in, so check both spellings when adding a getter. The field's type is taken
    // from the member pointer, here a handle to an ObjectParameter.
    Class<T>(name).Field("storeObject", &T::storeObject);
}

} // namespace

// The agents, cats and transforms found at entry, and the weight table, are state of the
// copy, not authored.
RTTR_REGISTRATION
{
    // The walking agents.
    Class<WorldAgentAction>("StateMachine.Action.WorldAgentAction")
        .Field("worldAgent", &WorldAgentAction::worldAgent, NonSerialized);
    Class<StandardWorldAgentAction>("StateMachine.Action.StandardWorldAgentAction")
        .Field("everyFrame", MemberOf<StandardWorldAgentAction>(&StandardWorldAgentAction::everyFrame));
    Class<OnceWorldAgentAction>("StateMachine.Action.OnceWorldAgentAction");
    Class<OnceUnfinishedWorldAgentAction>("StateMachine.Action.OnceUnfinishedWorldAgentAction");

    Class<WorldAgentFlee>("StateMachine.Action.WorldAgentFlee")
        .Field("target", &WorldAgentFlee::target)
        .Field("fleeDistance", &WorldAgentFlee::fleeDistance)
        .Field("targetPosition", &WorldAgentFlee::targetPosition)
        .Field("cachedTarget", &WorldAgentFlee::cachedTarget, NonSerialized);
    Class<WorldAgentMoveToPoint>("StateMachine.Action.WorldAgentMoveToPoint")
        .Field("destination", &WorldAgentMoveToPoint::destination)
        .Field("target", &WorldAgentMoveToPoint::target);
    Class<WorldAgentSetDestination>("StateMachine.Action.WorldAgentSetDestination")
        .Field("destination", &WorldAgentSetDestination::destination);
    Class<WorldAgentStop>("StateMachine.Action.WorldAgentStop").Field("smooth", &WorldAgentStop::smooth);

    // The cats.
    Class<CatAgentAction>("StateMachine.Action.CatAgentAction")
        .Field("catAgent", &CatAgentAction::catAgent, NonSerialized);
    Class<StandardCatAgentAction>("StateMachine.Action.StandardCatAgentAction")
        .Field("everyFrame", MemberOf<StandardCatAgentAction>(&StandardCatAgentAction::everyFrame));
    Class<OnceCatAgentAction>("StateMachine.Action.OnceCatAgentAction");
    Class<OnceUnfinishedCatAgentAction>("StateMachine.Action.OnceUnfinishedCatAgentAction");

    Class<CatAgentEnableAction>("StateMachine.Action.CatAgentEnableAction")
        .Field("action", &CatAgentEnableAction::action)
        .Field("enable", &CatAgentEnableAction::enable);
    Class<CatAgentEnterCatBox>("StateMachine.Action.CatAgentEnterCatBox");
    Class<CatAgentGetAction>("StateMachine.Action.CatAgentGetAction")
        .Field("storeAction", &CatAgentGetAction::storeAction);
    StoreObject<CatAgentGetCatBasket>("StateMachine.Action.CatAgentGetCatBasket");
    StoreObject<CatAgentGetCatBox>("StateMachine.Action.CatAgentGetCatBox");
    StoreObject<CatAgentGetClosestCat>("StateMachine.Action.CatAgentGetClosestCat");
    StoreObject<CatAgentGetDrinkingBowl>("StateMachine.Action.CatAgentGetDrinkingBowl");
    StoreObject<CatAgentGetFeedingBowl>("StateMachine.Action.CatAgentGetFeedingBowl");
    using RandomAction = CatAgentGetRandomAction;
    Class<RandomAction>("StateMachine.Action.CatAgentGetRandomAction")
        .Field("nonePropability", &RandomAction::nonePropability)
        .Field("sitPropability", &RandomAction::sitPropability)
        .Field("stretchYawnPropability", &RandomAction::stretchYawnPropability)
        .Field("layBackPropability", &RandomAction::layBackPropability)
        .Field("layBellyPropability", &RandomAction::layBellyPropability)
        .Field("laySidePropability", &RandomAction::laySidePropability)
        .Field("shakeLegsPropability", &RandomAction::shakeLegsPropability)
        .Field("shakeBodyPropability", &RandomAction::shakeBodyPropability)
        .Field("scareJump1Propability", &RandomAction::scareJump1Propability)
        .Field("scareJump2Propability", &RandomAction::scareJump2Propability)
        .Field("groomingLeftPropability", &RandomAction::groomingLeftPropability)
        .Field("groomingRightPropability", &RandomAction::groomingRightPropability)
        .Field("groomingPrivatePropability", &RandomAction::groomingPrivatePropability)
        .Field("groomingExtraPropability", &RandomAction::groomingExtraPropability)
        .Field("storeAction", &RandomAction::storeAction);
    Class<CatAgentGetState>("StateMachine.Action.CatAgentGetState").Field("storeState", &CatAgentGetState::storeState);
    Class<CatAgentGetValues>("StateMachine.Action.CatAgentGetValues")
        .Field("storeFun", &CatAgentGetValues::storeFun)
        .Field("storeOverallCondition", &CatAgentGetValues::storeOverallCondition)
        .Field("storeWellBeing", &CatAgentGetValues::storeWellBeing)
        .Field("storeEnergy", &CatAgentGetValues::storeEnergy)
        .Field("storeHealth", &CatAgentGetValues::storeHealth)
        .Field("storeHygiene", &CatAgentGetValues::storeHygiene);
    Class<CatAgentSetClosestCat>("StateMachine.Action.CatAgentSetClosestCat")
        .Field("closestCat", &CatAgentSetClosestCat::closestCat);
    Class<CatAgentSetState>("StateMachine.Action.CatAgentSetState")
        .Field("value", &CatAgentSetState::value)
        .Field("behaviour", &CatAgentSetState::behaviour, NonSerialized);

    // Sound, bowls and the cat-action parameters.
    Class<PlayAudioObject>("StateMachine.Action.PlayAudioObject")
        .Field("audioObject", &PlayAudioObject::audioObject)
        .Field("parent", &PlayAudioObject::parent);
    Class<SetCatActionParameter>("StateMachine.Action.SetCatActionParameter")
        .Field("parameter", &SetCatActionParameter::parameter)
        .Field("value", &SetCatActionParameter::value);
    Class<BowlShowUseEffect>("StateMachine.Action.BowlShowUseEffect")
        .Field("play", &BowlShowUseEffect::play)
        .Field("target", &BowlShowUseEffect::target);
}
