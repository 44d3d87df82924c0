#pragma once

#include "device/settings/settings_pair.h"
#include "engine/core/asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Qor::Platform {

// The build's identity and its named text settings, authored in
// content/resources/RuntimePlayerSettings.json. Values may be keys of outside services
// (such as "twitterSecret"): they are handed to their readers and never logged; the
// shipped content leaves them empty.
class RuntimePlayerSettings : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr std::string_view fileName = "RuntimePlayerSettings";

    std::string companyName;
    std::string productName;
    std::string bundleVersion;
    std::string bundleIdentifier;
    std::vector<Pair> data;

    // The asset, loaded on first use and kept; null when the resource is missing or of
    // another type.
    static RuntimePlayerSettings* Instance();

    // The field when it is not empty, else the pair of the same name ("companyName", ...).
    static std::string CompanyName();
    static std::string ProductName();
    static std::string BundleIdentifier();
    static std::string BundleVersion();

    // The first pair with exactly this key; the default when there is none or its value
    // is empty. The parsed forms give false or 0 for a value that does not parse.
    static std::string Get(std::string_view key, std::string_view defaultValue = {});
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Invariant decimal text, or the device culture's.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);

private:
    static const std::string* Find(std::string_view key);
};

} // namespace Qor::Platform
