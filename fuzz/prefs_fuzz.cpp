// Feeds arbitrary stored texts and passwords to the typed reads of the encrypted preference
// entries. Reads never fail: whatever the store holds, each getter returns a value (the
// default when the entry cannot be decrypted or parsed). An exception escaping, a crash or
// a sanitizer report is a fault.
//
// The input is a password (its length in the first byte) and the rest, used twice: as the
// stored Base64 text itself, and as a plain text stored encrypted under the password, so
// that the parsers behind the getters see arbitrary texts too.
#include "device/prefs/player_prefs_manager.h"
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "foundation/extensions/string_extension.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view key = "Fuzz.Entry";

void ReadThroughEveryGetter(std::string_view password)
{
    using Qor::Platform::PlayerPrefsManager;
    (void)PlayerPrefsManager::GetInt(key, 7, password);
    (void)PlayerPrefsManager::GetFloat(key, 0.5f, password);
    (void)PlayerPrefsManager::GetBool(key, true, password);
    (void)PlayerPrefsManager::GetString(key, "default", password);
    (void)PlayerPrefsManager::GetString(key, password);
    (void)PlayerPrefsManager::GetULong(key, password);
    (void)PlayerPrefsManager::GetDateTime(key, std::nullopt, password);
    (void)PlayerPrefsManager::GetObject<std::vector<std::string>>(key, password);
    (void)PlayerPrefsManager::GetObject<std::map<std::string, std::int64_t>>(key, password);
    (void)PlayerPrefsManager::HasKey(key, true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("MEWSLY_LOG_QUIET", "1", 1);
    Engine::PlayerPrefs::SetStorePath(std::string(Engine::PreferenceStore::InMemory));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Engine::Runtime runtime(Engine::RuntimeOptions{false, false});
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t passwordLength = std::min<std::size_t>(data[0], size - 1);
    const std::string password(input.substr(1, passwordLength));
    const std::string text(input.substr(1 + passwordLength));
    if (password.empty())
        return 0; // an empty secret names the plain entry
    const std::string hashedKey = Qor::Extensions::StringExtension::ToMD5(key);

    Engine::PlayerPrefs::SetString(hashedKey, text);
    ReadThroughEveryGetter(password);

    Engine::PlayerPrefs::SetString(hashedKey, Qor::Platform::PlayerPrefsManager::desEncryption().Encrypt(text, password));
    ReadThroughEveryGetter(password);
    return 0;
}
