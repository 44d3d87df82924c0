/*
 * Points the content root at the game test data and sets the device language to English before a
 * test, then restores the saved language and the default content root after it.
 */
#pragma once

#include "engine/core/content.h"
#include "engine/device/system_info.h"
#include "support/engine_fixture.h"

#include <string>

namespace GameTests {

// A fresh runtime on the small content of tests/data/game, on an English device.
class GameContentTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/game/content");
        // The profile is changed as a local copy and set back whole, so its other fields keep
        // their values.
        Engine::DeviceProfile profile = Engine::SystemInfo::Profile();
        previousLanguage_ = profile.systemLanguage;
        profile.systemLanguage = "English";
        Engine::SystemInfo::SetProfile(profile);
    }
    void TearDown() override
    {
        Engine::DeviceProfile profile = Engine::SystemInfo::Profile();
        profile.systemLanguage = previousLanguage_;
        Engine::SystemInfo::SetProfile(profile);
        Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    }

private:
    std::string previousLanguage_;
};

} // namespace GameTests
