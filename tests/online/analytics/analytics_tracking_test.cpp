/*
 * Checks the life of an analytics session and what listeners hear of its events. Adding the
 * component in play mode starts a session, even if no platform plugin exists; the missing plugin
 * costs an error in the log, while events still reach the listeners. Inside the editor no session
 * starts and that error stays away.
 */
#include "online/analytics/analytics_tracking.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Qor::Platform::Tracking::AnalyticsTracking;

class AnalyticsTrackingTest : public TestSupport::EngineTest {
protected:
    void TearDown() override
    {
        // The running state is read through a static function, so a session left open could be
        // seen by the next test. Instance may be null here.
        if (AnalyticsTracking* tracking = AnalyticsTracking::Instance())
            tracking->EndSession();
    }
    Engine::ScopedPlayMode playing_{true};
};

TEST_F(AnalyticsTrackingTest, WithoutItsPluginItLogsErrorsAndStillTellsItsListeners)
{
    auto* tracking = Engine::SceneObject::Create("Tracking")->AddComponent<AnalyticsTracking>();
    EXPECT_TRUE(AnalyticsTracking::IsSessionRunning()) << "running even without the plugin";
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "no platform-specific tracking type was found"));
    std::vector<std::string> heard;
    // Parameters come as a pointer that is null for an event logged without them, so a listener
    // has to test it before use.
    tracking->OnTrackingEvent.Add([&](const std::string& name, const AnalyticsTracking::Parameters* parameters) {
        heard.push_back(name + (parameters ? " " + parameters->at("Result") : ""));
    });
    tracking->LogEvent("Tutorial", {{"Result", "Tutorial Intro"}});
    tracking->LogEvent("Shop");
    EXPECT_EQ(heard, (std::vector<std::string>{"Tutorial Tutorial Intro", "Shop"}));
    tracking->EndSession();
    EXPECT_FALSE(AnalyticsTracking::IsSessionRunning());
}

TEST_F(AnalyticsTrackingTest, InsideTheEditorNoSessionStarts)
{
    // Has to be in force before the component is added, since that is when a session would start.
    Engine::ScopedPlayMode editor(true, true);
    auto* tracking = Engine::SceneObject::Create("Tracking")->AddComponent<AnalyticsTracking>();
    EXPECT_FALSE(AnalyticsTracking::IsSessionRunning());
    tracking->LogEvent("Shop");
    EXPECT_FALSE(log_.Contains(Engine::LogType::Error, "tracking type"));
}

} // namespace
