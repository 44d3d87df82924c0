/*
 * Checks how a named parameter finds its value: its own when constant, otherwise that of the
 * parameter its reference names, looked up in the machine first and then in the global collection.
 * Machine adds a target to the machine, Ref makes a free parameter that refers to a name, and
 * Global fetches one from the collection. The tests write or read through one end and look at the
 * other, covering conversions between kinds, refused kinds, caching, reference rings, SetParameter
 * and the collection itself. No graph is run here, so the helpers bind parameters to the machine
 * by hand.
 */
#include "graph_fixture.h"

#include "behaviour/add_to_parameter_collection.h"
#include "behaviour/cat_action_type_parameter.h"
#include "behaviour/global_parameter_collection.h"
#include "behaviour/int_parameter.h"
#include "behaviour/list_parameter.h"
#include "behaviour/state_machine_error.h"
#include "behaviour/string_parameter.h"
#include "behaviour/system_object_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/content.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;

// A machine with a few parameters, beside the global collection of tests/data/behaviour.
class NamedParameterTest : public GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/behaviour/content");
        // Built anew for each test, so parameters added by one test are not found by the next.
        machine = Graph("Machine");
    }
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }

    template <class P>
    P* Machine(const std::string& name)
    {
        P* parameter = AddParameter<P>(machine, name);
        parameter->stateMachine = machine; // as a copy binds its parameters
        return parameter;
    }
    // A free parameter of the machine that refers to `reference`.
    template <class P>
    P* Ref(const std::string& reference)
    {
        auto* parameter = Engine::DataAsset::Create<P>();
        parameter->isConstant = false;
        parameter->reference = reference;
        parameter->stateMachine = machine;
        return parameter;
    }
    template <class P>
    static P* Global(const std::string& name)
    {
        // The cast gives null both for an unknown name and for a parameter of another kind, so
        // callers that dereference it at once rely on the kinds in the test asset.
        return dynamic_cast<P*>(GlobalParameterCollection::GetParameter(name));
    }

    StateMachine::StateMachine* machine = nullptr;
};

TEST_F(NamedParameterTest, FloatWritesIntoAnIntRoundHalvesToEvenAndIntReadsAsFloat)
{
    struct Case {
        float written;
        int stored;
    };
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4, where rounding away from
    // zero would give 3 for the first.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{-0.4f, 0}, Case{7.0f, 7}}) {
        SCOPED_TRACE(c.written);
        auto* count = Machine<IntParameter>("Count");
        auto* reader = Ref<FloatParameter>("Count");
        reader->SetValue(c.written);
        EXPECT_EQ(count->value, c.stored);
        // The read passes through the int as well, so after writing 2.5 the reader gives 2.0 and
        // not its own 2.5.
        EXPECT_FLOAT_EQ(reader->Value(), static_cast<float>(c.stored));
        Engine::Object::DestroyImmediate(count);
        // Destroying the parameter leaves its handle in the list. Clearing it means the next
        // round's search meets just that round's "Count".
        machine->parameters.clear();
    }
}

TEST_F(NamedParameterTest, AFloatOutsideTheIntRangeIsAnOverflowWithTheOwnValueWritten)
{
    // The int range ends at 2147483647, so 3.0e9 lies outside it on either side. NaN and infinity
    // have no int value at all.
    for (float bad : {3.0e9f, -3.0e9f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        auto* count = Machine<IntParameter>("Count");
        count->value = 5;
        auto* writer = Ref<FloatParameter>("Count");
        EXPECT_THROW(writer->SetValue(bad), StateMachineError);
        // The writer stores its own value before the conversion is refused. NaN is unequal to
        // itself, so it needs the separate test.
        EXPECT_TRUE(writer->value == bad || (std::isnan(bad) && std::isnan(writer->value)));
        EXPECT_EQ(count->value, 5);
        Engine::Object::DestroyImmediate(count);
        machine->parameters.clear();
    }
}

TEST_F(NamedParameterTest, ReadsAndWritesAcrossKinds)
{
    // Int into a float parameter goes on down that parameter's own reference.
    auto* first = Machine<FloatParameter>("First");
    first->isConstant = false;
    first->reference = "Second";
    auto* second = Machine<FloatParameter>("Second");
    // The 7 goes from the free int to "First" and on to "Second", so both hold it. The float write
    // further down changes just its direct target.
    Ref<IntParameter>("First")->SetValue(7);
    EXPECT_FLOAT_EQ(first->value, 7.0f);
    EXPECT_FLOAT_EQ(second->value, 7.0f);

    // A float write stops one step down; a read follows the whole chain, so it reads
    // what the far end holds.
    auto* third = Machine<FloatParameter>("Third");
    third->value = 1.0f;
    second->isConstant = false;
    second->reference = "Third";
    auto* head = Ref<FloatParameter>("Second");
    head->SetValue(5.0f);
    EXPECT_FLOAT_EQ(second->value, 5.0f);
    EXPECT_FLOAT_EQ(third->value, 1.0f);
    EXPECT_FLOAT_EQ(head->Value(), 1.0f);

    // 2- and 3-vectors, through machine and global parameters.
    auto* spot = Machine<Vector3Parameter>("Spot3");
    // Widening to three components fills z with 0.
    Ref<Vector2Parameter>("Spot3")->SetValue({1, 2});
    EXPECT_EQ(spot->value, Engine::Vector3(1, 2, 0));
    // The machine has no "Target", so the write lands in the global collection.
    Ref<Vector2Parameter>("Target")->SetValue({3, 4});
    EXPECT_EQ(Global<Vector3Parameter>("Target")->value, Engine::Vector3(3, 4, 0));
    auto* flat = Machine<Vector2Parameter>("Flat2");
    flat->value = {7, 8};
    auto* wide = Ref<Vector3Parameter>("Flat2");
    EXPECT_EQ(wide->Value(), Engine::Vector3(7, 8, 0));
    // Narrowing drops z: (1, 1, 1) is stored as (1, 1), and a later read through the reference
    // would give z as 0.
    wide->SetValue({1, 1, 1});
    EXPECT_EQ(flat->value, Engine::Vector2(1, 1));

    // A 3-vector that finds only a global 2-vector is refused both ways.
    auto* refused = Ref<Vector3Parameter>("Flat");
    EXPECT_THROW(refused->Value(), StateMachineError);
    EXPECT_THROW(refused->SetValue({2, 2, 2}), StateMachineError);
    // The refused write has still changed the parameter's own value, while the global target below
    // keeps (5, 6).
    EXPECT_EQ(refused->value, Engine::Vector3(2, 2, 2));
    EXPECT_EQ(Global<Vector2Parameter>("Flat")->value, Engine::Vector2(5, 6));
}

TEST_F(NamedParameterTest, KindsTheTableRefusesAreTypeMismatches)
{
    Machine<FloatParameter>("Speed3");
    Machine<StringParameter>("Text");
    Machine<BoolParameter>("Yes");
    EXPECT_THROW(Ref<BoolParameter>("Speed3")->Value(), StateMachineError);
    // The table is not symmetric: an int may be written into a float parameter, but an int
    // reference cannot read from one.
    EXPECT_THROW(Ref<IntParameter>("Speed3")->Value(), StateMachineError);
    EXPECT_THROW(Ref<FloatParameter>("Text")->Value(), StateMachineError);
    EXPECT_THROW(Ref<StringParameter>("Yes")->SetValue("x"), StateMachineError);
    auto* writer = Ref<IntParameter>("Yes");
    EXPECT_THROW(writer->SetValue(3), StateMachineError);
    // As with an overflow, the own value is stored before the target's kind is found not to fit.
    EXPECT_EQ(writer->value, 3);
}

TEST_F(NamedParameterTest, LookupRules)
{
    // A constant ignores its reference.
    Machine<FloatParameter>("Energy")->value = 0.9f;
    auto* constant = Ref<FloatParameter>("Energy");
    constant->isConstant = true;
    constant->value = 0.1f;
    // Writes go to the constant's own value too, so "Energy" keeps its 0.9 although the reference
    // names it.
    constant->SetValue(0.2f);
    EXPECT_FLOAT_EQ(constant->Value(), 0.2f);
    EXPECT_FLOAT_EQ(static_cast<FloatParameter*>(machine->GetPrameter("Energy"))->value, 0.9f);

    // The machine's parameter before the global one of the same name.
    Machine<BoolParameter>("Flag")->value = false;
    EXPECT_FALSE(Ref<BoolParameter>("Flag")->Value());
    // No "Speed" exists in the machine, so the search goes on to the global collection, which
    // holds 4.
    EXPECT_FLOAT_EQ(Ref<FloatParameter>("Speed")->Value(), 4.0f);

    // Unresolved: the own value; an unresolved list keeps its one list.
    auto* lost = Ref<FloatParameter>("Nowhere");
    lost->SetValue(3.0f);
    EXPECT_FLOAT_EQ(lost->Value(), 3.0f);
    auto* list = Ref<ListParameter>("Nowhere");
    // Two reads must give the same list; a new one per call would lose what a caller had added to
    // it.
    EXPECT_EQ(list->Value(), list->Value());
    EXPECT_NE(list->Value(), nullptr);

    // A parameter without a name never matches.
    Machine<FloatParameter>("");
    EXPECT_EQ(machine->GetPrameter(""), nullptr);
}

TEST_F(NamedParameterTest, CachedKindsKeepWhatTheyFoundUntilItIsDestroyed)
{
    auto* energy = Machine<FloatParameter>("Energy");
    energy->value = 0.5f;
    auto* cached = Ref<FloatParameter>("Energy");
    auto* uncached = Ref<BoolParameter>("Awake");
    // This first read is what fills the cache. Without it the lookup would happen after the shadow
    // is added and find 0.7.
    EXPECT_FLOAT_EQ(cached->Value(), 0.5f);
    // Nothing is called "Awake" yet, so the own default is read. Having found nothing must not
    // stop later searches.
    EXPECT_FALSE(uncached->Value());

    // Parameters added in front later: the cached kind stays, the other follows.
    auto* shadow = Engine::DataAsset::Create<FloatParameter>();
    shadow->parameterName = "Energy";
    shadow->value = 0.7f;
    // Put at the front so that a new search for "Energy" meets 0.7 before 0.5. A cached reader
    // that still gives 0.5 has therefore not searched again.
    machine->parameters.insert(machine->parameters.begin(), Engine::Handle<NamedParameter>(shadow));
    auto* awake = Machine<BoolParameter>("Awake");
    awake->value = true;
    EXPECT_FLOAT_EQ(cached->Value(), 0.5f);
    EXPECT_TRUE(uncached->Value());

    // Once its target is destroyed the cached kind resolves again.
    Engine::Object::DestroyImmediate(energy);
    // The reader must notice that its cached target is gone. The new search then meets the shadow
    // first and gives 0.7.
    EXPECT_FLOAT_EQ(cached->Value(), 0.7f);
}

TEST_F(NamedParameterTest, ReferenceRingsAndTargetsWithoutAValueFailCleanly)
{
    auto* a = Machine<FloatParameter>("A");
    auto* b = Machine<FloatParameter>("B");
    a->isConstant = b->isConstant = false;
    a->reference = "B";
    b->reference = "A";
    // A refers to B and B back to A, so following the chain would not end. The read throws
    // instead.
    EXPECT_THROW(a->Value(), StateMachineError);

    auto* self = Machine<IntParameter>("Self");
    self->isConstant = false;
    self->reference = "Self";
    self->value = 4;
    // A parameter that names itself is no error, unlike the ring of two above: it reads its own
    // value.
    EXPECT_EQ(self->Value(), 4);

    // A bare NamedParameter matches by name but has no value to read. The reader logs an error and
    // falls back to its own 6 instead of throwing.
    Machine<NamedParameter>("Plain");
    auto* reader = Ref<IntParameter>("Plain");
    reader->value = 6;
    EXPECT_EQ(reader->Value(), 6);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "could not find property with name: Value"));
}

TEST_F(NamedParameterTest, SetParameterTakesExactlyTheKindsType)
{
    auto* energy = Machine<FloatParameter>("Energy");
    machine->SetParameter("Energy", 0.5f);
    EXPECT_FLOAT_EQ(energy->value, 0.5f);
    // No conversion takes place here: an int is refused for a float parameter, even though an int
    // reference may write into one. The stored 0.5 survives.
    EXPECT_THROW(machine->SetParameter("Energy", 50), StateMachineError);
    EXPECT_FLOAT_EQ(energy->value, 0.5f);
    auto* count = Machine<IntParameter>("Count");
    EXPECT_THROW(machine->SetParameter("Count", 2.0f), StateMachineError);
    machine->SetParameter("Count", 2);
    EXPECT_EQ(count->value, 2);
    // Without the third argument an unknown name is ignored: nothing is thrown and nothing is
    // created.
    machine->SetParameter("Missing", 1.0f);
    EXPECT_EQ(machine->GetPrameter("Missing"), nullptr);

    Engine::SceneObject* cat = Engine::SceneObject::Create("Cat");
    auto* target = Machine<ObjectParameter>("Target");
    machine->SetParameter("Target", cat);
    EXPECT_EQ(target->Value(), cat);
    machine->SetParameter("Text", std::string("hi"));

    // A cat-action parameter is left alone.
    auto* action = Machine<CatActionTypeParameter>("Action");
    machine->SetParameter("Action", Mewsly::CatActionType::Sleep);
    // The call neither throws nor writes, so the value is still None although the types would fit.
    EXPECT_EQ(action->value, Mewsly::CatActionType::None);

    // Created when missing, with the kind for the value's type.
    machine->SetParameter("Fresh", 2.5f, true);
    machine->SetParameter("Sure", true, true);
    ASSERT_NE(dynamic_cast<FloatParameter*>(machine->GetPrameter("Fresh")), nullptr);
    EXPECT_FLOAT_EQ(static_cast<FloatParameter*>(machine->GetPrameter("Fresh"))->value, 2.5f);
    // A bool creates a SystemObjectParameter, not a BoolParameter, so code that looks for the
    // latter by cast gets null. The value is held inside a variant.
    auto* sure = dynamic_cast<SystemObjectParameter*>(machine->GetPrameter("Sure"));
    ASSERT_NE(sure, nullptr);
    // A parameter created this way has to be bound to the machine, or its own references could not
    // be looked up there.
    EXPECT_EQ(sure->stateMachine.Get(), machine);
    EXPECT_TRUE(sure->Value().get_value<bool>());
}

TEST_F(NamedParameterTest, TheGlobalCollection)
{
    GlobalParameterCollection* collection = GlobalParameterCollection::GetCollection();
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(GlobalParameterCollection::GetCollection(), collection);
    // Addresses are compared because the caller must get the collection's own list and not a copy
    // of it.
    EXPECT_EQ(&GlobalParameterCollection::GetParamters(), &collection->parameters);
    // An empty filter lets every kind through, in the order of the collection.
    EXPECT_EQ(GlobalParameterCollection::GetParamterNames({}),
              (std::vector<std::string>{"Flag", "Speed", "Target", "Flat", "Count", "Spot"}));
    // The filter's types are gone through in turn, so a type given twice lists its names twice.
    EXPECT_EQ(GlobalParameterCollection::GetParamterNames({rttr::type::get<IntParameter>(), rttr::type::get<IntParameter>()}),
              (std::vector<std::string>{"Count", "Count"}));

    Engine::SceneObject* camera = Engine::SceneObject::Create("Camera");
    // Inactive while the component is added, so that paramterName is set before activation makes
    // the component store its object.
    camera->SetActive(false);
    camera->AddComponent<AddToParameterCollection>()->paramterName = "Spot";
    camera->SetActive(true);
    EXPECT_EQ(Global<ObjectParameter>("Spot")->Value(), camera);
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    other->SetActive(false);
    other->AddComponent<AddToParameterCollection>()->paramterName = "Speed";
    other->SetActive(true);
    // "Speed" holds a float, so the scene object does not fit and the value stays at 4.
    EXPECT_FLOAT_EQ(Global<FloatParameter>("Speed")->value, 4.0f);
}

TEST_F(NamedParameterTest, WithoutACollectionGlobalLookupsFindNothing)
{
    // Replaces the root chosen in SetUp with a folder that has no collection. TearDown sets the
    // default again.
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/behaviour/empty");
    EXPECT_EQ(GlobalParameterCollection::GetCollection(), nullptr);
    EXPECT_EQ(GlobalParameterCollection::GetParameter("Speed"), nullptr);
    // The list can be read even without a collection; it is then empty, so callers need no null
    // test.
    EXPECT_TRUE(GlobalParameterCollection::GetParamters().empty());
    EXPECT_TRUE(GlobalParameterCollection::GetParamterNames({}).empty());
    // An unresolved reference gives the parameter's own value, here the default 0.
    EXPECT_FLOAT_EQ(Ref<FloatParameter>("Speed")->Value(), 0.0f);
}

TEST_F(NamedParameterTest, ListsAndSystemObjectsAreReferencesOnceLoaded)
{
    // These two kinds start out as references, so their value is looked up by name unless
    // isConstant is changed.
    EXPECT_FALSE(Engine::DataAsset::Create<ListParameter>()->isConstant);
    EXPECT_FALSE(Engine::DataAsset::Create<SystemObjectParameter>()->isConstant);
    auto* stored = Machine<ListParameter>("Items");
    auto* reader = Ref<ListParameter>("Items");
    // The reader hands out the very list stored in the target, so a change made through one is
    // seen through the other.
    EXPECT_EQ(reader->Value(), stored->value);
    EXPECT_NE(stored->value, nullptr);
}

} // namespace
