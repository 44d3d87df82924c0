/*
 * Runs the asset verifier over a small content folder and compares its reports with an exact list.
 * The component declared here is registered under the name that the expected reports use, so its
 * single sprite and its list of sprites are reached through reflection. The fixture sets up the
 * content root before the test body calls the verifier.
 */
#include "ui/framework/serialized_sprite.h"

#include "engine/core/component.h"
#include "engine/core/content.h"
#include "engine/reflection/registration.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/test_content_root.h"
#include "support/engine_fixture.h"
#include "support/expected_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WidgetTests {

// Authored sprites on a scene component, one alone and some in a list.
class IconHolder : public Engine::Component {
    RTTR_ENABLE(Engine::Component)
public:
    Qor::Legacy::WidgetExtensions::SerializedSprite icon;
    std::vector<Qor::Legacy::WidgetExtensions::SerializedSprite> icons;
};

} // namespace WidgetTests

RTTR_REGISTRATION
{
    Engine::Reflection::Class<WidgetTests::IconHolder>("WidgetTests.IconHolder")
        .Field("icon", &WidgetTests::IconHolder::icon)
        .Field("icons", &WidgetTests::IconHolder::icons);
}

namespace {

using Qor::AssetVerifier::MessageSeverity;

class SerializedSpriteVerifierTest : public TestSupport::EngineTest {
protected:
    TestSupport::TestContentRoot content{"verifier-cases/serialized-sprite/content"};
};

TEST_F(SerializedSpriteVerifierTest, SpritesWhoseAtlasIsMissingOrLacksThemAreReported)
{
    const std::string bad = "scenes/Shop.json: object 'Bad', component 'WidgetTests.IconHolder'";
    // The match is exact, so an additional report fails the test as well as an absent one. A list
    // element is named by its zero-based index, and icons[0] must pass without a report.
    TestSupport::ExpectExactlyTheseReports(
        Qor::AssetVerifier::VerifyContent(),
        {{bad, "icon", MessageSeverity::Error, "the atlas 'Missing' does not exist"},
         {bad, "icons[1]", MessageSeverity::Error, "the atlas 'Icons' has no sprite 'Lamp'"},
         {bad, "icons[2]", MessageSeverity::Error, "names the sprite 'Bowl' without an atlas"}});
}

} // namespace
