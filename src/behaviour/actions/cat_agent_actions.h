#pragma once

#include "behaviour/actions/cat_action_pick.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/actions/scene_object_action.h"
#include "behaviour/actions/world_agent_actions.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/cat_action_type_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_state.h"

#include <vector>

// Actions that read and steer a cat of the hotel: its needs, its action and state, its box
// with the bowls and basket, and the cat next to it.
namespace StateMachine::Action {

// An action on the cat whose walking agent its entry found. A walking agent that is no cat
// (an owner) gives no cat: the action then does nothing, and finishes as it would.
class CatAgentAction : public WorldAgentAction {
    RTTR_ENABLE(WorldAgentAction)
public:
    Engine::Handle<Mewsly::CatAgent> catAgent; // found at the last entry

    void OnEnter() override;

protected:
    // The cat found at entry; null for another agent, before the entry and once it is gone.
    Mewsly::CatAgent* Cat() const { return catAgent.Get(); }
};

class StandardCatAgentAction : public StandardOf<CatAgentAction> {
    RTTR_ENABLE(CatAgentAction)
};
class OnceCatAgentAction : public OnceOf<CatAgentAction> {
    RTTR_ENABLE(CatAgentAction)
};
class OnceUnfinishedCatAgentAction : public OnceUnfinishedOf<CatAgentAction> {
    RTTR_ENABLE(CatAgentAction)
};

// Switches `action` on or off on the cat; a refusal (the cat is eating or drinking) is not
// reported.
class CatAgentEnableAction final : public OnceCatAgentAction {
    RTTR_ENABLE(OnceCatAgentAction)
public:
    Engine::Handle<CatActionTypeParameter> action;
    Engine::Handle<BoolParameter> enable;

protected:
    void DoWork() override;
};

// Sends the cat into its box, walking.
class CatAgentEnterCatBox final : public OnceCatAgentAction {
    RTTR_ENABLE(OnceCatAgentAction)

protected:
    void DoWork() override;
};

class CatAgentGetAction final : public StandardCatAgentAction {
    RTTR_ENABLE(StandardCatAgentAction)
public:
    Engine::Handle<CatActionTypeParameter> storeAction;

protected:
    void DoWork() override;
};

// The transform where the cat enters its box's basket; nothing is stored without one.
class CatAgentGetCatBasket final : public OnceCatAgentAction {
    RTTR_ENABLE(OnceCatAgentAction)
public:
    Engine::Handle<ObjectParameter> storeObject;

protected:
    void DoWork() override;
};

// The scene object of the cat's box; nothing is stored without one.
class CatAgentGetCatBox final : public OnceCatAgentAction {
    RTTR_ENABLE(OnceCatAgentAction)
public:
    Engine::Handle<ObjectParameter> storeObject;

protected:
    void DoWork() override;
};

// The cat next to this one as its graph noted it, or nothing.
class CatAgentGetClosestCat final : public StandardCatAgentAction {
    RTTR_ENABLE(StandardCatAgentAction)
public:
    Engine::Handle<ObjectParameter> storeObject;

protected:
    void DoWork() override;
};

// The scene object of the drinking bowl of the cat's box; nothing is stored without one.
class CatAgentGetDrinkingBowl final : public OnceCatAgentAction {
    RTTR_ENABLE(OnceCatAgentAction)
public:
    Engine::Handle<ObjectParameter> storeObject;

protected:
    void DoWork() override;
};

// The scene object of the feeding bowl of the cat's box; nothing is stored without one.
class CatAgentGetFeedingBowl final : public OnceCatAgentAction {
    RTTR_ENABLE(OnceCatAgentAction)
public:
    Engine::Handle<ObjectParameter> storeObject;

protected:
    void DoWork() override;
};

// Picks an idle action by weight with a draw from the shared random source (PickCatAction),
// from a table whose weights are read once at entry: None, Sit, StretchYawn, ShakeLegs,
// ShakeBody, the three lying actions, the two scare jumps and the four groomings, in that
// order. Sleep, Eat and Drink are never picked. A draw that falls on no entry stores
// nothing. With `everyFrame` each update picks again from the same table.
class CatAgentGetRandomAction final : public StandardCatAgentAction {
    RTTR_ENABLE(StandardCatAgentAction)
public:
    Engine::Handle<FloatParameter> nonePropability;
    Engine::Handle<FloatParameter> sitPropability;
    Engine::Handle<FloatParameter> stretchYawnPropability;
    Engine::Handle<FloatParameter> layBackPropability;
    Engine::Handle<FloatParameter> layBellyPropability;
    Engine::Handle<FloatParameter> laySidePropability;
    Engine::Handle<FloatParameter> shakeLegsPropability;
    Engine::Handle<FloatParameter> shakeBodyPropability;
    Engine::Handle<FloatParameter> scareJump1Propability;
    Engine::Handle<FloatParameter> scareJump2Propability;
    Engine::Handle<FloatParameter> groomingLeftPropability;
    Engine::Handle<FloatParameter> groomingRightPropability;
    Engine::Handle<FloatParameter> groomingPrivatePropability;
    Engine::Handle<FloatParameter> groomingExtraPropability;
    Engine::Handle<CatActionTypeParameter> storeAction;

    std::vector<WeightedCatAction> propabilities; // built at the last entry

    void OnEnter() override;
    // The table of the weights as they read now.
    std::vector<WeightedCatAction> ReadWeights() const;

protected:
    void DoWork() override;
};

// The cat's state as its number.
class CatAgentGetState final : public OnceCatAgentAction {
    RTTR_ENABLE(OnceCatAgentAction)
public:
    Engine::Handle<IntParameter> storeState;

protected:
    void DoWork() override;
};

// The cat's needs as fractions of their full value, from its record.
class CatAgentGetValues final : public StandardCatAgentAction {
    RTTR_ENABLE(StandardCatAgentAction)
public:
    Engine::Handle<FloatParameter> storeFun;
    Engine::Handle<FloatParameter> storeOverallCondition;
    Engine::Handle<FloatParameter> storeWellBeing;
    Engine::Handle<FloatParameter> storeEnergy;
    Engine::Handle<FloatParameter> storeHealth;
    Engine::Handle<FloatParameter> storeHygiene;

protected:
    void DoWork() override;
};

// Notes the cat next to this one: the scene object in `closestCat`, or none for anything
// else. Stays unfinished.
class CatAgentSetClosestCat final : public OnceUnfinishedCatAgentAction {
    RTTR_ENABLE(OnceUnfinishedCatAgentAction)
public:
    Engine::Handle<ObjectParameter> closestCat;

protected:
    void DoWork() override;
};

// Sets the state of the cat on the object in `sceneObject`; an object without a cat is left
// alone. (It needs no walking agent, so it stands on the plain scene-object action.)
class CatAgentSetState final : public OnceSceneObjectAction {
    RTTR_ENABLE(OnceSceneObjectAction)
public:
    Mewsly::CatState value = Mewsly::CatState::None;
    Engine::Handle<Mewsly::CatAgent> behaviour; // found at the last entry

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
