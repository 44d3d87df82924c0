/*
 * Checks the list actions in two ways. The first fixture makes single actions, calls OnEnter and
 * looks at the list they changed, including which element type was boxed and which indices are
 * refused. The second builds a whole state machine around the iterator, because its result is
 * spread over frames: one element stored and one event sent per step. Lists are held by shared
 * pointer, so several parameters and tests can look at the same one.
 */
#include "behaviour/actions/action_test.h"

#include "behaviour/actions/list_actions.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/scene_object.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;
using Strings = std::vector<std::string>;

class ListActionsTest : public ActionTest {
protected:
    // A list parameter holding the values.
    static ListParameter* ListOf(std::initializer_list<rttr::variant> values)
    {
        auto* list = Make<ListParameter>();
        list->SetValue(std::make_shared<ParameterList>(values));
        return list;
    }
    // The parameter must already have a list, since the pointer is followed unchecked. An element
    // that is not a string appears as "?" instead of stopping the test.
    static Strings Texts(const ListParameter& list)
    {
        Strings texts;
        for (const rttr::variant& element : *list.value)
            texts.push_back(element.is_type<std::string>() ? element.get_value<std::string>() : "?");
        return texts;
    }
    // Every typed input of an Add or Insert set to a value of its own.
    template <class A>
    A* WithInputs(ElementType type)
    {
        // All inputs are filled whatever the type is, so an action that picks the wrong one gives
        // a recognisably wrong value.
        auto* action = Make<A>();
        action->type = type;
        action->addInt = Constant<IntParameter>(7);
        action->addFloat = Constant<FloatParameter>(2.5f);
        action->addString = Constant<StringParameter>(std::string("cat"));
        action->addObject = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(cat));
        action->addVector2 = Constant<Vector2Parameter>(Engine::Vector2(1, 2));
        action->addVector3 = Constant<Vector3Parameter>(Engine::Vector3(1, 2, 3));
        action->addBool = Constant<BoolParameter>(true);
        action->addColor = Constant<ColorParameter>(Engine::Color(1, 0, 0, 1));
        action->addSystemObject = Constant<SystemObjectParameter>(rttr::variant(4.5));
        return action;
    }
    rttr::variant Added(ElementType type)
    {
        auto* add = WithInputs<List::Add>(type);
        // No list is put into this parameter, so Add must cope with that as well.
        add->list = Make<ListParameter>();
        add->OnEnter();
        EXPECT_EQ(add->list->value->size(), 1u);
        // EXPECT does not end the function, so the element is taken only if there is one.
        return add->list->value->empty() ? rttr::variant() : add->list->value->front();
    }

    Engine::SceneObject* cat = Engine::SceneObject::Create("Cat");
};

TEST_F(ListActionsTest, AddAppendsTheInputTheTypeSelectsBoxed)
{
    EXPECT_EQ(Added(ElementType::Int).get_value<std::int32_t>(), 7);
    EXPECT_EQ(Added(ElementType::Float).get_value<float>(), 2.5f);
    EXPECT_EQ(Added(ElementType::String).get_value<std::string>(), "cat");
    EXPECT_EQ(Added(ElementType::Object).get_value<Engine::Handle<Engine::Object>>().Get(), cat);
    EXPECT_EQ(Added(ElementType::Vector2).get_value<Engine::Vector2>(), Engine::Vector2(1, 2));
    EXPECT_EQ(Added(ElementType::Vector3).get_value<Engine::Vector3>(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(Added(ElementType::Bool).get_value<bool>(), true);
    EXPECT_EQ(Added(ElementType::Color).get_value<Engine::Color>(), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Added(ElementType::SystemObject).get_value<double>(), 4.5);

    // The value 42 is outside the element types tested above. Add still gives the parameter a
    // list, but puts nothing in it and does not finish.
    auto* add = WithInputs<List::Add>(static_cast<ElementType>(42));
    add->list = Make<ListParameter>();
    add->OnEnter();
    // ASSERT, because the next line follows the pointer.
    ASSERT_TRUE(add->list->value);
    EXPECT_TRUE(add->list->value->empty());
    EXPECT_FALSE(add->IsFinished());
}

TEST_F(ListActionsTest, AddThroughAReferenceGivesAListParameterWithoutAListItsFirst)
{
    auto* graph = Graph();
    auto* items = AddParameter<ListParameter>(graph, "Items");
    auto* add = WithInputs<List::Add>(ElementType::String);
    add->list = Ref<ListParameter>("Items");
    // Initialize ties the reference to the graph's "Items" by name. The new list must then turn up
    // in that parameter, not just in the action's reference.
    add->Initialize(graph);
    ASSERT_FALSE(items->value);
    add->OnEnter();
    ASSERT_TRUE(items->value);
    EXPECT_EQ(Texts(*items), Strings{"cat"});
}

TEST_F(ListActionsTest, InsertPutsTheElementAtTheIndexAndRefusesOneOutsideTheList)
{
    auto* insert = WithInputs<List::Insert>(ElementType::Float);
    insert->list = ListOf({std::string("a"), std::string("b")});
    insert->index = Constant<IntParameter>(0);
    insert->OnEnter();
    ASSERT_EQ(insert->list->value->size(), 3u);
    EXPECT_TRUE(insert->list->value->front().is_type<float>());
    EXPECT_EQ(insert->list->value->front().get_value<float>(), 2.5f);

    insert->type = ElementType::String;
    // The list is now 2.5, a, b. Index 3 equals its size, which is allowed and appends.
    insert->index->value = 3;
    insert->OnEnter();
    EXPECT_EQ(insert->list->value->back().get_value<std::string>(), "cat");

    // With four elements, 5 lies beyond even the appending position. A refused insert must leave
    // the size at 4.
    for (int outside : {-1, 5}) {
        insert->index->value = outside;
        EXPECT_THROW(insert->OnEnter(), StateMachineError) << outside;
        EXPECT_EQ(insert->list->value->size(), 4u);
    }
}

TEST_F(ListActionsTest, RemoveAtClearReverseAndCountChangeTheListInPlace)
{
    ListParameter* list = ListOf({std::string("a"), std::string("b"), std::string("c"), std::string("d")});
    // Holding the pointer keeps the first list alive, so a replacement could not take its address
    // and pass the comparison at the end.
    const std::shared_ptr<ParameterList> same = list->value;

    auto* removeAt = Make<List::RemoveAt>();
    removeAt->list = list;
    removeAt->index = Constant<IntParameter>(1);
    removeAt->OnEnter();
    EXPECT_EQ(Texts(*list), (Strings{"a", "c", "d"}));
    // Three elements are left, so 3 is already outside: unlike Insert, RemoveAt does not accept an
    // index equal to the size.
    for (int outside : {-1, 3}) {
        removeAt->index->value = outside;
        EXPECT_THROW(removeAt->OnEnter(), StateMachineError) << outside;
    }

    auto* reverse = Make<List::Reverse>();
    reverse->list = list;
    reverse->OnEnter();
    EXPECT_EQ(Texts(*list), (Strings{"d", "c", "a"}));

    auto* count = Make<GetListCount>();
    count->list = list;
    count->store = Constant<IntParameter>(0);
    count->OnEnter();
    EXPECT_EQ(count->store->value, 3);
    EXPECT_TRUE(count->IsFinished());

    auto* clear = Make<List::Clear>();
    clear->list = list;
    clear->OnEnter();
    EXPECT_TRUE(list->value->empty());
    // Clear empties the list it was given and does not swap in a new one, so others holding that
    // list see it empty too.
    EXPECT_EQ(list->value, same);
    EXPECT_FALSE(clear->IsFinished());
}

// The iterator in the default state Loop over the machine's "Items", storing texts into
// "Item"; the runner's events are written down as "<event>:<Item>".
class ListIteratorTest : public ActionTest {
protected:
    // Builds and starts the machine but does not step it. The first Step afterwards only enters
    // Loop; elements follow from the second one. By default the reset parameter is "Reset", which
    // starts as true.
    StateMachineBehaviour* RunIterator(const ParameterList& items, int startIndex, int endIndex,
                                       BoolParameter* reset = Ref<BoolParameter>("Reset"))
    {
        auto* graph = Graph("Iterator");
        AddAny(graph);
        AddParameter<ListParameter>(graph, "Items");
        MachineParameter<StringParameter>(graph, "Item", std::string());
        MachineParameter<IntParameter>(graph, "Number", 0);
        MachineParameter<IntParameter>(graph, "Index", 0);
        MachineParameter<BoolParameter>(graph, "Reset", true);
        State* loop = AddState(graph, "Loop", true);
        auto* iterator = AddNode<List::GetNextElement>(loop, "iterator");
        iterator->list = Ref<ListParameter>("Items");
        iterator->reset = reset;
        iterator->loopEvent = Constant<StringParameter>(std::string("next"));
        iterator->finishedEvent = Constant<StringParameter>(std::string("done"));
        iterator->startIndex = Constant<IntParameter>(startIndex);
        iterator->endIndex = Constant<IntParameter>(endIndex);
        iterator->type = ElementType::String;
        iterator->currentIndex = Ref<IntParameter>("Index");
        iterator->storeString = Ref<StringParameter>("Item");
        iterator->storeInt = Ref<IntParameter>("Number");
        // Sits behind the iterator in the same state, so the journal shows whether a step got past
        // the iterator.
        AddAction(loop, "after");
        // Gives a test somewhere to go in order to leave Loop and enter it again.
        AddState(graph, "Away");

        StateMachineBehaviour* runner = Run(graph);
        // The items go into the running machine's own parameter, which is why this comes after
        // Run.
        Running<ListParameter>(runner, "Items")->SetValue(std::make_shared<ParameterList>(items));
        // Reads "Item" at the moment the event arrives, so the recorded text is right only if the
        // iterator stores the element before it sends the event. The events themselves carry no
        // parameter.
        runner->AddReceiveEventListener([this, runner](const std::string& name, const rttr::variant& parameter) {
            EXPECT_FALSE(parameter.is_valid());
            events.push_back(name + ":" + Running<StringParameter>(runner, "Item")->value);
        });
        return runner;
    }
    static ParameterList Texts(std::initializer_list<const char*> texts)
    {
        ParameterList list;
        for (const char* text : texts)
            list.emplace_back(std::string(text));
        return list;
    }
    // The events of each frame after the entering one.
    std::vector<Strings> EventsPerFrame(int frames)
    {
        // The events are cleared before each step, so an empty entry means a frame in which none
        // was sent.
        std::vector<Strings> perFrame;
        for (int i = 0; i < frames; ++i) {
            events.clear();
            Step();
            perFrame.push_back(events);
        }
        return perFrame;
    }

    Strings events;
};

TEST_F(ListIteratorTest, DeliversOneElementPerFrameThenTheFinishedEvent)
{
    StateMachineBehaviour* runner = RunIterator(Texts({"a", "b", "c"}), 0, 0);
    Step();
    EXPECT_TRUE(events.empty()); // entry only
    // Entering used up the reset: the flag was true and is now false.
    EXPECT_FALSE(Running<BoolParameter>(runner, "Reset")->value);
    // The finished event takes a frame of its own, and "Item" still holds the last element then,
    // hence "done:c". The fifth frame stays silent.
    EXPECT_EQ(EventsPerFrame(5), (std::vector<Strings>{{"next:a"}, {"next:b"}, {"next:c"}, {"done:c"}, {}}));
    EXPECT_TRUE(Copied<List::GetNextElement>(runner, "iterator")->IsFinished());
}

TEST_F(ListIteratorTest, TheRangeIsInclusiveAndAnEndOfZeroMeansTheLastElement)
{
    struct Case {
        ParameterList items;
        int startIndex;
        int endIndex;
        Strings expected;
    };
    // From 1 to 2 of a, b, c, d gives b and c, and d is never reached. From 2 with an end of 0
    // runs to the last element, c. An empty list goes straight to the finished event with "Item"
    // still empty.
    const Case cases[] = {
        {Texts({"a", "b", "c", "d"}), 1, 2, {"next:b", "next:c", "done:c"}},
        {Texts({"a", "b", "c"}), 2, 0, {"next:c", "done:c"}},
        {Texts({}), 0, 0, {"done:"}},
    };
    for (const Case& c : cases) {
        RunIterator(c.items, c.startIndex, c.endIndex);
        events.clear();
        // One frame for entering and one spare at the end, where an event too many would show.
        Frames(static_cast<int>(c.expected.size()) + 2);
        EXPECT_EQ(events, c.expected) << c.startIndex << ".." << c.endIndex;
    }
}

TEST_F(ListIteratorTest, AResetMarkedNoneResumesTheLoopOnReentry)
{
    auto* none = Ref<BoolParameter>("None");
    StateMachineBehaviour* runner = RunIterator(Texts({"a", "b", "c"}), 0, 0, none);
    // The name "None" must have marked the parameter as none, or the rest would test an ordinary
    // reset.
    ASSERT_TRUE(Copied<List::GetNextElement>(runner, "iterator")->reset->isNone);
    // One frame to enter, then a and b; c is still to come.
    Frames(3);
    EXPECT_EQ(events, (Strings{"next:a", "next:b"}));

    // Both changes happen at once, outside a step, so the next Step already delivers an element.
    // It is c and not a: the position outlived leaving the state.
    runner->SetState("Away");
    runner->SetState("Loop");
    EXPECT_EQ(EventsPerFrame(2), (std::vector<Strings>{{"next:c"}, {"done:c"}}));
}

TEST_F(ListIteratorTest, AnElementOfAnotherTypeEndsTheStepWithTheIndexAlreadyAdvanced)
{
    ParameterList items{rttr::variant(std::int32_t{1}), rttr::variant(std::string("x"))};
    StateMachineBehaviour* runner = RunIterator(items, 0, 0);
    // RunIterator sets the type to String, so it is changed on the running copy before the first
    // step.
    Copied<List::GetNextElement>(runner, "iterator")->type = ElementType::Int;
    Frames(2);
    EXPECT_EQ(Running<IntParameter>(runner, "Number")->value, 1);
    // Drops the entries of the good frames, so that what follows belongs to the failing step
    // alone.
    Journal().clear();
    events.clear();

    // The string at index 1 is read as an Int. The error is logged and the step ends before an
    // event is sent, with "Number" keeping the 1 from the first element, yet "Index" already
    // points at the string.
    Step();
    EXPECT_TRUE(log_.Contains(Engine::LogType::Exception, "List.GetNextElement"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Journal(), Strings{}); // "after" skipped
    EXPECT_EQ(Running<IntParameter>(runner, "Index")->value, 1);
    EXPECT_EQ(Running<IntParameter>(runner, "Number")->value, 1);

    // Since the index had moved on, the bad element is not tried again: the iterator finishes and
    // "after" runs once more. "Item" was never written, so the text is empty.
    Step();
    EXPECT_EQ(events, Strings{"done:"});
    EXPECT_EQ(Journal(), Strings{"after:Update"});
}

} // namespace
