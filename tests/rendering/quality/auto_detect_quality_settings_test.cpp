/*
 * Checks how a device profile selects HD or SD assets, and how that choice reaches the reference
 * atlas and fonts through their replacements. The fixture builds the references in memory; a test
 * calls Use to set the profile, then Start to bring up the component, and follows the replacement
 * chain to the asset loaded from the content root. The font tests rest on one rule: each reference
 * font ends at the asset of the current language, in the definition chosen. The last test runs
 * this through a real language change, with a menu manager, a font mapping and a label taking
 * part.
 */
#include "rendering/quality/auto_detect_quality_settings.h"

#include "device/localization/localizer.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/device/system_info.h"
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/widget_font.h"
#include "support/engine_fixture.h"
#include "support/test_content_root.h"
#include "ui/framework/widgets/ui/ui_font_mapping.h"
#include "ui/framework/window/menu_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Widgets::Atlas;
using Engine::Widgets::WidgetFont;
using Mewsly::AutoDetectQualitySettings;
using Qor::Localization::Localizer;

// The inputs of the choice, memory in megabytes. The height is left out because Use derives it
// from the width.
struct Screen {
    int width;
    int videoMemory;
    int systemMemory;
};

// One reference atlas and the reference fonts of two languages, with their HD and SD
// assets under tests/data/quality/resources/GUI/. The language font stands for Latin.
class AutoDetectQualitySettingsTest : public TestSupport::EngineTest {
protected:
    AutoDetectQualitySettingsTest()
    {
        referenceAtlas = Asset<Atlas>("ReferenceAtlas");
        latin = Asset<WidgetFont>("LatinReference");
        kana = Asset<WidgetFont>("KanaReference");
        languageFont = Asset<WidgetFont>("LanguageFont");
        // This link makes Latin the current language: languageFont leads to latin, and latin leads
        // to whichever asset the component loads, so finalFont() on languageFont follows two
        // steps.
        languageFont->SetReplacement(latin);
    }
    ~AutoDetectQualitySettingsTest() override
    {
        // The quit step marks the whole process as shutting down.
        Qor::CachedComponent::SetIsApplicationShuttingDown(false);
    }

    template <class T>
    static T* Asset(const char* name)
    {
        auto* asset = Engine::DataAsset::Create<T>();
        asset->SetName(name);
        return asset;
    }
    static void Use(const Screen& screen)
    {
        Engine::DeviceProfile profile;
        profile.screenWidth = screen.width;
        // A 16:9 screen in whole numbers: 1920 gives 1080 and 1024 gives 576.
        profile.screenHeight = screen.width * 9 / 16;
        profile.graphicsMemorySize = screen.videoMemory;
        profile.systemMemorySize = screen.systemMemory;
        Engine::SystemInfo::SetProfile(profile);
    }
    // The component under `parent`, started.
    AutoDetectQualitySettings* Start(Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Quality");
        // Kept inactive until the fields are filled, so the component does not wake with empty
        // settings. The profile must already be set by then, so Use comes before Start.
        object->SetActive(false);
        if (parent)
            object->SetParent(parent, false);
        auto* settings = object->AddComponent<AutoDetectQualitySettings>();
        settings->atlasSettings = {{referenceAtlas, "GUI/HD/Atlas", "GUI/SD/Atlas"}};
        settings->languageFont = languageFont;
        settings->fontSettings = {{latin, "GUI/HD/LatinFont", "GUI/SD/LatinFont"},
                                  {kana, "GUI/HD/KanaFont", "GUI/SD/KanaFont"}};
        object->SetActive(true);
        // Lets a frame run so the component has started before a test reads the references.
        Step();
        return settings;
    }
    // The tests compare pointers, so they count on a path yielding the same loaded object each
    // time.
    static const WidgetFont* Loaded(const std::string& path) { return Engine::Resources::Load<WidgetFont>(path); }

    TestSupport::TestContentRoot root_{"quality"};
    Atlas* referenceAtlas = nullptr;
    WidgetFont* latin = nullptr;
    WidgetFont* kana = nullptr;
    WidgetFont* languageFont = nullptr;
};

TEST_F(AutoDetectQualitySettingsTest, TheScreenWidthAndTheMemoryChooseTheDefinition)
{
    struct Case {
        Screen screen;
        bool hd;
    };
    // Together the cases pin the rule: a width below 1280 gives SD whatever the memory, and on
    // wider screens SD needs both video memory below 128 and little system memory. With 100 MB of
    // video memory, 400 MB of system memory gives SD and 600 MB gives HD.
    const Case cases[] = {
        {{1024, 4096, 8192}, false}, // narrow: always SD
        {{1920, 100, 400}, false},   // little video and little system memory
        {{1920, 100, 600}, true},    // enough system memory
        {{1920, 128, 400}, true},    // 128 MB is not below 128
        {{1280, 100, 600}, true},    // 1280 is not below 1280
        {{1279, 1024, 8192}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoDetectQualitySettings::UseStandardDefinition(c.screen.width, c.screen.videoMemory,
                                                                   c.screen.systemMemory),
                  !c.hd)
            << c.screen.width << " " << c.screen.videoMemory << " " << c.screen.systemMemory;

    // Started on the last two devices, the references draw the chosen assets.
    for (const Case& c : {cases[1], cases[2]}) {
        // These two devices differ only in system memory, 400 against 600, so that alone moves the
        // expected folder from SD to HD.
        Use(c.screen);
        AutoDetectQualitySettings* settings = Start();
        const std::string folder = c.hd ? "GUI/HD/" : "GUI/SD/";
        EXPECT_EQ(settings->useHDTextures, c.hd);
        EXPECT_EQ(referenceAtlas->finalAtlas(), Engine::Resources::Load<Atlas>(folder + "Atlas"));
        EXPECT_EQ(latin->replacement(), Loaded(folder + "LatinFont"));
        // kana has a KanaFont setting of its own, yet it is pointed at the Latin asset because
        // languageFont currently leads to latin.
        EXPECT_EQ(kana->replacement(), Loaded(folder + "LatinFont")) << "the current language's font";
        EXPECT_EQ(languageFont->finalFont(), Loaded(folder + "LatinFont"));
        ASSERT_NE(settings->currentFontSetting(), nullptr);
        EXPECT_EQ(settings->currentFontSetting()->referenceFont.Get(), latin);
        // Removed at once so the next pass has a single settings component working on the shared
        // references.
        Engine::Object::DestroyImmediate(settings->sceneObject());
    }
}

TEST_F(AutoDetectQualitySettingsTest, SwappingAndClearingTheDefinition)
{
    Use({1920, 1024, 4096});
    AutoDetectQualitySettings* settings = Start();
    // The screen is wide with ample memory, so Start chose HD; swapping to SD and back shows that
    // the definition can change without a new start. languageFont is not touched directly here but
    // follows through latin.
    settings->SwapAtlasSD();
    EXPECT_EQ(referenceAtlas->replacement(), Engine::Resources::Load<Atlas>("GUI/SD/Atlas"));
    EXPECT_EQ(languageFont->finalFont(), Loaded("GUI/SD/LatinFont"));
    settings->SwapAtlasHD();
    EXPECT_EQ(languageFont->finalFont(), Loaded("GUI/HD/LatinFont"));

    settings->ClearQuality();
    EXPECT_EQ(referenceAtlas->replacement(), nullptr);
    EXPECT_EQ(latin->replacement(), nullptr);
}

TEST_F(AutoDetectQualitySettingsTest, AMissingAssetOrOneOfAnotherKindLeavesNoReplacementAndNoError)
{
    Use({1920, 1024, 4096});
    AutoDetectQualitySettings* settings = Start();
    // The last argument picks the path: true takes the HD one, which is no atlas, and false takes
    // the SD one, which names nothing. Start had already put an atlas in place, so null shows that
    // a failed load removes the old replacement.
    AutoDetectQualitySettings::ChangeAtlas(referenceAtlas, "GUI/HD/NotAnAtlas", "GUI/SD/Missing", true);
    EXPECT_EQ(referenceAtlas->replacement(), nullptr);
    AutoDetectQualitySettings::ChangeAtlas(referenceAtlas, "GUI/HD/Atlas", "GUI/SD/Missing", false);
    EXPECT_EQ(referenceAtlas->replacement(), nullptr);
    AutoDetectQualitySettings::ChangeFont(latin, "GUI/HD/Atlas");
    EXPECT_EQ(latin->replacement(), nullptr);
    // An empty path changes nothing.
    latin->SetReplacement(kana);
    // An empty path differs from one that fails to load: the replacement set just before has to
    // survive.
    AutoDetectQualitySettings::ChangeFont(latin, "");
    EXPECT_EQ(latin->replacement(), kana);
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
    (void)settings;
}

TEST_F(AutoDetectQualitySettingsTest, TheDefaultLanguageIsTheFirstFontSetting)
{
    Use({1024, 1024, 4096});
    AutoDetectQualitySettings* settings = Start();
    // Moves the language away from Latin first, so that the return to latin is the work of
    // UseDefaultLanguage. The width of 1024 means SD, so kana must then end on the SD Latin asset.
    languageFont->SetReplacement(kana);
    settings->UseDefaultLanguage();
    EXPECT_EQ(languageFont->replacement(), latin);
    EXPECT_EQ(kana->replacement(), Loaded("GUI/SD/LatinFont"));
}

// The menu manager's tree hears "OnLocalize" before the language change is announced, so
// the font mapping has named the new language's font when the handler reads it.
TEST_F(AutoDetectQualitySettingsTest, ALanguageChangeEndsWithEveryReferenceFontOnTheNewLanguagesFont)
{
    // The language is static state, so it is fixed before the mapping wakes and does not depend on
    // what ran earlier.
    Localizer::SetCurrentLanguage("English");
    Engine::SceneObject* menus = Engine::SceneObject::Create("Menus");
    menus->AddComponent<Qor::UI::Window::MenuManager>();
    Engine::SceneObject* mappingObject = Engine::SceneObject::Create("FontMapping");
    mappingObject->SetActive(false);
    mappingObject->SetParent(menus, false);
    auto* mapping = mappingObject->AddComponent<Qor::Legacy::WidgetExtensions::UI::UIFontMapping>();
    mapping->languageFontMapping = {{languageFont, {{"Japanese", kana}, {"English", latin}}}};
    mappingObject->SetActive(true);
    Engine::SceneObject* labelObject = Engine::SceneObject::Create("Label");
    auto* label = labelObject->AddComponent<Engine::Widgets::Label>();
    // The label keeps latin throughout; what it draws changes only through that reference's
    // replacement.
    label->SetFont(latin);

    for (const Screen& screen : {Screen{1920, 1024, 4096}, Screen{1024, 1024, 4096}}) {
        Use(screen);
        Localizer::SetCurrentLanguage("English");
        // Parented under the menus so the component is in the tree that hears the language
        // message.
        AutoDetectQualitySettings* settings = Start(menus);
        const std::string folder = settings->useHDTextures ? "GUI/HD/" : "GUI/SD/";

        Localizer::SetCurrentLanguage("Japanese");
        const WidgetFont* japanese = Loaded(folder + "KanaFont");
        // If the asset were missing, null would match null in the comparisons below and hide a
        // broken chain.
        ASSERT_NE(japanese, nullptr);
        for (const WidgetFont* reference : {languageFont, latin, kana})
            EXPECT_EQ(reference->finalFont(), japanese) << reference->name() << " in " << folder;
        EXPECT_EQ(label->drawingFont(), japanese);

        // Going back to English shows that the references are re-pointed on each change, not just
        // on the first one away from the starting language.
        Localizer::SetCurrentLanguage("English");
        for (const WidgetFont* reference : {languageFont, latin, kana})
            EXPECT_EQ(reference->finalFont(), Loaded(folder + "LatinFont")) << reference->name() << " in " << folder;
        Engine::Object::DestroyImmediate(settings->sceneObject());
    }
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

} // namespace
