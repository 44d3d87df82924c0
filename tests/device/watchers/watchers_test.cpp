/*
 * Checks the components that watch application state and network reachability and announce changes
 * through static or instance events and the event bus. The fixture listens on the bus and writes
 * what it hears to a journal, to which tests add lines from their own subscriptions, so the order
 * of the two channels is visible. It also installs a fake pinger that holds each request until the
 * test completes it, which puts ping timing under the test's control. The last test uses the real
 * ICMP exchange on the loopback address instead.
 */
#include "device/watchers/detect_application_quit.h"
#include "device/watchers/detect_network_reachability.h"
#include "engine/core/application.h"
#include "engine/device/network.h"
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"
#include "foundation/jobs/coroutine.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::NetworkReachability;
using Engine::PingResult;
using Qor::Platform::DetectApplicationQuit;
using Qor::Platform::DetectNetworkReachability;

// Keeps each request and completes it when told, from a thread of its own.
class FakePinger : public Engine::Pinger {
public:
    // Only stores the request and its callback, so a ping stays pending until Complete is called.
    // Both vectors grow together, and one index names a request and its callback.
    void Send(const Engine::PingRequest& request, std::function<void(const PingResult&)> onComplete) override
    {
        requests.push_back(request);
        callbacks.push_back(std::move(onComplete));
    }
    // Runs the callback on another thread, as a real pinger may, but joins before returning, so
    // the test can check the outcome at once. The join also keeps the by-reference captures valid.
    // An index that was never sent makes at() throw inside the worker, which ends the process. The
    // callback stays stored, so a ping that the watcher has abandoned can still be completed late.
    void Complete(std::size_t index, PingResult result)
    {
        std::thread worker([&] { callbacks.at(index)(result); });
        worker.join();
    }

    std::vector<Engine::PingRequest> requests;
    std::vector<std::function<void(const PingResult&)>> callbacks;
};

class WatchersTest : public TestSupport::EngineTest {
protected:
    // Each listener is registered under this and a name of its own, and the destructor has to
    // repeat the same pairs. The pinger already exists here because its member initializer runs
    // before this body.
    WatchersTest()
    {
        auto* bus = Qor::EventSystem::Instance();
        bus->AddListener<Qor::ApplicationPauseEvent>(
            {this, "pause"}, [this](Qor::ApplicationPauseEvent& e) { journal.push_back(std::string("bus:pause:") + (e.IsPaused ? "1" : "0")); });
        bus->AddListener<Qor::ApplicationFocusEvent>(
            {this, "focus"}, [this](Qor::ApplicationFocusEvent& e) { journal.push_back(std::string("bus:focus:") + (e.IsFocused ? "1" : "0")); });
        bus->AddListener<Qor::ApplicationQuitEvent>({this, "quit"}, [this](Qor::ApplicationQuitEvent&) { journal.push_back("bus:quit"); });
        bus->AddListener<Qor::NetworkReachabilityEvent>({this, "reach"}, [this](Qor::NetworkReachabilityEvent& e) {
            journal.push_back("bus:reach:" + std::to_string(static_cast<int>(e.Reachability)));
        });
        Engine::Network::SetPinger(pinger);
    }
    ~WatchersTest() override
    {
        auto* bus = Qor::EventSystem::Instance();
        bus->RemoveListener<Qor::ApplicationPauseEvent>({this, "pause"});
        bus->RemoveListener<Qor::ApplicationFocusEvent>({this, "focus"});
        bus->RemoveListener<Qor::ApplicationQuitEvent>({this, "quit"});
        bus->RemoveListener<Qor::NetworkReachabilityEvent>({this, "reach"});
        // Clears a static flag, so that a test which quits the application does not leave the next
        // one in a shutting-down state.
        Qor::CachedComponent::SetIsApplicationShuttingDown(false);
    }

    // Sets the reachability before asking for the instance, so a watcher that starts here already
    // sees it. The loopback address replaces the configured one.
    DetectNetworkReachability* Watcher(NetworkReachability reachability)
    {
        Engine::Network::SetReachability(reachability);
        auto* watcher = DetectNetworkReachability::Instance();
        watcher->pingAddress = "127.0.0.1";
        return watcher;
    }

    std::vector<std::string> journal;
    std::shared_ptr<FakePinger> pinger = std::make_shared<FakePinger>();
};

TEST_F(WatchersTest, PauseFocusAndQuitAreAnnouncedTwice)
{
    auto pause = DetectApplicationQuit::OnApplicationPauseEvent.Subscribe(
        [this](bool paused) { journal.push_back(std::string("static:pause:") + (paused ? "1" : "0")); });
    auto focus = DetectApplicationQuit::OnApplicationFocusEvent.Subscribe(
        [this](bool focused) { journal.push_back(std::string("static:focus:") + (focused ? "1" : "0")); });
    auto quit = DetectApplicationQuit::OnApplicationQuitEvent.Subscribe([this] { journal.push_back("static:quit"); });
    // The watcher has to exist before the first message is sent, or nothing would forward it.
    ASSERT_NE(DetectApplicationQuit::Instance(), nullptr);

    Engine::Application::SendFocus(false);
    Engine::Application::SendPause(true);
    {
        // The two messages in this block leave no line in the journal, and forwarding resumes when
        // the scope ends.
        Engine::ScopedPlayMode editor(true, true); // not forwarded inside the editor
        Engine::Application::SendPause(false);
        Engine::Application::SendFocus(true);
    }
    Engine::Application::SendPause(false);
    Engine::Application::SendFocus(true);
    Engine::Application::Quit();
    Step();

    const std::vector<std::string> expected = {
        "static:focus:0", "bus:focus:0", "static:pause:1", "bus:pause:1", "static:pause:0",
        "bus:pause:0",    "static:focus:1", "bus:focus:1", "static:quit", "bus:quit",
    };
    // Five messages outside the editor scope give ten lines. Here the static event comes before
    // the bus, the reverse of the reachability watcher.
    EXPECT_EQ(journal, expected);
}

TEST_F(WatchersTest, ReachabilityChangesAreAnnouncedOnceEach)
{
    // Set before the instance is requested, so the watcher starts offline.
    Engine::Network::SetReachability(NetworkReachability::NotReachable);
    auto* watcher = DetectNetworkReachability::Instance();
    int changed = 0;
    auto token = watcher->OnInternetReachabilityChanged.Subscribe([&] {
        ++changed;
        journal.push_back("static:reach");
    });
    Frames(3);
    EXPECT_TRUE(journal.empty()) << "offline at start: nothing to announce";

    Engine::Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Frames(3);
    Engine::Network::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Frames(3);
    // The numbers are the enum values: 2 is the local network and 1 carrier data. Going from one
    // kind of connection to the other counts as a change, while the extra frames after each change
    // add nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"bus:reach:2", "static:reach", "bus:reach:1", "static:reach"}));
    EXPECT_EQ(changed, 2);
}

TEST_F(WatchersTest, ADeviceOnlineAtStartAnnouncesItInTheFirstFrame)
{
    Watcher(NetworkReachability::ReachableViaLocalAreaNetwork);
    Step();
    Frames(3);
    // One line although several frames ran, so being online at the start is announced once and not
    // repeated.
    EXPECT_EQ(journal, (std::vector<std::string>{"bus:reach:2"}));
}

TEST_F(WatchersTest, PingOutcomes)
{
    auto* watcher = Watcher(NetworkReachability::ReachableViaLocalAreaNetwork);
    struct Case {
        PingResult result;
        bool available;
        const char* logged;
    };
    // A timeout makes the network unavailable without an error in the log, while a failed and a
    // cancelled ping each log one.
    const Case cases[] = {
        {{PingResult::Status::Success, {}}, true, nullptr},
        {{PingResult::Status::TimedOut, {}}, false, nullptr},
        {{PingResult::Status::Failed, "send: Network is unreachable"}, false, "Ping failed: send: Network is unreachable"},
        {{PingResult::Status::Cancelled, {}}, false, "ping cancelled"},
    };
    for (const Case& c : cases) {
        // Starts from the opposite of the expected value, so the check below passes only if the
        // ping result was really applied.
        watcher->SetInternetAvailable(!c.available);
        log_.Clear();
        watcher->PingReachability();
        watcher->PingReachability(); // pending: sends nothing more
        ASSERT_TRUE(watcher->IsPending());
        // Completes the newest request, which is the one this round has just sent.
        pinger->Complete(pinger->requests.size() - 1, c.result);
        EXPECT_FALSE(watcher->IsPending());
        EXPECT_EQ(watcher->InternetAvailable(), c.available);
        if (c.logged)
            EXPECT_TRUE(log_.Contains(Engine::LogType::Error, c.logged));
        else
            EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
    }
    // Eight calls in four rounds gave four requests, so the second call in each round was dropped
    // while the first was pending.
    ASSERT_EQ(pinger->requests.size(), 4u);
    const Engine::PingRequest& request = pinger->requests.front();
    EXPECT_EQ(request.address, "127.0.0.1");
    EXPECT_EQ(request.timeoutMilliseconds, 5000);
    EXPECT_EQ(request.payload, std::string(32, 'a'));
    EXPECT_EQ(request.timeToLive, 64);
    EXPECT_TRUE(request.dontFragment);
}

TEST_F(WatchersTest, CarrierDataPingsOnlyWhenAllowed)
{
    auto* watcher = Watcher(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Starts as available, so the false passed to the callback comes from the refusal to ping and
    // not from an earlier state.
    watcher->SetInternetAvailable(true);
    std::vector<bool> results;
    Qor::Coroutine::Create(watcher->ExecuteAfterPing(std::nullopt, [&](bool available) { results.push_back(available); }));
    // No frame has run since Create, so the coroutine reached its callback within that call.
    EXPECT_EQ(results, std::vector<bool>{false}) << "completes in the first step";
    EXPECT_TRUE(pinger->requests.empty());

    watcher->allowCarrierDataNetwork = true;
    // The address given here takes the place of pingAddress for this request.
    watcher->PingReachability("127.0.0.3");
    ASSERT_EQ(pinger->requests.size(), 1u);
    EXPECT_EQ(pinger->requests[0].address, "127.0.0.3");
}

TEST_F(WatchersTest, ExecuteAfterPingWaitsAndALateAbandonedPingChangesNothing)
{
    auto* watcher = Watcher(NetworkReachability::ReachableViaLocalAreaNetwork);
    std::vector<bool> results;
    Qor::Coroutine::Create(watcher->ExecuteAfterPing(std::nullopt, [&](bool available) { results.push_back(available); }));
    Frames(2);
    // The callback must not run while the ping is unanswered, however many frames pass.
    EXPECT_TRUE(results.empty());

    // A second caller with an address abandons the first ping and starts its own.
    Qor::Coroutine::Create(watcher->ExecuteAfterPing("127.0.0.2", [&](bool available) { results.push_back(available); }));
    ASSERT_EQ(pinger->requests.size(), 2u);
    // The first ping reports success, but it was abandoned, so it must neither end the pending
    // state nor reach a callback.
    pinger->Complete(0, {PingResult::Status::Success, {}}); // late: ignored
    EXPECT_TRUE(watcher->IsPending());
    Frames(2);
    EXPECT_EQ(results, std::vector<bool>{}) << "both wait for the new ping";

    pinger->Complete(1, {PingResult::Status::TimedOut, {}});
    Frames(2);
    // The first caller also receives the outcome of the second ping: both get false from the
    // timeout, although the abandoned ping had succeeded.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

TEST_F(WatchersTest, PauseMakesTheReachabilityWatcherInactive)
{
    auto* watcher = Watcher(NetworkReachability::NotReachable);
    std::vector<std::string> heard;
    auto active = watcher->OnBecameActive.Subscribe([&] { heard.push_back("active"); });
    auto inactive = watcher->OnBecameInactive.Subscribe([&] { heard.push_back("inactive"); });
    Engine::Application::SendPause(true);
    Engine::Application::SendPause(false);
    Engine::Application::SendFocus(false); // focus counts only inside the editor
    {
        Engine::ScopedPlayMode editor(true, true);
        Engine::Application::SendFocus(true);
    }
    // Pausing gives "inactive" and resuming "active". The loss of focus outside the editor adds
    // nothing, and the focus gained inside it adds the second "active". The event is therefore
    // raised again even when the watcher was already active.
    EXPECT_EQ(heard, (std::vector<std::string>{"inactive", "active", "active"}));
}

TEST(IcmpPingerTest, EchoesOnTheLoopbackOnly)
{
    Engine::PingRequest request;
    request.address = "127.0.0.1";
    request.timeoutMilliseconds = 2000;
    request.payload = std::string(32, 'a');
    // Calls the exchange directly and waits for its result, with no watcher or installed pinger
    // involved.
    const PingResult result = Engine::IcmpPinger::Exchange(request);
    // Some systems do not let an ordinary process open an ICMP socket. That says nothing about the
    // exchange itself, so the test is skipped, while other failures still count.
    if (result.status == PingResult::Status::Failed && result.error.starts_with("no ICMP socket"))
        GTEST_SKIP() << "this machine allows no ICMP socket: " << result.error;
    EXPECT_EQ(result.status, PingResult::Status::Success) << result.error;

    // An address that cannot be parsed is reported through the status and not by an exception.
    request.address = "not an address";
    EXPECT_EQ(Engine::IcmpPinger::Exchange(request).status, PingResult::Status::Failed);
}

} // namespace
