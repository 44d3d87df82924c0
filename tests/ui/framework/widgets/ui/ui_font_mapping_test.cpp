/*
 * Checks that a font mapping swaps the replacement of its listed fonts when the language changes,
 * and puts an authored replacement back for an unmapped language or on quit. The language is set
 * on the Localizer first and the component is then told by an OnLocalize message. The language and
 * the shutdown mark are process-wide, so the fixture resets both after a test.
 */
#include "ui/framework/widgets/ui/ui_font_mapping.h"

#include "device/localization/localizer.h"
#include "engine/core/scene_object.h"
#include "engine/ui/widgets/widget_font.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Widgets::WidgetFont;
using Qor::Localization::Localizer;
using Qor::Legacy::WidgetExtensions::UI::UIFontMapping;

// Two fonts mapped for German only: one authored with a replacement, one without.
class UIFontMappingTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Localizer::SetCurrentLanguage("English");
        authored = Font("Authored");
        replaced = Font("Replaced");
        replaced->SetReplacement(authored);
        bare = Font("Bare");
        german = Font("German");
        Engine::SceneObject* object = Engine::SceneObject::Create("Menus");
        object->SetActive(false);
        mapping = object->AddComponent<UIFontMapping>();
        // The mapping is filled in before the object becomes active, so the component already has
        // it when it wakes in English.
        mapping->languageFontMapping = {{replaced, {{"German", german}}}, {bare, {{"German", german}}}};
        object->SetActive(true);
    }
    void TearDown() override
    {
        Localizer::SetCurrentLanguage("English");
        // The quit step marks the whole process as shutting down.
        Qor::CachedComponent::SetIsApplicationShuttingDown(false);
    }

    static WidgetFont* Font(const char* name)
    {
        auto* font = Engine::DataAsset::Create<WidgetFont>();
        font->SetName(name);
        return font;
    }
    void Switch(const char* language)
    {
        // The language must change before the message goes out, because the mapping picks its
        // fonts by the current language.
        Localizer::SetCurrentLanguage(language);
        mapping->sceneObject()->SendMessage("OnLocalize");
    }

    WidgetFont* authored = nullptr;
    WidgetFont* replaced = nullptr;
    WidgetFont* bare = nullptr;
    WidgetFont* german = nullptr;
    UIFontMapping* mapping = nullptr;
};

TEST_F(UIFontMappingTest, TheMappedLanguageReplacesAndAnotherRestoresTheAuthoredReplacement)
{
    EXPECT_EQ(replaced->replacement(), authored) << "English is not mapped";
    EXPECT_EQ(bare->replacement(), nullptr);
    Switch("German");
    EXPECT_EQ(replaced->replacement(), german);
    EXPECT_EQ(bare->replacement(), german);
    Switch("English");
    EXPECT_EQ(replaced->replacement(), authored);
    EXPECT_EQ(bare->replacement(), german) << "a font that had none keeps the mapped one";
}

TEST_F(UIFontMappingTest, QuittingPutsTheAuthoredReplacementsBack)
{
    Switch("German");
    // Called directly, since the test process itself does not quit. The language is still German,
    // so the restore cannot come from a language change.
    mapping->OnApplicationQuit();
    EXPECT_EQ(replaced->replacement(), authored);
}

} // namespace
