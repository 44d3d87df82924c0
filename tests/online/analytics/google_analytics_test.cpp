/*
 * Sends analytics hits over real HTTP to a server inside the test process and checks what arrives,
 * what fails and what is never sent. The fixture points the endpoint setting at that server, and
 * tests call Settle after a hit to run frames until its request is over. Received bodies are then
 * split into ordered fields and compared. Other tests stall the server to exercise time-outs, the
 * bounded queue and shutdown, or check the rule for endpoints and the install id.
 */
#include "online/analytics/google_analytics.h"

#include "device/settings/runtime_player_settings.h"
#include "engine/services/device_identifier.h"
#include "engine/services/http_client.h"
#include "support/engine_fixture.h"
#include "support/loopback_http_server.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Engine::HttpClient;
using Qor::Platform::RuntimePlayerSettings;
using Qor::Platform::Tracking::GoogleAnalytics;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Undoes form encoding: a plus becomes a space and %XX the byte with that hex value, so
// "%26tid%3Dx" gives "&tid=x". A percent sign without two characters after it is copied as it is;
// two that do not start with a hex digit make stoi throw.
std::string Decode(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// A form body as its fields, in order.
Fields Parse(const std::string& body)
{
    Fields fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        // Splitting comes before decoding, so an encoded ampersand stays inside its value. For the
        // last field find returns npos, which min cuts to the body's size; start then moves past
        // the end and the loop stops. An empty body yields one field with an empty key and value.
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        fields.emplace_back(Decode(pair.substr(0, eq)), eq == std::string::npos ? "" : Decode(pair.substr(eq + 1)));
        start = end + 1;
    }
    return fields;
}

std::vector<std::string> Keys(const Fields& fields)
{
    std::vector<std::string> keys;
    for (const auto& field : fields)
        keys.push_back(field.first);
    return keys;
}

std::string Value(const Fields& fields, const std::string& key)
{
    for (const auto& [k, v] : fields)
        if (k == key)
            return v;
    return "<none>";
}

// The hits go to a server in the test process, through the runtime settings.
class MeasurementProtocolTest : public TestSupport::EngineTest {
protected:
    MeasurementProtocolTest() : EngineTest(Engine::RuntimeOptions{false, false}) {}
    void SetUp() override
    {
        GoogleAnalytics::Reset();
        SetSetting(GoogleAnalytics::EndpointSetting, server.Url());
        // Both limits lie well below the 5 s or more that Settle allows, so a stalled post ends as
        // a failure before Settle gives up.
        HttpClient::Current().SetTimeouts(1.0, 2.0);
    }
    void TearDown() override
    {
        // The client stops first, so its worker no longer talks to the server when that member is
        // destroyed after the test.
        HttpClient::Current().Shutdown();
        SetSetting(GoogleAnalytics::EndpointSetting, "");
        GoogleAnalytics::Reset();
    }
    static void SetSetting(const std::string& key, const std::string& value)
    {
        // Changes an existing entry and adds none: with an unknown key the call does nothing.
        for (auto& pair : RuntimePlayerSettings::Instance()->data)
            if (pair.key == key)
                pair.value = value;
    }
    // Runs frames until the last hit's job is over; bounded.
    void Settle()
    {
        // The request runs in real time on another thread, so frames alone would not wait for it.
        // 500 rounds with a 10 ms sleep give it at least 5 s. The extra step after the end lets
        // the main thread act on the result before the test looks at it.
        for (int i = 0; i < 500; ++i) {
            Step();
            const auto& last = GoogleAnalytics::LastRequest();
            if (!last || last->isDone()) {
                Step();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the hit did not end";
    }
    std::vector<Fields> Hits() const
    {
        std::vector<Fields> hits;
        for (const std::string& body : server.Bodies())
            hits.push_back(Parse(body));
        return hits;
    }

    TestSupport::LoopbackHttpServer server;
};

TEST_F(MeasurementProtocolTest, HitsCarryTheirFieldsInOrder)
{
    const std::vector<std::string> defaults = {"v", "tid", "cid", "an", "av", "aid", "vp", "sr", "ul", "cd1", "cd2"};
    // Builds an expected key list: the defaults in front, then the fields of one kind of hit in
    // sending order.
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> keys = defaults;
        keys.insert(keys.end(), tail.begin(), tail.end());
        return keys;
    };
    GoogleAnalytics::SessionStart("UA-7");
    Settle();
    // With an empty label the value 3 is left out as well, so this hit ends with its action.
    GoogleAnalytics::LogEvent("Shop", "Open", "", 3);
    Settle();
    // From here on the screen is remembered: the hits that follow carry cd after the defaults,
    // which the event before it did not.
    GoogleAnalytics::LogScreenView("Hotel");
    Settle();
    GoogleAnalytics::LogEvent("Shop", "Buy", "Sofa", 40);
    Settle();
    GoogleAnalytics::LogTiming("Load", "Main", 1200, "");
    Settle();
    GoogleAnalytics::LogException("boom", true);
    Settle();
    GoogleAnalytics::SessionEnd();
    Settle();
    EXPECT_FALSE(GoogleAnalytics::IsSessionStarted());

    const auto hits = Hits();
    // The start, two events, the screen view, the timing, the exception and the end, in the order
    // of the calls.
    ASSERT_EQ(hits.size(), 7u);
    EXPECT_EQ(Keys(hits[0]), with({"sc"}));
    EXPECT_EQ(Value(hits[0], "sc"), "start");
    EXPECT_EQ(Keys(hits[1]), with({"t", "ec", "ea"})) << "no el or ev for an empty label";
    EXPECT_EQ(Keys(hits[2]), with({"cd", "t"})) << "the screen view carries its screen";
    EXPECT_EQ(Keys(hits[3]), with({"cd", "t", "ec", "ea", "el", "ev"}));
    EXPECT_EQ(Value(hits[3], "el"), "Sofa");
    EXPECT_EQ(Value(hits[3], "ev"), "40");
    EXPECT_EQ(Keys(hits[4]), with({"cd", "t", "utc", "utv", "utt"}));
    EXPECT_EQ(Value(hits[5], "exf"), "1");
    EXPECT_EQ(Keys(hits[6]), with({"cd", "sc"})) << "session hits carry no t";
    EXPECT_EQ(Value(hits[6], "tid"), "UA-7") << "the end hit keeps its session's id";
    for (const Fields& hit : hits) {
        EXPECT_EQ(Value(hit, "v"), "1");
        EXPECT_EQ(Value(hit, "cid"), Engine::DeviceIdentifier::Get());
        EXPECT_EQ(Value(hit, "aid"), RuntimePlayerSettings::BundleIdentifier());
    }
}

TEST_F(MeasurementProtocolTest, AValueHoldingFormSyntaxArrivesAsOneField)
{
    GoogleAnalytics::SessionStart("UA-7");
    Settle();
    GoogleAnalytics::LogEvent("Shop", "Buy", "&tid=x", 1);
    Settle();
    const auto hits = Hits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(Value(hits[1], "el"), "&tid=x");
    EXPECT_EQ(Value(hits[1], "tid"), "UA-7");
    // An unencoded ampersand would have split the label and added a second tid, which Value would
    // miss but the count does not. The start hit has 11 defaults and sc, 12 in all, so 12 - 1 + 5
    // = 16 fields are expected.
    EXPECT_EQ(Keys(hits[1]).size(), Keys(hits[0]).size() - 1 + 5) << "the defaults less sc, and t, ec, ea, el, ev";
}

TEST_F(MeasurementProtocolTest, AFailedPostIsLoggedAndNotRetried)
{
    struct Case {
        const char* what;
        unsigned status;
        bool stall;
    };
    // The second case would be a success by its status, but the stalled server never gets to send
    // it, so the client's time-out has to produce the error.
    for (const Case& c : {Case{"an answer of 500", 500, false}, Case{"no answer", 200, true}}) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case; otherwise the first error would satisfy the check of
        // the second.
        log_.Clear();
        server.SetStatus(c.status);
        if (c.stall)
            server.Stall();
        const std::size_t before = server.Arrived();
        GoogleAnalytics::LogScreenView("Hotel");
        Settle();
        server.Release();
        EXPECT_TRUE(log_.Contains("WWW Error: "));
        EXPECT_EQ(server.Arrived(), before + 1) << "nothing is retried";
    }
}

TEST_F(MeasurementProtocolTest, AStalledServerNeitherHoldsTheMainThreadNorGrowsTheQueue)
{
    server.Stall();
    auto first = HttpClient::Current().PostForm(server.Url(), {{"n", "0"}});
    // Waits until the first request is in flight. It then takes no place in the queue, and the
    // numbers below come out exactly.
    for (int i = 0; i < 500 && server.Arrived() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(server.Arrived(), 1u);
    std::vector<std::shared_ptr<Engine::HttpRequest>> queued;
    // The capacity is 64, so 69 requests are posted: 64 wait, and the last five are refused within
    // the call, finished and with an error. The newest are dropped, not the oldest, and the caller
    // is never blocked.
    for (std::size_t i = 0; i < HttpClient::QueueCapacity + 5; ++i)
        queued.push_back(HttpClient::Current().PostForm(server.Url(), {{"n", std::to_string(i + 1)}}));
    for (std::size_t i = 0; i < queued.size(); ++i)
        EXPECT_EQ(queued[i]->isDone(), i >= HttpClient::QueueCapacity) << i;
    EXPECT_EQ(queued.back()->error(), "dropped: the request queue is full");

    // Quitting drops what waits, aborts the request in flight and joins the worker.
    HttpClient::Current().Shutdown();
    EXPECT_TRUE(first->isDone());
    EXPECT_FALSE(first->error().empty());
    for (const auto& request : queued)
        EXPECT_TRUE(request->isDone());
    // Counts warnings to show that the five refused requests are reported together and not one by
    // one.
    int dropWarnings = 0;
    for (const auto& line : log_.Messages())
        dropWarnings += line.type == Engine::LogType::Warning && line.message.find("requests were dropped") != std::string::npos;
    EXPECT_EQ(dropWarnings, 1);
    EXPECT_TRUE(log_.Contains("5 requests were dropped"));
    EXPECT_TRUE(log_.Contains("64 waiting requests were dropped at quit"));
    // "n" is the field name in each body posted here, so its absence shows that contents stay out
    // of the log.
    EXPECT_FALSE(log_.Contains("n=")) << "no body is logged";
    server.Release();
}

TEST_F(MeasurementProtocolTest, OnlyHttpsOrTheLoopbackIsAnEndpoint)
{
    struct Case {
        const char* url;
        bool allowed;
    };
    // Plain http is accepted for a loopback host alone, and the host must match as a whole:
    // 127.example.org and 127.0.0.1.example.org merely begin like one. User info before the @ and
    // a port after the host do not count as part of it. Other schemes are refused even on the
    // loopback.
    const Case cases[] = {{"https://collect.example.org/collect", true}, {"http://127.0.0.1:8080/c", true},
                          {"http://localhost/c", true},                 {"http://[::1]:9/c", true},
                          {"http://collect.example.org/collect", false}, {"http://127.example.org/c", false},
                          {"http://127.0.0.1.example.org/c", false}, {"http://user@127.0.0.1/c", true},
                          {"ftp://127.0.0.1/c", false},                 {"file:///tmp/x", false}};
    for (const Case& c : cases)
        EXPECT_EQ(GoogleAnalytics::IsAllowedEndpoint(c.url), c.allowed) << c.url;

    SetSetting(GoogleAnalytics::EndpointSetting, "");
    GoogleAnalytics::LogScreenView("Hotel");
    EXPECT_EQ(GoogleAnalytics::LastRequest(), nullptr) << "an empty endpoint sends nothing";
    SetSetting(GoogleAnalytics::EndpointSetting, "http://collect.example.org/collect");
    GoogleAnalytics::LogScreenView("Hotel");
    // Still null: the refused endpoint created no request, but unlike the empty one it leaves a
    // warning.
    EXPECT_EQ(GoogleAnalytics::LastRequest(), nullptr);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "must be https"));
    EXPECT_EQ(server.Arrived(), 0u);
}

TEST_F(MeasurementProtocolTest, TheInstallIdIsAVersionFourUuidKeptInThePreferences)
{
    const std::string id = Engine::DeviceIdentifier::Get();
    ASSERT_EQ(id.size(), 36u);
    // After groups of 8 and 4 digits with their dashes, index 14 is the first digit of the third
    // group, which holds the UUID version.
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(Engine::DeviceIdentifier::Get(), id);
}

} // namespace
