/*
 * Checks the preference manager against the raw engine store beneath it: which key a write lands
 * under, what a read gives back, and what is announced. A call with a secret works on a second
 * entry, stored as cipher text under the MD5 of the key, while its notifications still carry the
 * caller's key. The fixture subscribes to the event bus and to the manager's static events before
 * each test body runs, and its callbacks append prefixed lines to one shared journal, so tests
 * compare order as well as content. Tests that judge only later steps clear the journal first.
 */
#include "device/prefs/player_prefs_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/reflection/registration.h"
#include "engine/text/culture.h"
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"
#include "foundation/extensions/string_extension.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PlayerPrefsManagerTest {

// The blank defaults matter: the object test passes an empty Record as the second default, so 250
// and "Mia" can then only come from the store.
struct Record {
    int coins = 0;
    std::string name;
};

} // namespace PlayerPrefsManagerTest

// Registers both fields under fixed names as serializable, since the object test expects each of
// them back from a stored copy.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using PlayerPrefsManagerTest::Record;
    Class<Record>("Tests.PlayerPrefsRecord").Serializable().Field("coins", &Record::coins).Field("name", &Record::name);
}

namespace {

using PlayerPrefsManagerTest::Record;
using Qor::Platform::PlayerPrefsManager;
using Engine::PlayerPrefs;

constexpr const char* Secret = "s3cret";

// Gives the raw key of an encrypted entry, so that tests can inspect it or plant a text there
// without going through the manager.
std::string Hashed(std::string_view key) { return Qor::Extensions::StringExtension::ToMD5(key); }

// Records every notification: bus events, OnChanged, OnDeleteKey and OnDeleteAll.
class PlayerPrefsManagerFixture : public TestSupport::EngineTest {
protected:
    // The callbacks capture this, so none of them may stay subscribed once the fixture is gone.
    PlayerPrefsManagerFixture()
    {
        Qor::EventSystem::Instance()->AddListener<Qor::PlayerPrefsEvent>(
            {this, "bus"}, [this](Qor::PlayerPrefsEvent& e) { journal.push_back("bus:" + e.Key); });
        changed = PlayerPrefsManager::OnChanged.Subscribe([this](const std::string& key) { journal.push_back("changed:" + key); });
        deleted = PlayerPrefsManager::OnDeleteKey.Subscribe([this](const std::string& key) { journal.push_back("deleteKey:" + key); });
        deletedAll = PlayerPrefsManager::OnDeleteAll.Subscribe([this] { journal.push_back("deleteAll"); });
    }
    // The bus listener is removed by the same owner and name pair it was added with. The tokens
    // need no code here, as they are members.
    ~PlayerPrefsManagerFixture() override
    {
        Qor::EventSystem::Instance()->RemoveListener<Qor::PlayerPrefsEvent>({this, "bus"});
        // The culture is static state that one test changes, so it is reset here for the tests
        // that follow.
        Engine::Culture::SetCurrent("");
    }

    std::vector<std::string> journal;
    // Declared after the journal, so they are destroyed before the vector that their callbacks
    // write to.
    Engine::ScopedCallbackToken changed, deleted, deletedAll;
};

TEST_F(PlayerPrefsManagerFixture, PlainAndEncryptedEntriesAreIndependent)
{
    PlayerPrefsManager::SetInt("coins", 10);
    PlayerPrefsManager::SetInt("coins", 99, Secret);

    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    EXPECT_TRUE(PlayerPrefs::HasKey(Hashed("coins")));
    // "99" is padded to one 8-byte block. With the 8-byte IV in front that makes 16 bytes, which
    // base64 writes as 24 characters.
    EXPECT_EQ(PlayerPrefs::GetString(Hashed("coins")).size(), 24u);
    EXPECT_EQ(PlayerPrefsManager::GetInt("coins", -1), 10);
    EXPECT_EQ(PlayerPrefsManager::GetInt("coins", -1, Secret), 99);

    PlayerPrefsManager::SetString("onlyEncrypted", "x", Secret);
    // Without the second argument HasKey looks only for the plain entry, and with true for the
    // hashed one.
    EXPECT_FALSE(PlayerPrefsManager::HasKey("onlyEncrypted"));
    EXPECT_TRUE(PlayerPrefsManager::HasKey("onlyEncrypted", true));
    EXPECT_EQ(PlayerPrefsManager::GetString("onlyEncrypted"), "");
    PlayerPrefsManager::SetBool("flag", true, Secret);
    EXPECT_FALSE(PlayerPrefs::HasKey("flag"));

    // The wrong password, or none, reads nothing.
    EXPECT_EQ(PlayerPrefsManager::GetInt("coins", -1, "other"), -1);

    // Every write notified with the caller's key, bus first.
    const std::vector<std::string> expected = {"bus:coins",         "changed:coins",         "bus:coins", "changed:coins",
                                               "bus:onlyEncrypted", "changed:onlyEncrypted", "bus:flag",  "changed:flag"};
    // Four writes account for all eight lines, so the reads above, including the one with the
    // wrong password, announced nothing.
    EXPECT_EQ(journal, expected);
}

TEST_F(PlayerPrefsManagerFixture, EveryTypeRoundTripsPlainAndEncrypted)
{
    const Engine::DateTime when(2024, 2, 29, 13, 45, 10, Engine::DateTimeKind::Utc);
    // An empty secret selects the plain entry. The encrypted pass writes beside the plain one, so
    // the raw checks after the loop still see the values of the first pass.
    for (const char* secret : {"", Secret}) {
        PlayerPrefsManager::SetInt("int", -123, secret);
        PlayerPrefsManager::SetFloat("float", 2.5f, secret);
        PlayerPrefsManager::SetBool("bool", true, secret);
        PlayerPrefsManager::SetString("string", "K\xC3\xA4tzchen", secret);
        // The largest 64-bit unsigned value, which a signed or floating-point step on the way
        // would not preserve.
        PlayerPrefsManager::SetULong("ulong", 18446744073709551615ull, secret);
        PlayerPrefsManager::SetDateTime("date", when, secret);

        // A string as second argument is taken as the secret, not as a default.
        EXPECT_EQ(PlayerPrefsManager::GetInt("int", secret), -123) << secret;
        EXPECT_EQ(PlayerPrefsManager::GetFloat("float", secret), 2.5f) << secret;
        EXPECT_TRUE(PlayerPrefsManager::GetBool("bool", secret)) << secret;
        EXPECT_EQ(PlayerPrefsManager::GetString("string", secret), "K\xC3\xA4tzchen") << secret;
        EXPECT_EQ(PlayerPrefsManager::GetString("string", "def", secret), "K\xC3\xA4tzchen") << secret;
        EXPECT_EQ(PlayerPrefsManager::GetULong("ulong", secret), 18446744073709551615ull) << secret;
        EXPECT_EQ(PlayerPrefsManager::GetDateTime("date", std::nullopt, secret), when) << secret;
    }
    // The stored kinds of the plain entries.
    EXPECT_EQ(PlayerPrefs::GetInt("bool"), 1);
    // Kept as decimal text, because an int entry cannot hold this range.
    EXPECT_EQ(PlayerPrefs::GetString("ulong"), "18446744073709551615");
    // A date is stored as its tick count in decimal text.
    EXPECT_EQ(PlayerPrefs::GetString("date"), std::to_string(when.Ticks()));
}

TEST_F(PlayerPrefsManagerFixture, ReadFallbacks)
{
    PlayerPrefs::SetInt("two", 2);
    PlayerPrefs::SetString("text", "not a number");
    // Planted where the encrypted entry would be, so the read finds the key but fails to decrypt
    // its text.
    PlayerPrefs::SetString(Hashed("garbage"), "not a cipher text");
    PlayerPrefsManager::SetString("encryptedText", "not a number", Secret);
    // Parses as a number but is no valid tick count, so it reaches a later check than "not a
    // number" does.
    PlayerPrefsManager::SetString("negativeTicks", "-5");
    const Engine::DateTime fallback(2020, 1, 1);

    struct Case {
        const char* what;
        bool ok;
    };
    // The reads all run while this array is built. Defaults cover more than absent keys: a stored
    // value of the wrong kind or an unreadable text gives them too. Plain GetBool differs, since a
    // stored 2 is false even with a default of true. Encrypted reads without a default fall back
    // to 0 or false, but GetString to no value at all.
    const Case cases[] = {
        {"plain GetBool of 2 is false", !PlayerPrefsManager::GetBool("two", true)},
        {"plain GetBool of an absent key gives the default", PlayerPrefsManager::GetBool("absent", true)},
        {"plain GetInt of text gives the default", PlayerPrefsManager::GetInt("text", 5) == 5},
        {"plain GetFloat of an integer gives the default", PlayerPrefsManager::GetFloat("two", 0.5f) == 0.5f},
        {"plain GetString of an absent key is empty", PlayerPrefsManager::GetString("absent") == ""},
        {"encrypted GetString of an absent key is none", !PlayerPrefsManager::GetString("absent", Secret)},
        {"encrypted GetString of an absent key with a default", PlayerPrefsManager::GetString("absent", "d", Secret) == "d"},
        {"encrypted GetInt of an absent key", PlayerPrefsManager::GetInt("absent", 7, Secret) == 7},
        {"encrypted GetInt of damaged text", PlayerPrefsManager::GetInt("garbage", 7, Secret) == 7},
        {"encrypted GetInt of text that is no number", PlayerPrefsManager::GetInt("encryptedText", 7, Secret) == 7},
        {"encrypted GetInt without default of text", PlayerPrefsManager::GetInt("encryptedText", Secret) == 0},
        {"encrypted GetBool without default of text", !PlayerPrefsManager::GetBool("encryptedText", Secret)},
        {"encrypted GetFloat of text", PlayerPrefsManager::GetFloat("encryptedText", 1.5f, Secret) == 1.5f},
        {"GetULong of text", PlayerPrefsManager::GetULong("text") == 0},
        {"GetDateTime of an absent key", PlayerPrefsManager::GetDateTime("absent") == Engine::DateTime::MinValue},
        {"GetDateTime with a default", PlayerPrefsManager::GetDateTime("absent", fallback) == fallback},
        {"GetDateTime of text", PlayerPrefsManager::GetDateTime("text", fallback) == fallback},
        {"GetDateTime of negative ticks", PlayerPrefsManager::GetDateTime("negativeTicks", fallback) == fallback},
        {"an empty secret reads the plain entry", PlayerPrefsManager::GetInt("two", 0, "") == 2},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.ok) << c.what;
}

TEST_F(PlayerPrefsManagerFixture, GetObjectWithADefaultStoresItOnce)
{
    auto fresh = std::make_shared<Record>(Record{250, "Mia"});
    // The encrypted pass must store its own copy, although the plain entry already exists by then.
    for (const char* secret : {"", Secret}) {
        journal.clear();
        const auto first = PlayerPrefsManager::GetObject("record", fresh, secret);
        // The first read returns the very object passed as default, not a decoded copy.
        EXPECT_EQ(first, fresh) << secret;
        EXPECT_EQ(journal, (std::vector<std::string>{"bus:record", "changed:record"})) << secret;

        const auto second = PlayerPrefsManager::GetObject("record", std::make_shared<Record>(), secret);
        ASSERT_NE(second, nullptr);
        // A different pointer with equal fields shows that the object was decoded from the store.
        EXPECT_NE(second, fresh);
        EXPECT_EQ(second->coins, 250);
        EXPECT_EQ(second->name, "Mia");
        EXPECT_EQ(journal.size(), 2u) << "the second read stores nothing";
    }
    EXPECT_EQ(PlayerPrefsManager::GetObject<std::shared_ptr<Record>>("absent"), nullptr);

    // A null object with a secret is refused before anything is written.
    journal.clear();
    EXPECT_THROW(PlayerPrefsManager::SetObject("null", std::shared_ptr<Record>(), Secret), std::invalid_argument);
    EXPECT_FALSE(PlayerPrefsManager::HasKey("null", true));
    EXPECT_TRUE(journal.empty());
}

TEST_F(PlayerPrefsManagerFixture, DeleteKeyDeletesOnlyThePlainEntry)
{
    PlayerPrefsManager::SetInt("both", 1);
    PlayerPrefsManager::SetInt("both", 2, Secret);
    journal.clear();

    PlayerPrefsManager::DeleteKey("both");
    EXPECT_FALSE(PlayerPrefsManager::HasKey("both"));
    EXPECT_EQ(PlayerPrefsManager::GetInt("both", 0, Secret), 2);
    // Deleting a key raises OnDeleteKey, then OnChanged, and unlike a write puts nothing on the
    // bus.
    EXPECT_EQ(journal, (std::vector<std::string>{"deleteKey:both", "changed:both"}));

    journal.clear();
    PlayerPrefsManager::DeleteAll();
    // DeleteAll removes encrypted entries too, and raises one event with no OnChanged for the
    // single keys.
    EXPECT_FALSE(PlayerPrefsManager::HasKey("both", true));
    EXPECT_EQ(journal, (std::vector<std::string>{"deleteAll"}));
}

TEST_F(PlayerPrefsManagerFixture, FloatTextsReadBackUnderAnotherDeviceCulture)
{
    // German writes a decimal comma. An encrypted float is stored as text, so the form written
    // here has to be readable under en-US below.
    Engine::Culture::SetCurrent("de-DE");
    PlayerPrefsManager::SetFloat("volume", 1.5f, Secret);
    Engine::Culture::SetCurrent("en-US");
    EXPECT_EQ(PlayerPrefsManager::GetFloat("volume", Secret), 1.5f);

    // A text in the German device form, as an older build wrote it, is still read there.
    PlayerPrefs::SetString(Hashed("old"), PlayerPrefsManager::desEncryption().Encrypt("1,5", Secret));
    // In en-US the comma groups digits, so a lenient parse would turn "1,5" into 15. The default
    // is expected instead.
    EXPECT_EQ(PlayerPrefsManager::GetFloat("old", -1.0f, Secret), -1.0f) << "never 15";
    Engine::Culture::SetCurrent("de-DE");
    EXPECT_EQ(PlayerPrefsManager::GetFloat("old", -1.0f, Secret), 1.5f);
}

} // namespace
