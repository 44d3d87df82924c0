#pragma once

#include "device/security/des_encryption.h"
#include "engine/core/callback.h"
#include "engine/time/date_time.h"
#include "foundation/serialization/custom_serializer.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Qor::Platform {

// Typed access to the engine's preference store, with optional per-value encryption.
//
// The last parameter, encryptionSecret, picks the entry: empty means the plain entry under
// the key, in the store's native type (booleans as the integer 1 or 0; unsigned 64-bit
// values, date-times and object graphs as text). Anything else means the encrypted entry
// under the MD5 of the key, holding DESEncryption's form of the value's text with the
// secret as password. The two entries of one key are independent.
//
// There is no cache: every call goes to the engine store, and nothing flushes it to disk
// but Save and DeleteAll. Each write sends a PlayerPrefsEvent with the caller's key on the
// event bus, then invokes OnChanged. Reads never fail: a missing entry, a wrong password
// or unparsable text give the default (or 0, false, none, the minimum date-time).
// Main thread only.
class PlayerPrefsManager {
public:
    PlayerPrefsManager() = delete;

    static inline Engine::Callback<void(const std::string&)> OnChanged;
    static inline Engine::Callback<void(const std::string&)> OnDeleteKey;
    static inline Engine::Callback<void()> OnDeleteAll;

    // The cipher of the encrypted entries, one for the process.
    static Security::DESEncryption& desEncryption();

    static void SetInt(std::string_view key, std::int32_t value, std::string_view encryptionSecret = {});
    static void SetFloat(std::string_view key, float value, std::string_view encryptionSecret = {});
    static void SetBool(std::string_view key, bool value, std::string_view encryptionSecret = {});
    static void SetString(std::string_view key, std::string_view value, std::string_view encryptionSecret = {});
    static void SetULong(std::string_view key, std::uint64_t value, std::string_view encryptionSecret = {});
    // Stored as its tick count; whether it was local or universal time is not kept.
    static void SetDateTime(std::string_view key, Engine::DateTime value, std::string_view encryptionSecret = {});
    // The serializer's Base64 text of the object. When the serializer gives nothing (a
    // null object, logged by the serializer) nothing is written and nothing is sent;
    // with a secret that throws std::invalid_argument naming "plainText".
    template <class T>
    static void SetObject(std::string_view key, const T& value, std::string_view encryptionSecret = {})
    {
        const std::optional<std::string> text = CustomSerializer::SerializeToString(value);
        if (text)
            SetString(key, *text, encryptionSecret);
        else if (!encryptionSecret.empty())
            throw std::invalid_argument("Value cannot be null. (Parameter 'plainText')");
    }

    // Reads with a default.
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue, std::string_view encryptionSecret = {});
    static float GetFloat(std::string_view key, float defaultValue, std::string_view encryptionSecret = {});
    // Plain: true exactly when the stored integer is 1.
    static bool GetBool(std::string_view key, bool defaultValue, std::string_view encryptionSecret = {});
    // The secret has no default here: GetString(key, text) names the secret (see below).
    static std::string GetString(std::string_view key, std::string_view defaultValue, std::string_view encryptionSecret);

    // Reads without a default.
    static std::int32_t GetInt(std::string_view key, std::string_view encryptionSecret = {});
    static float GetFloat(std::string_view key, std::string_view encryptionSecret = {});
    static bool GetBool(std::string_view key, std::string_view encryptionSecret = {});
    // Keeps a text secret from converting to the bool default above.
    static bool GetBool(std::string_view key, const char* encryptionSecret)
    {
        return GetBool(key, std::string_view(encryptionSecret));
    }
    // Plain: the empty text when absent. Encrypted: none when absent or unreadable.
    static std::optional<std::string> GetString(std::string_view key, std::string_view encryptionSecret = {});
    static std::uint64_t GetULong(std::string_view key, std::string_view encryptionSecret = {});
    // The stored ticks; else the default when given, else DateTime::MinValue.
    static Engine::DateTime GetDateTime(std::string_view key, std::optional<Engine::DateTime> defaultValue = std::nullopt,
                                        std::string_view encryptionSecret = {});

    // The stored object; empty text gives T{} (null for pointers).
    template <class T>
    static T GetObject(std::string_view key, std::string_view encryptionSecret = {})
    {
        const std::optional<std::string> text = GetString(key, encryptionSecret);
        if (!text || text->empty())
            return T{};
        return CustomSerializer::DeserializeFromString<T>(*text);
    }
    // With no entry, stores the default first (which notifies) and returns it; else the
    // stored object, or the default when that reads as null.
    template <class T>
    static T GetObject(std::string_view key, const T& defaultValue, std::string_view encryptionSecret = {})
    {
        if (!HasKey(key, !encryptionSecret.empty())) {
            SetObject(key, defaultValue, encryptionSecret);
            return defaultValue;
        }
        T stored = GetObject<T>(key, encryptionSecret);
        if constexpr (requires(const T& v) { v == nullptr; }) {
            if (stored == nullptr)
                return defaultValue;
        }
        return stored;
    }

    // Whether the plain entry exists, or the encrypted one when isEncrypted is set.
    static bool HasKey(std::string_view key, bool isEncrypted = false);
    // Deletes the plain entry only, then invokes OnDeleteKey and OnChanged; no bus event.
    static void DeleteKey(std::string_view key);
    // Deletes every entry, flushes, then invokes OnDeleteAll.
    static void DeleteAll();
    // Flushes the engine store to disk.
    static void Save();

private:
    static void WriteEncrypted(std::string_view key, std::string_view text, std::string_view encryptionSecret);
    static std::optional<std::string> ReadEncrypted(std::string_view key, std::string_view encryptionSecret);
    static void NotifyChanged(std::string_view key);
};

} // namespace Qor::Platform
