/*
 * Checks how events travel from a sender through a bus to its listeners, and what becomes of the
 * event object afterwards. SendEvent takes an event from the pool of its type, lets an optional
 * callback fill it, and hands it to the listeners registered for that exact type. When the
 * dispatch ends, even by an exception, the event goes back to its pool. Several tests therefore
 * compare addresses: the next object taken from the pool should be the one just sent. The pools
 * are shared by the tests, whereas the fixture gives each of its tests a fresh bus.
 */
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Qor {
namespace {

using EventSystemExtensions::SendEvent;

// Has a derived event below, so the tests can tell exact type matching from matching by base
// class.
class PlayerEvent : public GameEvent {};
class PlayerRecordEvent : public PlayerEvent {
public:
    int ChangeType = 0;
    // Resets the payload on return, so a reused object does not carry the previous sender's value.
    void OnReturnedToPool() noexcept override { ChangeType = 0; }
};

// A bus of the test's own, so no listener leaks from one test into another.
class EventSystemTest : public ::testing::Test {
protected:
    // Registers a listener that appends its name to heard. The address of heard and the name form
    // the key that RemoveListener needs later. The lambda refers to heard and copies just the name
    // pointer, so both must outlive the last send that reaches it.
    template <class T>
    void Listen(const char* name, std::vector<std::string>& heard)
    {
        bus.AddListener<T>({&heard, name}, [&heard, name](T&) { heard.emplace_back(name); });
    }

    EventSystem bus;
};

TEST_F(EventSystemTest, ListenersHearOnlyTheirExactEventType)
{
    std::vector<std::string> heard;
    Listen<PlayerEvent>("base", heard);
    Listen<PlayerRecordEvent>("record", heard);

    SendEvent<PlayerRecordEvent>(bus);
    EXPECT_EQ(heard, std::vector<std::string>{"record"});

    heard.clear();
    SendEvent<PlayerEvent>(bus);
    EXPECT_EQ(heard, std::vector<std::string>{"base"});
}

TEST_F(EventSystemTest, ListenersRunInOrderOfAddingAndRemoveTakesTheLastOccurrence)
{
    std::vector<std::string> heard;
    Listen<GamePauseEvent>("a", heard);
    Listen<GamePauseEvent>("b", heard);
    Listen<GamePauseEvent>("a", heard);

    SendEvent<GamePauseEvent>(bus);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));

    heard.clear();
    // The list is a, b, a. Dropping the last match leaves a, b, whereas dropping the first would
    // leave b, a.
    bus.RemoveListener<GamePauseEvent>({&heard, "a"});
    SendEvent<GamePauseEvent>(bus);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));

    // Unknown listeners and types without entry change nothing.
    heard.clear();
    bus.RemoveListener<GamePauseEvent>({&heard, "never added"});
    bus.RemoveListener<ResolutionEvent>({&heard, "a"});
    SendEvent<GamePauseEvent>(bus);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventSystemTest, EventWithoutListenersGoesBackToItsPoolCleared)
{
    // Kept for comparing addresses, since the event is back in its pool once SendEvent returns.
    PlayerPrefsEvent* sent = nullptr;
    SendEvent<PlayerPrefsEvent>(bus, [&](PlayerPrefsEvent& e) {
        e.Key = "Audio.Volume";
        sent = &e;
    });
    auto next = ObjectPoolManager::CreateObject<PlayerPrefsEvent>();
    EXPECT_EQ(next.get(), sent);
    EXPECT_TRUE(next->Key.empty());
}

TEST_F(EventSystemTest, ListenerSeesTheFilledEventWhichIsClearedAfterDispatch)
{
    NetworkReachabilityEvent* seen = nullptr;
    // Differs from the value sent, so the later match proves that the event was filled before the
    // listener ran.
    NetworkReachability heard = NetworkReachability::NotReachable;
    bus.AddListener<NetworkReachabilityEvent>({this, "OnReachability"}, [&](NetworkReachabilityEvent& e) {
        seen = &e;
        heard = e.Reachability;
    });
    SendEvent<NetworkReachabilityEvent>(
        bus, [](auto& e) { e.Reachability = NetworkReachability::ReachableViaLocalAreaNetwork; });

    EXPECT_EQ(heard, NetworkReachability::ReachableViaLocalAreaNetwork);
    auto next = ObjectPoolManager::CreateObject<NetworkReachabilityEvent>();
    EXPECT_EQ(next.get(), seen);
    EXPECT_EQ(next->Reachability, NetworkReachability::NotReachable);
}

TEST_F(EventSystemTest, FocusEventIsReusedWithoutBeingCleared)
{
    std::vector<ApplicationFocusEvent*> seen;
    std::vector<bool> values;
    bus.AddListener<ApplicationFocusEvent>({this, "OnFocus"}, [&](ApplicationFocusEvent& e) {
        seen.push_back(&e);
        values.push_back(e.IsFocused);
    });
    SendEvent<ApplicationFocusEvent>(bus, [](auto& e) { e.IsFocused = true; });
    // This callback sets nothing. It reads the true left by the first send, which shows that the
    // object came back without a reset.
    SendEvent<ApplicationFocusEvent>(bus, [](auto& e) { EXPECT_TRUE(e.IsFocused); });

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
}

TEST_F(EventSystemTest, NestedSendOfTheSameTypeGetsAnotherObject)
{
    std::vector<AchievementEvent*> seen;
    bus.AddListener<AchievementEvent>({this, "OnAchievement"}, [&](AchievementEvent& e) {
        seen.push_back(&e);
        // Limits the recursion to one nested send: in the inner call the size is already 2. The
        // outer event is still being dispatched then, so the pool cannot hand it out again.
        if (seen.size() == 1)
            SendEvent<AchievementEvent>(bus);
    });
    SendEvent<AchievementEvent>(bus);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0], seen[1]);
}

TEST_F(EventSystemTest, ListenersChangedDuringDispatchTakeEffectWithTheNextEvent)
{
    std::vector<std::string> heard;
    // The first event still reaches "second", although it has been removed, and does not reach
    // "late", although it has been added. The listener also removes itself and then goes on using
    // its captures, so the dispatch must keep the running function alive.
    bus.AddListener<GamePauseEvent>({this, "first"}, [&](GamePauseEvent&) {
        heard.emplace_back("first");
        bus.RemoveListener<GamePauseEvent>({this, "first"});
        bus.RemoveListener<GamePauseEvent>({this, "second"});
        Listen<GamePauseEvent>("late", heard);
    });
    bus.AddListener<GamePauseEvent>({this, "second"}, [&](GamePauseEvent&) { heard.emplace_back("second"); });

    SendEvent<GamePauseEvent>(bus);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    heard.clear();
    SendEvent<GamePauseEvent>(bus);
    EXPECT_EQ(heard, std::vector<std::string>{"late"});
}

TEST_F(EventSystemTest, ThrowingListenerStopsTheDispatchButTheEventReturnsToItsPool)
{
    std::vector<std::string> heard;
    MenuSwitchEvent* sent = nullptr;
    // Registered ahead of "after", so the exception leaves that listener without the event.
    bus.AddListener<MenuSwitchEvent>({this, "throws"}, [&](MenuSwitchEvent& e) {
        sent = &e;
        throw std::runtime_error("listener failed");
    });
    Listen<MenuSwitchEvent>("after", heard);

    EXPECT_THROW(SendEvent<MenuSwitchEvent>(bus), std::runtime_error);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ObjectPoolManager::CreateObject<MenuSwitchEvent>().get(), sent);
}

TEST_F(EventSystemTest, EventMadeByTheCallerIsKeptOnlyByAnExistingPool)
{
    // Local to this test and not requested from ObjectPoolManager, so no pool exists for it and
    // the bus has to let the event be destroyed. The counter lives outside the object because it
    // is read after the destruction.
    class NeverPooledEvent : public GameEvent {
    public:
        explicit NeverPooledEvent(int* destroyed = nullptr) : destroyed_(destroyed) {}
        ~NeverPooledEvent() override
        {
            if (destroyed_)
                ++*destroyed_;
        }

    private:
        int* destroyed_;
    };
    int destroyed = 0;
    bus.SendEvent(Pooled<IEvent>(new NeverPooledEvent(&destroyed)));
    EXPECT_EQ(destroyed, 1);

    ObjectPoolManager::CreateObject<PlayerRecordEvent>(); // makes sure the pool exists
    auto* own = new PlayerRecordEvent();
    bus.SendEvent(Pooled<IEvent>(own));
    // The pool now has at least two free objects, the one from the call above and own. Getting own
    // back shows that the last object returned is handed out first.
    EXPECT_EQ(ObjectPoolManager::CreateObject<PlayerRecordEvent>().get(), own);
}

TEST(EventSystemInstanceTest, InstanceIsOneBusForTheProcess)
{
    EXPECT_EQ(EventSystem::Instance(), EventSystem::Instance());
    bool heard = false;
    EventSystem::Instance()->AddListener<ResolutionEvent>({&heard, "OnResolution"}, [&](ResolutionEvent&) { heard = true; });
    SendEvent<ResolutionEvent>(*EventSystem::Instance());
    // This bus outlives the test, and the listener refers to a local variable, so it must be
    // removed before the test ends.
    EventSystem::Instance()->RemoveListener<ResolutionEvent>({&heard, "OnResolution"});
    EXPECT_TRUE(heard);
}

} // namespace
} // namespace Qor
