/*
 * Lets a behaviour graph steer a cat and read its state, needs and surroundings. The entry narrows
 * the world agent found by the base to a cat, and each DoWork then passes parameters to it or
 * stores what it answers. The getters that follow a chain, from cat to box to bowl or basket, stop
 * at the first missing link and write nothing, so the store parameter keeps its earlier value.
 */
#include "behaviour/actions/cat_agent_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "game/config/game_configuration.h"
#include "game/player/cat_record.h"
#include "game/world/bowl.h"
#include "game/world/cat_basket.h"
#include "game/world/cat_box.h"

#include <cstdint>

namespace StateMachine::Action {
namespace {

using Mewsly::CatActionType;

Mewsly::CatBox* BoxOf(const Mewsly::CatAgent* cat) { return cat ? cat->GetCatBox() : nullptr; }

// Stores the bowl's scene object when there is a bowl.
void StoreBowl(const Engine::Handle<ObjectParameter>& store, const Mewsly::Bowl* bowl)
{
    if (bowl)
        Write(store, bowl->sceneObject());
}

float Normalized(std::int32_t need) { return Mewsly::GameConfiguration::GetNormalizedCatPropertyValue(need); }

} // namespace

void CatAgentAction::OnEnter()
{
    WorldAgentAction::OnEnter();
    // The base entry can switch the action off, so the agent is asked for only while the action is
    // still enabled. An agent of another kind gives null here.
    if (enabled)
        catAgent = dynamic_cast<Mewsly::CatAgent*>(Agent());
}

void CatAgentEnableAction::DoWork()
{
    if (Mewsly::CatAgent* cat = Cat())
        cat->EnableAction(Read(action), Read(enable));
}

void CatAgentEnterCatBox::DoWork()
{
    if (Mewsly::CatAgent* cat = Cat())
        cat->EnterCatBox(false);
}

void CatAgentGetAction::DoWork()
{
    if (const Mewsly::CatAgent* cat = Cat())
        Write(storeAction, cat->CurrentAction());
}

void CatAgentGetCatBasket::DoWork()
{
    const Mewsly::CatBox* box = BoxOf(Cat());
    const Mewsly::CatBasket* basket = box ? box->GetCatBasket() : nullptr;
    // What is stored is the Transform of the basket's entrance, not a scene object as for the box
    // and the bowls.
    if (Engine::Transform* entrance = basket ? basket->enterPosition.Get() : nullptr)
        Write(storeObject, entrance);
}

void CatAgentGetCatBox::DoWork()
{
    if (const Mewsly::CatBox* box = BoxOf(Cat()))
        Write(storeObject, box->sceneObject());
}

void CatAgentGetClosestCat::DoWork()
{
    if (const Mewsly::CatAgent* cat = Cat())
        Write(storeObject, cat->ClosestCat());
}

void CatAgentGetDrinkingBowl::DoWork()
{
    if (const Mewsly::CatBox* box = BoxOf(Cat()))
        StoreBowl(storeObject, box->DrinkingBowl());
}

void CatAgentGetFeedingBowl::DoWork()
{
    if (const Mewsly::CatBox* box = BoxOf(Cat()))
        StoreBowl(storeObject, box->FeedingBowl());
}

void CatAgentGetRandomAction::OnEnter()
{
    // Filled before the base entry, so that the table is ready should that entry lead straight to
    // DoWork. Weights changed later count only from the next entry.
    propabilities = ReadWeights();
    StandardCatAgentAction::OnEnter();
}

std::vector<WeightedCatAction> CatAgentGetRandomAction::ReadWeights() const
{
    // The order decides which part of the range from 0 to 1 each action gets. With None at 0.5,
    // Sit at 0.3 and the rest at 0, a draw of 0.6 gives Sit and a draw of 0.9 gives no pick.
    return {
        {CatActionType::None, Read(nonePropability)},
        {CatActionType::Sit, Read(sitPropability)},
        {CatActionType::StretchYawn, Read(stretchYawnPropability)},
        {CatActionType::ShakeLegs, Read(shakeLegsPropability)},
        {CatActionType::ShakeBody, Read(shakeBodyPropability)},
        {CatActionType::LayBack, Read(layBackPropability)},
        {CatActionType::LayBelly, Read(layBellyPropability)},
        {CatActionType::LaySide, Read(laySidePropability)},
        {CatActionType::ScareJump, Read(scareJump1Propability)},
        {CatActionType::ScareJump2, Read(scareJump2Propability)},
        {CatActionType::GroomingLeft, Read(groomingLeftPropability)},
        {CatActionType::GroomingRight, Read(groomingRightPropability)},
        {CatActionType::GroomingPrivate, Read(groomingPrivatePropability)},
        {CatActionType::GroomingExtra, Read(groomingExtraPropability)},
    };
}

void CatAgentGetRandomAction::DoWork()
{
    if (!Cat())
        return;
    // Picking None and picking nothing differ: the first writes None to storeAction, the second
    // leaves it as it was.
    if (const std::optional<CatActionType> picked = PickCatAction(propabilities, Engine::Random::value()))
        Write(storeAction, *picked);
}

void CatAgentGetState::DoWork()
{
    // The state goes out as its number, so graphs that compare it depend on the order of the
    // enum's values.
    if (const Mewsly::CatAgent* cat = Cat())
        Write(storeState, static_cast<std::int32_t>(cat->CurrentCatState()));
}

void CatAgentGetValues::DoWork()
{
    const Mewsly::CatAgent* cat = Cat();
    // A cat not yet bound to its record has no needs to read.
    const Mewsly::CatRecord* record = cat ? cat->Record().get() : nullptr;
    if (!record)
        return;
    // Each need is an integer in the record and is stored in its normalized form, not as the raw
    // number.
    Write(storeFun, Normalized(record->Fun()));
    Write(storeOverallCondition, Normalized(record->OverallCondition()));
    Write(storeWellBeing, Normalized(record->WellBeing()));
    Write(storeEnergy, Normalized(record->Energy()));
    Write(storeHealth, Normalized(record->Health()));
    Write(storeHygiene, Normalized(record->Hygiene()));
}

void CatAgentSetClosestCat::DoWork()
{
    // An object that is not a scene object becomes null, and that null is passed on to the cat.
    if (Mewsly::CatAgent* cat = Cat())
        cat->SetClosestCat(dynamic_cast<Engine::SceneObject*>(Read(closestCat)));
}

void CatAgentSetState::DoWork()
{
    // The cat is looked up on the subject at each run rather than taken from Cat(); if the subject
    // has no CatAgent, no state is set.
    behaviour = Subject()->GetComponent<Mewsly::CatAgent>();
    if (Mewsly::CatAgent* cat = behaviour.Get())
        cat->SetState(value);
}

} // namespace StateMachine::Action
