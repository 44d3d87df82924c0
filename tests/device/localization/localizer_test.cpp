/*
 * These tests cover text lookup, language choice and the broadcast that tells menus to refresh.
 * The table is loaded by the first lookup, not at start-up, so content root, system language and
 * menus have to be in place before Localizer is first asked for anything. Tests that need another
 * first load replace the runtime. The last suite leaves the test table aside and checks the
 * content under the default root.
 */
#include "device/localization/localized_string_extension.h"
#include "device/localization/localizer.h"
#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/device/system_info.h"
#include "engine/reflection/registration.h"
#include "engine/text/culture.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace LocalizerTest {

// A menu component that counts the broadcasts it hears.
class LocalizedLabel : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    void OnLocalize() { ++localized; }
    int localized = 0;
};

} // namespace LocalizerTest

// Registers OnLocalize by name. The counter is not registered, as the tests read it straight
// through the pointers in labels.
RTTR_REGISTRATION
{
    Engine::Reflection::Class<LocalizerTest::LocalizedLabel>("Tests.LocalizedLabel")
        .Method("OnLocalize", &LocalizerTest::LocalizedLabel::OnLocalize);
}

namespace {

using LocalizerTest::LocalizedLabel;
using Qor::Localization::Localizer;

// The table of tests/data/localization on a device of the given system language.
class LocalizerFixture : public TestSupport::EngineTest {
protected:
    // Both settings must precede the first lookup, which reads the table from this root and takes
    // its language from the device.
    void SetUp() override
    {
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/localization/content");
        SetSystemLanguage("German");
    }
    void TearDown() override
    {
        // The callback set by Menus holds a raw pointer to an object of this test, so it must not
        // stay behind for later lookups.
        Localizer::SetMenuManagerObject(nullptr);
        Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    }
    static void SetSystemLanguage(const char* language)
    {
        // Changes a copy of the whole profile and writes it back, so the other device fields keep
        // their values.
        Engine::DeviceProfile profile = Engine::SystemInfo::Profile();
        profile.systemLanguage = language;
        Engine::SystemInfo::SetProfile(profile);
    }
    // A menu manager object with two menus, one of them with a nested label.
    Engine::SceneObject* Menus()
    {
        auto* root = Engine::SceneObject::Create("MenuManager");
        for (const char* name : {"GameView", "Shop"}) {
            auto* menu = Engine::SceneObject::Create(name);
            menu->SetParent(root, false);
            labels.push_back(menu->AddComponent<LocalizedLabel>());
        }
        auto* nested = Engine::SceneObject::Create("Title");
        // Child 1 is Shop, the second menu attached by the loop.
        nested->SetParent(root->GetChild(1), false);
        labels.push_back(nested->AddComponent<LocalizedLabel>());
        // The pointer is captured by value and is good only as long as the object it names.
        Localizer::SetMenuManagerObject([root] { return root; });
        return root;
    }
    int Broadcasts() const
    {
        int total = 0;
        for (const auto* label : labels)
            total += label->localized;
        return total;
    }

    // Does not own the components. The pointers are stale once the runtime is replaced, so the
    // list has to be cleared then.
    std::vector<LocalizedLabel*> labels;
};

TEST_F(LocalizerFixture, LookupsAndTheirFallbacks)
{
    struct Case {
        const char* id;
        // An empty language asks for the current one, which is German here.
        const char* language;
        const char* text;
        // Whether a "Missing LocaId" warning is expected; the check works both ways, so an
        // unwanted warning fails as well.
        bool warns;
    };
    // A comment in the id is removed before the search, so the hotel note still finds "Greeting".
    // When nothing is found, the caller's string comes back whole, comment included. An id that is
    // empty once its comment is gone gives an empty text and no warning.
    const Case cases[] = {
        {"Greeting", "", "Hallo", false},
        {"Greeting", "English", "Hello", false},
        {"/* the hotel's */ Greeting", "", "Hallo", false},
        {"/* a note */ Missing", "", "/* a note */ Missing", true},
        {"", "", "", false},
        {"/* only a comment */", "", "", false},
        {"OnlyEnglish", "", "Cat", false},      // empty in German: the default language
        {"OnlyEnglish", "Italian", "Cat", false}, // no such column
        {"Greeting", "French", "Hello", false},   // ignored: the default language
        {"NoText", "", "", false},                // known, without any text
        {"Duplicate", "English", "second", false},
        {"Duplicate", "German", "first", false},  // the later row's empty text: the first default
    };
    for (const Case& c : cases) {
        // Old messages must go, or a warning from one case would count for the next.
        log_.Clear();
        EXPECT_EQ(Localizer::Get(c.id, c.language), c.text) << c.id << " / " << c.language;
        EXPECT_EQ(log_.Contains(Engine::LogType::Warning, "Missing LocaId: "), c.warns) << c.id;
        if (c.warns) { // the warning names the bare id
            EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Missing LocaId: Missing")) << c.id;
        }
    }
    EXPECT_EQ(Localizer::GetPluralString("Greeting"), "Hallo");

    // These queries are stricter than Get: "OnlyEnglish" has no German text of its own, so the
    // answer is false although Get would fall back to "Cat". ContainsKey asks only for the row, so
    // an id without any text counts. Upper and lower case matter.
    EXPECT_TRUE(Localizer::ContainsLocalizedString("Greeting"));
    EXPECT_FALSE(Localizer::ContainsLocalizedString("OnlyEnglish"));
    EXPECT_TRUE(Localizer::ContainsLocalizedString("OnlyEnglish", "English"));
    EXPECT_TRUE(Localizer::ContainsKey("/* c */ NoText"));
    EXPECT_FALSE(Localizer::ContainsLocaID("greeting"));
    // begin and end come from two separate calls, so Languages must hand out the same container
    // both times. French is listed although lookups ignore it.
    EXPECT_EQ(std::set<std::string>(Localizer::Languages().begin(), Localizer::Languages().end()),
              (std::set<std::string>{"English", "German", "French"}));

    Localizer::SetSuppressWarnings(true);
    log_.Clear();
    // Suppression only silences the log; the missing id still comes back as the text.
    EXPECT_EQ(Localizer::Get("Missing"), "Missing");
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
    Localizer::SetSuppressWarnings(false);
}

TEST_F(LocalizerFixture, TheSystemLanguageChoosesTheCurrentOne)
{
    struct Case {
        const char* system;
        const char* current;
        const char* greeting;
    };
    const Case cases[] = {
        {"German", "German", "Hallo"},
        {"French", "English", "Hello"},     // ignored
        {"Japanese", "Japanese", "Hello"},  // no column: every text falls back
    };
    for (const Case& c : cases) {
        // The old runtime is destroyed before the new one is built; a plain assignment would
        // construct the new one while the old still existed. The language is chosen at the first
        // load, so each case needs a fresh runtime.
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        SetSystemLanguage(c.system);
        EXPECT_EQ(Localizer::CurrentLanguage(), c.current) << c.system;
        EXPECT_EQ(Localizer::Get("Greeting"), c.greeting) << c.system;
    }
}

TEST_F(LocalizerFixture, ALanguageChangeReachesEveryMenu)
{
    Menus();
    // This call loads the table, and with menus present the load itself broadcasts. The count is
    // taken afterwards so that the later sums include only the language changes.
    EXPECT_EQ(Localizer::CurrentLanguage(), "German");
    const int first = Broadcasts();

    int changed = 0;
    auto token = Localizer::OnLanguageChangedEvent.Subscribe([&] { ++changed; });
    Localizer::SetCurrentLanguage("English");
    EXPECT_EQ(Broadcasts(), first + 3);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Localizer::Get("Greeting"), "Hello");

    Localizer::SetCurrentLanguage("Klingon"); // no row has it: default-language texts
    EXPECT_EQ(Localizer::Get("Greeting"), "Hello");
    // An unknown language is still a change: three more label calls and a second event.
    EXPECT_EQ(Broadcasts(), first + 6);
    EXPECT_EQ(changed, 2);

    Engine::ScopedPlayMode stopped(false);
    Localizer::SetCurrentLanguage("German");
    EXPECT_EQ(Broadcasts(), first + 6) << "no broadcast outside the running game";
}

TEST_F(LocalizerFixture, TheFirstLoadByAnyLookupBroadcastsOnceWhenMenusExist)
{
    struct Case {
        const char* lookup;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"Get", [] { EXPECT_EQ(Localizer::Get("Greeting"), "Hallo"); }},
        {"CurrentLanguage", [] { EXPECT_EQ(Localizer::CurrentLanguage(), "German"); }},
        {"ContainsLocaID", [] { EXPECT_TRUE(Localizer::ContainsLocaID("Greeting")); }},
    };
    for (const Case& c : cases) {
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        SetSystemLanguage("German");
        // The old pointers belong to the previous runtime's objects, and Menus only appends.
        labels.clear();
        Menus();
        // The first call loads the table and reaches the three labels once. Repeating it, or using
        // another lookup, must leave the total at 3.
        c.call();
        EXPECT_EQ(Broadcasts(), 3) << c.lookup;
        c.call();
        Localizer::Get("Greeting");
        EXPECT_EQ(Broadcasts(), 3) << c.lookup << ": the first load only";
    }
}

TEST_F(LocalizerFixture, TheBroadcastReachesActiveObjectsOnly)
{
    Engine::SceneObject* menus = Menus();
    menus->GetChild(1)->SetActive(false); // the shop and its title are hidden
    // No lookup has run yet in this test, so loading and changing the language fall together; the
    // visible label still hears just one broadcast.
    Localizer::SetCurrentLanguage("English");
    EXPECT_EQ(labels[0]->localized, 1);
    EXPECT_EQ(labels[1]->localized, 0);
    EXPECT_EQ(labels[2]->localized, 0);
}

TEST_F(LocalizerFixture, RandomIdsByFilter)
{
    // Filters ignore case and match part of an id. If both female names are equally likely, the
    // chance that 50 draws miss one is about 2 in 2^50. An empty result would show up in the set
    // as "none".
    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i)
        drawn.insert(Localizer::GetRandomLocaID("cat.name.female").value_or("none"));
    EXPECT_EQ(drawn, (std::set<std::string>{"Cat.Name.Female.1", "Cat.Name.Female.2"}));
    EXPECT_EQ(Localizer::GetRandomLocaID("Name.Male"), "Cat.Name.Male.1");
    EXPECT_EQ(Localizer::GetRandomLocaID("Owner.Name"), std::nullopt);
}

TEST_F(LocalizerFixture, TitleCaseInTheLocalizedCulture)
{
    using Qor::Extensions::LocalizedStringExtension;
    EXPECT_EQ(LocalizedStringExtension::ToTitleCase("the cat HOTEL"), "The Cat Hotel"); // de-DE from "CultureInfo"
    // Turkish casing turns a leading i into a dotted capital, written here as two UTF-8 bytes. The
    // hex escape ends before the s because s is not a hex digit.
    EXPECT_EQ(LocalizedStringExtension::ToTitleCase("istanbul", "tr-TR"), "\xC4\xB0stanbul");
    EXPECT_EQ(LocalizedStringExtension::ToTitleCase(""), "");
    EXPECT_EQ(LocalizedStringExtension::GetLocalized("CultureInfo", "English"), "en-US");
}

TEST_F(LocalizerFixture, WithoutAnAssetLookupsThrowAndQueriesAnswerFalse)
{
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/content");
    // Without an asset, Get and ContainsKey throw, while the two queries below answer false.
    // ContainsKey and ContainsLocaID are thus not interchangeable.
    EXPECT_THROW(Localizer::Get("Greeting"), std::runtime_error);
    EXPECT_THROW(Localizer::ContainsKey("Greeting"), std::runtime_error);
    EXPECT_FALSE(Localizer::ContainsLocaID("Greeting"));
    EXPECT_FALSE(Localizer::ContainsLocalizedString("Greeting"));
}

TEST_F(LocalizerFixture, AnAssetWithoutTableWarnsAndReturnsIds)
{
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/localization-broken/content");
    EXPECT_EQ(Localizer::Get("Greeting"), "Greeting");
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Localizer.ParseLocalizationAsset: loca asset not set!"));
    // A missing table still counts as initialised: ids come back as texts and the current language
    // is empty.
    EXPECT_TRUE(Localizer::IsInitialized());
    EXPECT_EQ(Localizer::CurrentLanguage(), "");
}

// Has no SetUp of its own, so the content root stays as the engine fixture leaves it.
class ShippedLocalizationTest : public TestSupport::EngineTest {};

TEST_F(ShippedLocalizationTest, EveryIdHasEnglishAndGermanAndACulture)
{
    auto* table = dynamic_cast<Qor::Localization::XLSXLocalizationDatabase*>(Localizer::Asset());
    // ASSERT ends the test here on a null table; the lines below dereference it.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->settings.defaultLanguage, "English");
    // ContainsLocalizedString does not fall back, so a row with only an English text fails for
    // German.
    for (const auto& row : table->localizationData)
        for (const char* language : {"English", "German"})
            EXPECT_TRUE(Localizer::ContainsLocalizedString(row.id, language)) << row.id << " " << language;
    // The "CultureInfo" text must be the name of a culture the engine knows, since title casing
    // depends on it.
    for (const char* language : {"English", "German"})
        EXPECT_TRUE(Engine::Culture::Find(Localizer::Get("CultureInfo", language))) << language;
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

} // namespace
