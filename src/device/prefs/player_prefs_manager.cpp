/*
 * Routes typed preference reads and writes to a plain or an encrypted entry, depending on whether
 * a secret is given. Encrypted values become text, pass through WriteEncrypted and come back
 * through ReadEncrypted and a parser. Setters change the store first and then announce the
 * caller's key through NotifyChanged. Reads must use the same key, secret and type as the write,
 * since nothing in an entry records them.
 */
#include "device/prefs/player_prefs_manager.h"

#include "engine/prefs/player_prefs.h"
#include "engine/text/number_text.h"
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"
#include "foundation/extensions/string_extension.h"

namespace Qor::Platform {
namespace {

using Engine::PlayerPrefs;
namespace Text = Engine::Text;

// The typed reads of an encrypted entry: the default when the entry is missing, cannot be
// decrypted or does not parse.
template <class T, class Parse>
T ReadEncryptedAs(std::optional<std::string> text, T defaultValue, Parse parse)
{
    // GetULong and GetDateTime bring plain entries through here too, because those are stored as
    // text in both forms.
    if (!text)
        return defaultValue;
    const std::optional<T> value = parse(*text);
    return value ? *value : defaultValue;
}

std::optional<float> ParseFloat(std::string_view text) { return Text::ParseFloat(text); }

std::optional<Engine::DateTime> ParseTicks(std::string_view text)
{
    const auto ticks = Text::ParseInt64(text);
    // The range is checked before a DateTime is built, so a damaged count such as -1 leads to the
    // default instead of an invalid date. Both 0 and MaxTicks are accepted.
    if (!ticks || *ticks < 0 || *ticks > Engine::DateTime::MaxTicks)
        return std::nullopt;
    return Engine::DateTime(*ticks);
}

} // namespace

Security::DESEncryption& PlayerPrefsManager::desEncryption()
{
    // Built on first use, which avoids depending on the initialization order of other statics.
    static Security::DESEncryption encryption;
    return encryption;
}

// ----- writes ----------------------------------------------------------------

void PlayerPrefsManager::SetInt(std::string_view key, std::int32_t value, std::string_view encryptionSecret)
{
    // With a secret, 42 is stored as the encrypted text "42" under the hashed key, and a plain
    // entry of the same key keeps its old value.
    if (encryptionSecret.empty())
        PlayerPrefs::SetInt(key, value);
    else
        WriteEncrypted(key, std::to_string(value), encryptionSecret);
    // Notifying comes after the write, so a listener that reads the key back gets the new value.
    NotifyChanged(key);
}

void PlayerPrefsManager::SetFloat(std::string_view key, float value, std::string_view encryptionSecret)
{
    if (encryptionSecret.empty())
        PlayerPrefs::SetFloat(key, value);
    else
        WriteEncrypted(key, Text::FormatFloat(value), encryptionSecret);
    NotifyChanged(key);
}

void PlayerPrefsManager::SetBool(std::string_view key, bool value, std::string_view encryptionSecret)
{
    // The two forms differ: plain booleans can also be read with GetInt, while encrypted ones hold
    // a word that only a boolean parse understands.
    if (encryptionSecret.empty())
        PlayerPrefs::SetInt(key, value ? 1 : 0);
    else
        WriteEncrypted(key, value ? "True" : "False", encryptionSecret);
    NotifyChanged(key);
}

void PlayerPrefsManager::SetString(std::string_view key, std::string_view value, std::string_view encryptionSecret)
{
    if (encryptionSecret.empty())
        PlayerPrefs::SetString(key, value);
    else
        WriteEncrypted(key, value, encryptionSecret);
    NotifyChanged(key);
}

void PlayerPrefsManager::SetULong(std::string_view key, std::uint64_t value, std::string_view encryptionSecret)
{
    // A 64-bit value does not fit the 32-bit SetInt, hence the text. SetString already notifies,
    // so a call here would announce the change twice.
    SetString(key, std::to_string(value), encryptionSecret);
}

void PlayerPrefsManager::SetDateTime(std::string_view key, Engine::DateTime value, std::string_view encryptionSecret)
{
    SetString(key, std::to_string(value.Ticks()), encryptionSecret);
}

// ----- reads -----------------------------------------------------------------

std::int32_t PlayerPrefsManager::GetInt(std::string_view key, std::int32_t defaultValue, std::string_view encryptionSecret)
{
    if (encryptionSecret.empty())
        return PlayerPrefs::GetInt(key, defaultValue);
    return ReadEncryptedAs(ReadEncrypted(key, encryptionSecret), defaultValue, Text::ParseInt32);
}

float PlayerPrefsManager::GetFloat(std::string_view key, float defaultValue, std::string_view encryptionSecret)
{
    if (encryptionSecret.empty())
        return PlayerPrefs::GetFloat(key, defaultValue);
    return ReadEncryptedAs(ReadEncrypted(key, encryptionSecret), defaultValue, ParseFloat);
}

bool PlayerPrefsManager::GetBool(std::string_view key, bool defaultValue, std::string_view encryptionSecret)
{
    // The default takes the same 1 or 0 mapping as a stored value. Any other stored integer, such
    // as 2, reads as false.
    if (encryptionSecret.empty())
        return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
    return ReadEncryptedAs(ReadEncrypted(key, encryptionSecret), defaultValue, Text::ParseBool);
}

std::string PlayerPrefsManager::GetString(std::string_view key, std::string_view defaultValue,
                                          std::string_view encryptionSecret)
{
    if (encryptionSecret.empty())
        return PlayerPrefs::GetString(key, defaultValue);
    // Only a missing or unreadable entry gives the default; one that decrypts to empty text
    // returns that empty text.
    return ReadEncrypted(key, encryptionSecret).value_or(std::string(defaultValue));
}

std::int32_t PlayerPrefsManager::GetInt(std::string_view key, std::string_view encryptionSecret)
{
    // The integer in second place selects the overload with a default; passing only the secret
    // would call this method again without end.
    return GetInt(key, 0, encryptionSecret);
}

float PlayerPrefsManager::GetFloat(std::string_view key, std::string_view encryptionSecret)
{
    return GetFloat(key, 0.0f, encryptionSecret);
}

bool PlayerPrefsManager::GetBool(std::string_view key, std::string_view encryptionSecret)
{
    return GetBool(key, false, encryptionSecret);
}

std::optional<std::string> PlayerPrefsManager::GetString(std::string_view key, std::string_view encryptionSecret)
{
    if (encryptionSecret.empty())
        return PlayerPrefs::GetString(key);
    return ReadEncrypted(key, encryptionSecret);
}

std::uint64_t PlayerPrefsManager::GetULong(std::string_view key, std::string_view encryptionSecret)
{
    // A stored 0 and an unreadable entry look the same to the caller; HasKey tells a missing entry
    // apart.
    return ReadEncryptedAs(GetString(key, encryptionSecret), std::uint64_t{0}, Text::ParseUInt64);
}

Engine::DateTime PlayerPrefsManager::GetDateTime(std::string_view key, std::optional<Engine::DateTime> defaultValue,
                                                 std::string_view encryptionSecret)
{
    return ReadEncryptedAs(GetString(key, encryptionSecret), defaultValue.value_or(Engine::DateTime::MinValue),
                           ParseTicks);
}

// ----- other operations ------------------------------------------------------

bool PlayerPrefsManager::HasKey(std::string_view key, bool isEncrypted)
{
    // The key must be hashed exactly as in WriteEncrypted. Nothing is decrypted here, so true does
    // not promise that a read with some secret succeeds.
    return PlayerPrefs::HasKey(isEncrypted ? Extensions::StringExtension::ToMD5(key) : std::string(key));
}

void PlayerPrefsManager::DeleteKey(std::string_view key)
{
    PlayerPrefs::DeleteKey(key);
    // One owned string serves both callbacks. They run after the deletion, and also when the key
    // had no entry.
    const std::string name(key);
    OnDeleteKey.Invoke(name);
    OnChanged.Invoke(name);
}

void PlayerPrefsManager::DeleteAll()
{
    PlayerPrefs::DeleteAll();
    // OnChanged is not invoked for the removed keys, so a listener that mirrors values has to
    // subscribe to OnDeleteAll as well.
    OnDeleteAll.Invoke();
}

void PlayerPrefsManager::Save() { PlayerPrefs::Save(); }

void PlayerPrefsManager::WriteEncrypted(std::string_view key, std::string_view text, std::string_view encryptionSecret)
{
    // Only the key is hashed, without the secret, so writing the key again under another secret
    // replaces the entry and the old secret no longer reads it.
    PlayerPrefs::SetString(Extensions::StringExtension::ToMD5(key), desEncryption().Encrypt(text, encryptionSecret));
}

std::optional<std::string> PlayerPrefsManager::ReadEncrypted(std::string_view key, std::string_view encryptionSecret)
{
    const std::string hashedKey = Extensions::StringExtension::ToMD5(key);
    // Checked first so that a missing entry is reported as none and never reaches the cipher as
    // empty text.
    if (!PlayerPrefs::HasKey(hashedKey))
        return std::nullopt;
    std::string text;
    // On failure the local text is dropped, so callers do not see partial output.
    if (!desEncryption().TryDecrypt(PlayerPrefs::GetString(hashedKey), encryptionSecret, text))
        return std::nullopt;
    return text;
}

void PlayerPrefsManager::NotifyChanged(std::string_view key)
{
    EventSystemExtensions::SendEvent<PlayerPrefsEvent>(*EventSystem::Instance(),
                                                       [key](PlayerPrefsEvent& e) { e.Key = key; });
    // The test spares each write a string allocation when nobody listens.
    if (!OnChanged.Empty())
        OnChanged.Invoke(std::string(key));
}

} // namespace Qor::Platform
