/*
 * Enters the cat agent actions against agents on a nav mesh and checks what they store, what they
 * change on the cat and whether they finish. Most tests create a cat, let On fill in and enter an
 * action, then read the output parameters or the cat itself; later frames are imitated by calling
 * OnUpdate by hand. Outputs often start on a mark such as -1, Eat or a spare object, so that an
 * untouched output can be told from a written one. The random choice is tested in layers: the pure
 * pick with a given draw, the order of the weight table, and finally the whole action on a seeded
 * random source.
 */
#include "world_agent_fixture.h"

#include "../nav_agent_fixture.h"
#include "behaviour/actions/cat_action_pick.h"
#include "behaviour/actions/cat_agent_actions.h"
#include "engine/core/random.h"
#include "game/player/cat_properties.h"
#include "game/player/cat_record.h"
#include "game/world/bowl.h"
#include "game/world/cat_basket.h"
#include "game/world/cat_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;
using Mewsly::CatActionType;
using Mewsly::CatState;
using StateMachine::BoolParameter;
using StateMachine::CatActionTypeParameter;
using StateMachine::FloatParameter;
using StateMachine::IntParameter;
using StateMachine::ObjectParameter;

class CatAgentActionTest : public OnNavMesh<WorldAgentActionTest> {
protected:
    Mewsly::CatAgent* ACat(const std::string& name = "Cat") { return AgentAt({-8, 0, 8}, name); }

    // A box holding the cat, with its bowls and its basket when asked for.
    Mewsly::CatBox* BoxFor(Mewsly::CatAgent* cat, bool furnished)
    {
        auto* box = Object("CatBox", {-6, 0, 6})->AddComponent<Mewsly::CatBox>();
        box->id = 1;
        // This link is how the getters get from the cat to its box, so a cat without this call
        // counts as having none.
        box->SetCat(cat);
        // A bare box leaves both bowls and the basket unset, which the test for missing things
        // depends on.
        if (!furnished)
            return box;
        // The box keeps the bowls' scene objects, not their Bowl components, and the getters are
        // expected to store those same scene objects.
        box->feedingBowl = Object("FeedingBowl")->AddComponent<Mewsly::Bowl>()->sceneObject();
        box->drinkingBowl = Object("DrinkingBowl")->AddComponent<Mewsly::Bowl>()->sceneObject();
        auto* basket = Object("Basket")->AddComponent<Mewsly::CatBasket>();
        // The basket getter stores this entrance and not the basket, so a furnished box needs it
        // set.
        basket->enterPosition = Object("BasketEntrance")->transform();
        box->catBasket = basket;
        return box;
    }
    // An output holding a mark, to tell whether anything was stored.
    static ObjectParameter* Marked() { return Holding(Object("Mark")); }
};

// The box getters, each with what it stores for a furnished box.
struct BoxGetter {
    const char* name;
    // Creates the action, enters it and returns it, so the caller can look at the stored value and
    // the finished flag straight away.
    std::function<StateAction*(Engine::SceneObject* cat, ObjectParameter* store)> run;
    // A function and not a value, because the expected object does not exist until a test has
    // built its box.
    std::function<Engine::Object*(const Mewsly::CatBox&)> expected;
};

// Hides the action type A behind a plain function, so that four unrelated action classes fit into
// one table. The inner lambda captures nothing: the type comes from the template argument and the
// cat and output from the call.
template <class A>
BoxGetter Of(const char* name, std::function<Engine::Object*(const Mewsly::CatBox&)> expected)
{
    return {name,
            [](Engine::SceneObject* cat, ObjectParameter* store) -> StateAction* {
                A* action = Engine::DataAsset::Create<A>();
                // Each run gets a new parameter for its target, so no run can see the cat of an
                // earlier one.
                action->sceneObject = Engine::DataAsset::Create<ObjectParameter>();
                action->sceneObject->value = cat;
                action->storeObject = store;
                // Comes last: entry reads the target and writes the output, so both must be in
                // place.
                action->OnEnter();
                return action;
            },
            std::move(expected)};
}

// Initialised before any test runs, so the rows hold functions and create no engine objects. The
// basket row expects the entrance transform, while the other three expect scene objects.
const BoxGetter kBoxGetters[] = {
    Of<CatAgentGetCatBox>("CatBox", [](const Mewsly::CatBox& box) { return box.sceneObject(); }),
    Of<CatAgentGetCatBasket>("CatBasket",
                             [](const Mewsly::CatBox& box) { return box.GetCatBasket()->enterPosition.Get(); }),
    Of<CatAgentGetFeedingBowl>("FeedingBowl", [](const Mewsly::CatBox& box) { return box.feedingBowl.Get(); }),
    Of<CatAgentGetDrinkingBowl>("DrinkingBowl", [](const Mewsly::CatBox& box) { return box.drinkingBowl.Get(); }),
};

TEST_F(CatAgentActionTest, TheBoxGettersStoreTheBoxItsBasketsEntranceAndItsBowls)
{
    Mewsly::CatAgent* cat = ACat();
    const Mewsly::CatBox* box = BoxFor(cat, true);
    for (const BoxGetter& getter : kBoxGetters) {
        // A new mark for each getter, so a getter that stores nothing cannot pass on the result of
        // the one before it.
        ObjectParameter* store = Marked();
        const StateAction* action = getter.run(cat->sceneObject(), store);
        EXPECT_EQ(store->Value(), getter.expected(*box)) << getter.name;
        EXPECT_TRUE(action->IsFinished()) << getter.name;
    }
}

TEST_F(CatAgentActionTest, TheBoxGettersStoreNothingForWhatTheCatLacks)
{
    struct Case {
        const char* cat;
        bool boxed;
        // For the bare box, CatBox is missing from the list: the box itself is found there, and
        // just its contents are lacking.
        std::vector<const char*> lacking; // the getters that find nothing
    };
    const Case cases[] = {
        {"a cat without a box", false, {"CatBox", "CatBasket", "FeedingBowl", "DrinkingBowl"}},
        {"a cat in a bare box", true, {"CatBasket", "FeedingBowl", "DrinkingBowl"}},
    };
    for (const Case& c : cases) {
        Mewsly::CatAgent* cat = ACat();
        if (c.boxed)
            BoxFor(cat, false);
        for (const BoxGetter& getter : kBoxGetters) {
            // Skips the getters that would find something. The names are C strings, so one side is
            // turned into a std::string to compare the text and not the addresses.
            if (std::find_if(c.lacking.begin(), c.lacking.end(),
                             [&](const char* name) { return std::string(name) == getter.name; }) == c.lacking.end())
                continue;
            ObjectParameter* store = Marked();
            Engine::Object* mark = store->Value();
            const StateAction* action = getter.run(cat->sceneObject(), store);
            // A missing thing leaves the output as it was. The getter does not clear it, so a
            // graph can still read an older object there.
            EXPECT_EQ(store->Value(), mark) << c.cat << ": " << getter.name;
            EXPECT_TRUE(action->IsFinished()) << c.cat << ": " << getter.name;
        }
    }
    // Lacking a box, a bowl or a basket is an ordinary situation for a cat and must not be logged
    // as a warning.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(CatAgentActionTest, GetValuesStoresTheNeedsAsFractions)
{
    Mewsly::CatAgent* cat = ACat();
    auto record = std::make_shared<Mewsly::CatRecord>();
    record->catProperties = std::make_shared<Mewsly::CatProperties>();
    // The needs are whole numbers out of 100 and all five differ, so a value stored in the wrong
    // output shows up.
    record->catProperties->wellBeing = 80;
    record->catProperties->hygiene = 60;
    record->catProperties->fun = 40;
    record->catProperties->health = 20;
    record->catProperties->energy = 100;
    cat->UpdateRecord(record);

    FloatParameter* fun = Constant<FloatParameter>();
    FloatParameter* overall = Constant<FloatParameter>();
    FloatParameter* wellBeing = Constant<FloatParameter>();
    FloatParameter* energy = Constant<FloatParameter>();
    FloatParameter* health = Constant<FloatParameter>();
    FloatParameter* hygiene = Constant<FloatParameter>();
    auto* values = On<CatAgentGetValues>(cat->sceneObject(), [&](CatAgentGetValues& get) {
        get.everyFrame = true;
        get.storeFun = fun;
        get.storeOverallCondition = overall;
        get.storeWellBeing = wellBeing;
        get.storeEnergy = energy;
        get.storeHealth = health;
        get.storeHygiene = hygiene;
    });
    EXPECT_FLOAT_EQ(fun->Value(), 0.4f);
    // The mean of the other four: 80 + 60 + 40 + 20 is 200, divided by 4 gives 50, stored as 0.5.
    // With the energy of 100 included it would be 300 / 5, or 0.6.
    EXPECT_FLOAT_EQ(overall->Value(), 0.5f); // energy takes no part
    EXPECT_FLOAT_EQ(wellBeing->Value(), 0.8f);
    EXPECT_FLOAT_EQ(energy->Value(), 1.0f);
    EXPECT_FLOAT_EQ(health->Value(), 0.2f);
    EXPECT_FLOAT_EQ(hygiene->Value(), 0.6f);
    EXPECT_FALSE(values->IsFinished());

    // Changes the record the cat was given earlier, without another UpdateRecord. The new 0.3
    // shows that the action reads the live record on each update and keeps no copy from its entry.
    record->Energy(30);
    values->OnUpdate();
    EXPECT_FLOAT_EQ(energy->Value(), 0.3f);

    // One output for all six: the writes go in their order, hygiene last.
    FloatParameter* shared = Constant<FloatParameter>();
    On<CatAgentGetValues>(cat->sceneObject(), [&](CatAgentGetValues& get) {
        // The six results 0.4, 0.5, 0.8, 1.0, 0.2 and 0.6 are all different, so the value left
        // over names the last writer: 0.6 is hygiene.
        get.storeFun = get.storeOverallCondition = get.storeWellBeing = shared;
        get.storeEnergy = get.storeHealth = get.storeHygiene = shared;
    });
    EXPECT_FLOAT_EQ(shared->Value(), 0.6f);

    // A cat not yet bound to a record has nothing to tell.
    Mewsly::CatAgent* unbound = ACat("Unbound");
    // A fraction of a need is never negative here, so a remaining -1 means that nothing was
    // written.
    FloatParameter* untouched = Constant<FloatParameter>(-1.0f);
    auto* nothing = On<CatAgentGetValues>(unbound->sceneObject(), [&](CatAgentGetValues& get) { get.storeFun = untouched; });
    EXPECT_EQ(untouched->Value(), -1.0f);
    EXPECT_TRUE(nothing->IsFinished());
}

TEST_F(CatAgentActionTest, TheReadersFollowTheCatEveryFrame)
{
    Mewsly::CatAgent* cat = ACat();
    Engine::SceneObject* neighbour = Object("Neighbour");
    cat->SetClosestCat(neighbour);
    cat->EnableAction(CatActionType::Sit, true);

    CatActionTypeParameter* action = Constant<CatActionTypeParameter>();
    auto* getAction = On<CatAgentGetAction>(cat->sceneObject(), [&](CatAgentGetAction& get) {
        get.everyFrame = true;
        get.storeAction = action;
    });
    ObjectParameter* closest = Constant<ObjectParameter>();
    auto* getClosest = On<CatAgentGetClosestCat>(cat->sceneObject(), [&](CatAgentGetClosestCat& get) {
        get.everyFrame = true;
        get.storeObject = closest;
    });
    EXPECT_EQ(action->Value(), CatActionType::Sit);
    EXPECT_EQ(closest->Value(), neighbour);

    cat->EnableAction(CatActionType::GroomingLeft, true);
    // Taking the neighbour away has to reach the output too: this reader stores null, whereas the
    // box getters keep the old value when they find nothing.
    cat->SetClosestCat(nullptr);
    getAction->OnUpdate();
    getClosest->OnUpdate();
    // Enabling a second action replaces Sit as the one reported, without Sit being disabled first.
    EXPECT_EQ(action->Value(), CatActionType::GroomingLeft);
    EXPECT_EQ(closest->Value(), nullptr);
    EXPECT_FALSE(getAction->IsFinished() || getClosest->IsFinished());

    IntParameter* state = Constant<IntParameter>(-1);
    cat->SetState(CatState::Wander);
    auto* getState = On<CatAgentGetState>(cat->sceneObject(), [&](CatAgentGetState& get) { get.storeState = state; });
    // The state leaves as the integer value of the enum, so renumbering CatState would change what
    // a graph compares against.
    EXPECT_EQ(state->Value(), 2);
    // Without everyFrame the reader is done after its entry, unlike the two above.
    EXPECT_TRUE(getState->IsFinished());
}

TEST_F(CatAgentActionTest, TheCatTakesTheActionStateAndNeighbourItIsGiven)
{
    Mewsly::CatAgent* cat = ACat();
    auto* enable = On<CatAgentEnableAction>(cat->sceneObject(), [](CatAgentEnableAction& on) {
        on.action = Constant<CatActionTypeParameter>(CatActionType::StretchYawn);
        on.enable = Constant<BoolParameter>(true);
    });
    EXPECT_EQ(cat->CurrentAction(), CatActionType::StretchYawn);
    EXPECT_TRUE(enable->IsFinished());

    Engine::SceneObject* neighbour = Object("Neighbour");
    auto* setClosest = On<CatAgentSetClosestCat>(
        cat->sceneObject(), [&](CatAgentSetClosestCat& set) { set.closestCat = Holding(neighbour); });
    EXPECT_EQ(cat->ClosestCat(), neighbour);
    // Setting the neighbour does not finish the action, although the cat already has it; enabling
    // an action and setting a state both finish.
    EXPECT_FALSE(setClosest->IsFinished());
    // A component is not a scene object: the cat notes none.
    On<CatAgentSetClosestCat>(cat->sceneObject(),
                              [&](CatAgentSetClosestCat& set) { set.closestCat = Holding(neighbour->transform()); });
    // The neighbour set before is replaced by null and not kept, so an unsuitable object clears
    // the entry.
    EXPECT_EQ(cat->ClosestCat(), nullptr);

    auto* setState = Make<CatAgentSetState>();
    setState->sceneObject = Holding(cat->sceneObject());
    // The state is a plain enum field and not a parameter, so it is assigned directly.
    setState->value = CatState::Wander;
    setState->OnEnter();
    EXPECT_EQ(cat->CurrentCatState(), CatState::Wander);
    // The action keeps the cat it found. The next test reads the same field to see that nothing
    // was found.
    EXPECT_EQ(setState->behaviour.Get(), cat);
    EXPECT_TRUE(setState->IsFinished());

    // The cat is given its box before it is told to enter one.
    BoxFor(cat, false);
    auto* enter = On<CatAgentEnterCatBox>(cat->sceneObject());
    EXPECT_EQ(cat->CurrentCatState(), CatState::EnterCatBox);
    EXPECT_TRUE(enter->IsFinished());
}

TEST_F(CatAgentActionTest, SetStateLeavesAnObjectWithoutACatAloneAndFinishesQuietly)
{
    auto* owner = AgentAt<Mewsly::WorldAgent>({-8, 0, 8}, "Owner");
    // Two ways of having no cat: an object without any agent, and an agent of another type. The
    // action must treat both alike.
    for (Engine::SceneObject* object : {Object("Plain"), owner->sceneObject()}) {
        auto* setState = Make<CatAgentSetState>();
        setState->sceneObject = Holding(object);
        setState->value = CatState::Wander;
        setState->OnEnter();
        // Still enabled and finished: a missing cat lets the state go on and does not switch the
        // action off.
        EXPECT_TRUE(setState->enabled && setState->IsFinished()) << object->name();
        EXPECT_EQ(setState->behaviour.Get(), nullptr) << object->name();
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(CatAgentActionTest, AnAgentThatIsNoCatGivesTheCatActionsNothingToDo)
{
    struct Case {
        const char* name;
        std::function<StateAction*(Engine::SceneObject*)> enter;
        // False for SetClosestCat alone, which stays unfinished with a real cat as well.
        bool finishes;
    };
    // The outputs are shared by the cases and checked once after the loop. None of the actions may
    // write, so a single comparison with the starting values covers them all.
    CatActionTypeParameter* action = Constant<CatActionTypeParameter>(CatActionType::Eat);
    ObjectParameter* object = Marked();
    Engine::Object* mark = object->Value();
    FloatParameter* value = Constant<FloatParameter>(-1.0f);
    IntParameter* state = Constant<IntParameter>(-1);
    const Case cases[] = {
        {"EnableAction", [](Engine::SceneObject* o) { return On<CatAgentEnableAction>(o); }, true},
        {"EnterCatBox", [](Engine::SceneObject* o) { return On<CatAgentEnterCatBox>(o); }, true},
        {"GetAction", [&](Engine::SceneObject* o) { return On<CatAgentGetAction>(o, [&](auto& a) { a.storeAction = action; }); }, true},
        {"GetClosestCat", [&](Engine::SceneObject* o) { return On<CatAgentGetClosestCat>(o, [&](auto& a) { a.storeObject = object; }); }, true},
        {"GetCatBox", [&](Engine::SceneObject* o) { return On<CatAgentGetCatBox>(o, [&](auto& a) { a.storeObject = object; }); }, true},
        {"GetRandomAction", [&](Engine::SceneObject* o) {
             return On<CatAgentGetRandomAction>(o, [&](auto& a) {
                 // With the full weight on Sit, a draw below 1 would pick it. Eat staying in the
                 // output therefore shows that the missing cat, not the draw, stopped the store.
                 a.sitPropability = Constant<FloatParameter>(1.0f);
                 a.storeAction = action;
             });
         }, true},
        {"GetState", [&](Engine::SceneObject* o) { return On<CatAgentGetState>(o, [&](auto& a) { a.storeState = state; }); }, true},
        {"GetValues", [&](Engine::SceneObject* o) { return On<CatAgentGetValues>(o, [&](auto& a) { a.storeFun = value; }); }, true},
        {"SetClosestCat", [](Engine::SceneObject* o) { return On<CatAgentSetClosestCat>(o); }, false},
    };
    auto* owner = AgentAt<Mewsly::WorldAgent>({-8, 0, 8}, "Owner");
    for (const Case& c : cases) {
        const StateAction* entered = c.enter(owner->sceneObject());
        EXPECT_TRUE(entered->enabled) << c.name;
        EXPECT_EQ(entered->IsFinished(), c.finishes) << c.name;
    }
    EXPECT_EQ(action->Value(), CatActionType::Eat);
    EXPECT_EQ(object->Value(), mark);
    EXPECT_EQ(value->Value(), -1.0f);
    EXPECT_EQ(state->Value(), -1);
    EXPECT_TRUE(Warnings().empty());
}

// The random pick.

const std::vector<WeightedCatAction> kHalfNoneHalfSit = {{CatActionType::None, 0.5f}, {CatActionType::Sit, 0.5f}};

TEST(PickCatActionTest, TheDrawFallsOnTheFirstEntryWhoseRunningSumIsAboveIt)
{
    struct Case {
        std::vector<WeightedCatAction> table;
        float r;
        // None is an action that can be picked like the others; nullopt means that the draw passed
        // the whole table.
        std::optional<CatActionType> picked;
    };
    const std::vector<WeightedCatAction> allZero = {{CatActionType::None, 0.0f}, {CatActionType::Sit, 0.0f}};
    // The entries of weight 0 leave the running sum at 0, and 0 < 0 is false, so even a draw of 0
    // passes them and lands on the last one.
    const std::vector<WeightedCatAction> onlyExtra = {
        {CatActionType::None, 0.0f}, {CatActionType::GroomingPrivate, 0.0f}, {CatActionType::GroomingExtra, 1.0f}};
    // The weights need not add up to 1. The running sums here are 1 and 2, so a draw from 0 to 1
    // reaches the second entry at exactly 1 and at no other value.
    const std::vector<WeightedCatAction> heavy = {{CatActionType::Sit, 1.0f}, {CatActionType::LaySide, 1.0f}};
    // With the half and half table the running sums are 0.5 and 1.0. A draw of 0.25 is below 0.5
    // and gives None. A draw of 0.5 moves on to 0.5 < 1.0 and gives Sit. A draw of 1.0 is below
    // neither sum, so nothing is picked.
    const Case cases[] = {
        {allZero, 0.0f, std::nullopt},
        {allZero, 1.0f, std::nullopt},
        {kHalfNoneHalfSit, 0.25f, CatActionType::None},
        {kHalfNoneHalfSit, 0.5f, CatActionType::Sit}, // 0.5 < 0.5 fails at the first entry
        {kHalfNoneHalfSit, 1.0f, std::nullopt},
        {onlyExtra, 0.0f, CatActionType::GroomingExtra},
        {onlyExtra, 0.5f, CatActionType::GroomingExtra},
        {onlyExtra, 0.9999f, CatActionType::GroomingExtra},
        {onlyExtra, 1.0f, std::nullopt},
        {{{CatActionType::None, 0.25f}}, 0.5f, std::nullopt}, // a total below 1 leaves room for no pick
        {heavy, 0.99f, CatActionType::Sit},
        {heavy, 1.0f, CatActionType::LaySide}, // past a running sum of 1 only r = 1 reaches
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickCatAction(c.table, c.r), c.picked) << "r " << c.r;
}

TEST_F(CatAgentActionTest, TheWeightTableKeepsItsFixedOrderWithShakeBodyBeforeTheLyingActions)
{
    auto* random = Make<CatAgentGetRandomAction>();
    float weight = 0.0f;
    // The fields get the weights 1 to 14 in the order listed, which is deliberately not the order
    // of the table: the lying fields come before the shaking ones here.
    for (auto* field : {&random->nonePropability, &random->sitPropability, &random->stretchYawnPropability,
                        &random->layBackPropability, &random->layBellyPropability, &random->laySidePropability,
                        &random->shakeLegsPropability, &random->shakeBodyPropability, &random->scareJump1Propability,
                        &random->scareJump2Propability, &random->groomingLeftPropability,
                        &random->groomingRightPropability, &random->groomingPrivatePropability,
                        &random->groomingExtraPropability})
        *field = Constant<FloatParameter>(weight += 1.0f); // the weight tells the field
    // ShakeLegs and ShakeBody, with 7 and 8, come ahead of the lying actions with 4 to 6. The
    // order matters because the pick walks running sums: moving an entry makes the same draw land
    // on another action. Whole numbers this small are exact as floats, so plain equality is
    // enough.
    const std::vector<std::pair<CatActionType, float>> expected = {
        {CatActionType::None, 1},       {CatActionType::Sit, 2},           {CatActionType::StretchYawn, 3},
        {CatActionType::ShakeLegs, 7},  {CatActionType::ShakeBody, 8},     {CatActionType::LayBack, 4},
        {CatActionType::LayBelly, 5},   {CatActionType::LaySide, 6},       {CatActionType::ScareJump, 9},
        {CatActionType::ScareJump2, 10}, {CatActionType::GroomingLeft, 11}, {CatActionType::GroomingRight, 12},
        {CatActionType::GroomingPrivate, 13}, {CatActionType::GroomingExtra, 14},
    };
    std::vector<std::pair<CatActionType, float>> read;
    for (const WeightedCatAction& entry : random->ReadWeights())
        read.emplace_back(entry.action, entry.weight);
    EXPECT_EQ(read, expected);
}

TEST_F(CatAgentActionTest, GetRandomActionDrawsFromTheSharedSourceAndKeepsTheWeightsOfItsEntry)
{
    Mewsly::CatAgent* cat = ACat();
    FloatParameter* sit = Constant<FloatParameter>(1.0f);
    FloatParameter* none = Constant<FloatParameter>(0.0f);
    CatActionTypeParameter* store = Constant<CatActionTypeParameter>(CatActionType::Eat);
    // Fixes the sequence of the shared source before the action enters, since the entry already
    // draws from it.
    Engine::Random::InitState(5);
    auto* random = On<CatAgentGetRandomAction>(cat->sceneObject(), [&](CatAgentGetRandomAction& pick) {
        pick.everyFrame = true;
        pick.nonePropability = none;
        pick.sitPropability = sit;
        pick.storeAction = store;
    });
    EXPECT_EQ(store->Value(), CatActionType::Sit);
    // A second source with the same seed serves as a reference. Its first value is thrown away to
    // match the entry's draw; the next values agree if the entry drew exactly once. This has to be
    // checked before OnUpdate, which picks again.
    Engine::RandomSource expected(5);
    expected.Value();
    EXPECT_EQ(Engine::Random::value(), expected.Value()) << "the entry drew once from the shared source";

    // The weights changed after the entry do not count until the next one.
    sit->value = 0.0f;
    none->value = 1.0f;
    // Puts the output back on Eat, so that the store made by the update can be seen.
    store->value = CatActionType::Eat;
    random->OnUpdate();
    // The weights now in the parameters would give None. Sit shows that the update drew with the
    // table read on entry.
    EXPECT_EQ(store->Value(), CatActionType::Sit);
    EXPECT_FALSE(random->IsFinished());

    // All weights 0: nothing is stored, the output keeps its value.
    auto* unweighted =
        On<CatAgentGetRandomAction>(cat->sceneObject(), [&](CatAgentGetRandomAction& pick) { pick.storeAction = store; });
    store->value = CatActionType::Eat;
    // On has entered the action once already. The output is reset to Eat and the entry repeated,
    // so the check compares against a known value and not against the Sit left from before.
    unweighted->OnEnter();
    EXPECT_EQ(store->Value(), CatActionType::Eat);
    // Drawing nothing still counts as done when the action does not repeat every frame.
    EXPECT_TRUE(unweighted->IsFinished());
}

} // namespace
