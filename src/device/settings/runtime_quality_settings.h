#pragma once

#include "device/settings/settings_pair.h"
#include "engine/core/asset.h"
#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/serialization/base64.h"
#include "engine/serialization/object_graph.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Qor::Platform {

// The named settings of one quality level. Each value is the Base64 text of one value
// written by the object serializer (CustomSerializer::SerializeToString).
struct CustomQualitySettings {
    std::vector<Pair> data;
    // The build targets the entry is meant for, as authored; -1 is all. Not read at run time.
    int enableBuildTargetGroups = -1;

    // The first pair with exactly this key, decoded as a T. The default when there is
    // none, its value is empty, or it does not decode as a T (logged as a warning).
    template <class T>
    T Get(std::string_view key, const T& defaultValue) const
    {
        for (const Pair& pair : data) {
            if (pair.key != key)
                continue;
            if (pair.value.empty())
                return defaultValue;
            if (const auto bytes = Engine::Base64Decode(pair.value)) {
                try {
                    return Engine::ObjectGraph::Read<T>(*bytes);
                } catch (const std::exception&) {
                }
            }
            Engine::Log::Warning("RuntimeQualitySettings: the value of '" + pair.key +
                                 "' is not of the type asked for; using the default");
            return defaultValue;
        }
        return defaultValue;
    }
    bool HasKey(std::string_view key) const;
};

// A quality level chosen for the device: the screen's need (its pixel factor) against the
// device's pixel fill rate, walked up the levels' requirements.
struct QualityLevelChoice {
    int width = 0;
    int height = 0;
    float need = 0.0f;
    int fill = 0;
    int level = 0;

    // A reported fill rate that is not negative is taken as it is; a negative one is
    // estimated from the shader level, the processors and the graphics memory.
    static QualityLevelChoice Make(int reportedFillRate, int shaderLevel, int processorCount, int graphicsMemorySize,
                                   int width, int height, int levelCount);
    // From the device profile, the screen and the engine's levels.
    static QualityLevelChoice ForDevice(int reportedFillRate);
    // "{0}x{1} need {2} has {3} = {4} level", the last the engine's name of the level.
    std::string Describe() const;
};

// One list of named settings per engine quality level, authored in
// content/resources/RuntimeQualitySettings.json, and the automatic choice of a level from
// the device's graphics and screen.
class RuntimeQualitySettings : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr std::string_view fileName = "RuntimeQualitySettings";
    // What a level needs, per pixel factor, to be chosen; level 0 needs nothing.
    static constexpr std::array<int, 6> qualityRequirements{5, 30, 80, 130, 200, 320};

    // One entry per quality level, indexed by level.
    std::vector<CustomQualitySettings> customQualitySettings;

    // Raised by UpdateAllSettings.
    static inline Engine::Callback<void()> OnQualityChanged;

    // The asset, loaded on first use and kept; null when the resource is missing.
    static RuntimeQualitySettings* Instance();

    // The value of the level's entry: a negative level is the engine's current one, a
    // level past the last entry reads the last; the default with no entries.
    template <class T>
    T Get(std::string_view key, const T& defaultValue, int level = -1) const
    {
        if (customQualitySettings.empty())
            return defaultValue;
        return customQualitySettings[EntryIndex(level)].Get<T>(key, defaultValue);
    }
    // The instance's Get; the default without the asset.
    template <class T>
    static T GetCustomData(std::string_view key, const T& defaultValue, int level = -1)
    {
        const RuntimeQualitySettings* settings = Instance();
        return settings ? settings->Get<T>(key, defaultValue, level) : defaultValue;
    }

    // Picks the level from the device profile and the screen, sets it, logs the choice
    // and, with the asset present, applies its settings.
    static void AutoChooseQualityLevel();
    // The level the device can afford: its budget from shader level, processors and
    // graphics memory against the screen's pixel factor.
    static int ChooseQualityLevel(int shaderLevel, int processorCount, int graphicsMemorySize, int width, int height,
                                  int levelCount);
    // Sets the engine's maximum shader level of detail from "shaderLOD" (default 300) of the
    // current level, then raises OnQualityChanged.
    void UpdateAllSettings() const;

private:
    std::size_t EntryIndex(int level) const;
};

} // namespace Qor::Platform
