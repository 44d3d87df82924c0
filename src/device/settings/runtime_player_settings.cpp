/*
 * Answers questions about the build's identity and its named settings from one lazily loaded
 * asset. The typed getters go through Find, which treats an empty value like a missing key, and
 * then parse the text. The identity getters try the asset's own field first and fall back to a
 * pair in its list. Without the asset the getters return their defaults, and the identity getters
 * return empty text.
 */
#include "device/settings/runtime_player_settings.h"

#include "engine/reflection/registration.h"
#include "engine/text/number_text.h"

namespace Qor::Platform {
namespace {

Engine::Handle<RuntimePlayerSettings> instance;

// The member pointer lets the four identity getters share one rule. With companyName empty and a
// pair "companyName" = "Acme", the result is "Acme"; with neither it is empty, which callers can
// take as not set.
std::string FieldOrPair(std::string RuntimePlayerSettings::*field, std::string_view pairKey)
{
    const RuntimePlayerSettings* settings = RuntimePlayerSettings::Instance();
    if (settings && !(settings->*field).empty())
        return settings->*field;
    return RuntimePlayerSettings::GetString(pairKey);
}

} // namespace

RuntimePlayerSettings* RuntimePlayerSettings::Instance()
{
    // A failed load leaves the handle empty, so the next call tries again instead of remembering
    // the failure.
    if (!instance)
        instance = Engine::Resources::Load<RuntimePlayerSettings>(std::string(fileName));
    return instance.Get();
}

std::string RuntimePlayerSettings::CompanyName() { return FieldOrPair(&RuntimePlayerSettings::companyName, "companyName"); }
std::string RuntimePlayerSettings::ProductName() { return FieldOrPair(&RuntimePlayerSettings::productName, "productName"); }
std::string RuntimePlayerSettings::BundleIdentifier()
{
    return FieldOrPair(&RuntimePlayerSettings::bundleIdentifier, "bundleIdentifier");
}
std::string RuntimePlayerSettings::BundleVersion() { return FieldOrPair(&RuntimePlayerSettings::bundleVersion, "bundleVersion"); }

// The result points into the asset's own list, so it holds only while that list is unchanged; the
// getters copy or parse it at once.
const std::string* RuntimePlayerSettings::Find(std::string_view key)
{
    const RuntimePlayerSettings* settings = Instance();
    if (!settings)
        return nullptr;
    // The search ends at the first match even when its value is empty, so a later duplicate of the
    // key is never used.
    for (const Pair& pair : settings->data)
        if (pair.key == key)
            return pair.value.empty() ? nullptr : &pair.value;
    return nullptr;
}

std::string RuntimePlayerSettings::Get(std::string_view key, std::string_view defaultValue)
{
    const std::string* value = Find(key);
    return value ? *value : std::string(defaultValue);
}

std::string RuntimePlayerSettings::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get(key, defaultValue);
}

bool RuntimePlayerSettings::GetBool(std::string_view key, bool defaultValue)
{
    const std::string* value = Find(key);
    // The default stands in for an absent or empty value only. A value that is present but does
    // not parse gives false, even when defaultValue is true; GetInt and GetFloat give 0 in the
    // same way.
    return value ? Engine::Text::ParseBool(*value).value_or(false) : defaultValue;
}

int RuntimePlayerSettings::GetInt(std::string_view key, int defaultValue)
{
    const std::string* value = Find(key);
    return value ? Engine::Text::ParseInt32(*value).value_or(0) : defaultValue;
}

float RuntimePlayerSettings::GetFloat(std::string_view key, float defaultValue)
{
    const std::string* value = Find(key);
    return value ? Engine::Text::ParseFloat(*value).value_or(0.0f) : defaultValue;
}

// Looks at the key alone, so a pair with an empty value counts here although the getters return
// their default for it.
bool RuntimePlayerSettings::HasKey(std::string_view key)
{
    const RuntimePlayerSettings* settings = Instance();
    if (!settings)
        return false;
    for (const Pair& pair : settings->data)
        if (pair.key == key)
            return true;
    return false;
}

} // namespace Qor::Platform

RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using namespace Qor::Platform;
    Class<Pair>("Qor.Platform.Pair").Serializable().Field("key", &Pair::key).Field("value", &Pair::value);
    Class<RuntimePlayerSettings>("Qor.Platform.RuntimePlayerSettings")
        .Field("companyName", &RuntimePlayerSettings::companyName)
        .Field("productName", &RuntimePlayerSettings::productName)
        .Field("bundleVersion", &RuntimePlayerSettings::bundleVersion)
        .Field("bundleIdentifier", &RuntimePlayerSettings::bundleIdentifier)
        .Field("data", &RuntimePlayerSettings::data);
}
