/*
 * Estimates what the device can draw, weighs it against the size of its screen and picks the
 * highest quality level that fits. The automatic path builds a QualityLevelChoice, logs it, sets
 * the engine's level and then applies the settings authored for that level. The order matters,
 * because those settings are looked up by the engine's current level. The asset is loaded on
 * demand, and without it the level is still set but no change is announced.
 */
#include "device/settings/runtime_quality_settings.h"

#include "engine/device/quality_settings.h"
#include "engine/device/system_info.h"
#include "engine/reflection/registration.h"
#include "engine/rendering/screen.h"
#include "foundation/attributes/editor_attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace Qor::Platform {
namespace {

Engine::Handle<RuntimeQualitySettings> instance;

// Estimates a fill rate when none was reported. Shader level 30 with 4 processors and 512 of
// graphics memory gives 3000 * 2 * 2 = 12000. The results range from 500 to 18000.
int Budget(int shaderLevel, int processorCount, int graphicsMemorySize)
{
    int budget = shaderLevel < 10 ? 1000 : shaderLevel < 20 ? 1300 : shaderLevel < 30 ? 2000 : 3000;
    if (processorCount > 5)
        budget *= 3;
    else if (processorCount >= 3)
        budget *= 2;
    // Memory between 129 and 511 leaves the budget as it is.
    if (graphicsMemorySize >= 512)
        budget *= 2;
    else if (graphicsMemorySize <= 128)
        budget /= 2;
    return budget;
}

// Grows with the pixel count. 1920x1080 gives (2073600 + 120000) * 0.00003, about 65.8; the added
// constant keeps the factor above zero even for a screen of size 0.
float PixelFactor(int width, int height)
{
    // In 64 bits: the product of two large sides does not fit an int.
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height + 120000;
    return static_cast<float>(pixels) * 0.00003f;
}

} // namespace

bool CustomQualitySettings::HasKey(std::string_view key) const
{
    return std::any_of(data.begin(), data.end(), [key](const Pair& pair) { return pair.key == key; });
}

RuntimeQualitySettings* RuntimeQualitySettings::Instance()
{
    if (!instance)
        instance = Engine::Resources::Load<RuntimeQualitySettings>(std::string(fileName));
    return instance.Get();
}

// Needs at least one entry, since size() - 1 would wrap around on an empty list; Get checks this
// before calling. With 3 entries, level 7 reads index 2.
std::size_t RuntimeQualitySettings::EntryIndex(int level) const
{
    if (level < 0)
        level = Engine::QualitySettings::GetQualityLevel();
    return std::min(static_cast<std::size_t>(level), customQualitySettings.size() - 1);
}

QualityLevelChoice QualityLevelChoice::Make(int reportedFillRate, int shaderLevel, int processorCount,
                                            int graphicsMemorySize, int width, int height, int levelCount)
{
    QualityLevelChoice choice;
    choice.width = width;
    choice.height = height;
    // Zero counts as a reported rate; only a negative number asks for the estimate.
    choice.fill = reportedFillRate >= 0 ? reportedFillRate : Budget(shaderLevel, processorCount, graphicsMemorySize);
    choice.need = PixelFactor(width, height);
    const auto& requirements = RuntimeQualitySettings::qualityRequirements;
    // Bounded by both the engine's levels and the table. With levelCount 0 this is -1, so the walk
    // below never starts and the level stays 0.
    const int last = std::min(levelCount - 1, static_cast<int>(requirements.size()) - 1);
    // Looks one level ahead and climbs while the need stays strictly below the fill. With need
    // 65.8 and fill 12000, levels 1 to 3 cost about 1974, 5265 and 8555 and pass; level 4 costs
    // about 13162, so the walk ends at 3. The table's first number is never compared.
    while (choice.level < last &&
           choice.need * static_cast<float>(requirements[static_cast<std::size_t>(choice.level) + 1]) <
               static_cast<float>(choice.fill))
        ++choice.level;
    return choice;
}

QualityLevelChoice QualityLevelChoice::ForDevice(int reportedFillRate)
{
    return Make(reportedFillRate, Engine::SystemInfo::graphicsShaderLevel(), Engine::SystemInfo::processorCount(),
                Engine::SystemInfo::graphicsMemorySize(), Engine::Screen::width(), Engine::Screen::height(),
                static_cast<int>(Engine::QualitySettings::names().size()));
}

std::string QualityLevelChoice::Describe() const
{
    const auto& names = Engine::QualitySettings::names();
    // The level can lie outside the names, as when the engine lists none, and is then shown as a
    // number.
    const std::string levelName =
        level < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(level)] : std::to_string(level);
    return fmt::format("{0}x{1} need {2} has {3} = {4} level", width, height, need, fill, levelName);
}

int RuntimeQualitySettings::ChooseQualityLevel(int shaderLevel, int processorCount, int graphicsMemorySize, int width,
                                               int height, int levelCount)
{
    return QualityLevelChoice::Make(-1, shaderLevel, processorCount, graphicsMemorySize, width, height, levelCount)
        .level;
}

void RuntimeQualitySettings::AutoChooseQualityLevel()
{
    // This choice goes by the estimate alone, whatever the device reports.
    const QualityLevelChoice choice = QualityLevelChoice::ForDevice(-1);
    Engine::Log::Info(choice.Describe());
    // Must come before UpdateAllSettings, whose Get reads the entry of the engine's current level.
    Engine::QualitySettings::SetQualityLevel(choice.level);
    if (const RuntimeQualitySettings* settings = Instance())
        settings->UpdateAllSettings();
}

void RuntimeQualitySettings::UpdateAllSettings() const
{
    // Set before the callback, so listeners already find the new limit in place.
    Engine::QualitySettings::SetGlobalMaximumLOD(Get<int>("shaderLOD", 300));
    OnQualityChanged.Invoke();
}

} // namespace Qor::Platform

RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using namespace Qor::Platform;
    Class<CustomQualitySettings>("Qor.Platform.CustomQualitySettings")
        .Serializable()
        .Field("data", &CustomQualitySettings::data)
        .Field("enableBuildTargetGroups", &CustomQualitySettings::enableBuildTargetGroups);
    Qor::Attributes::QualitySettingAttribute shaderLOD;
    shaderLOD.Type = rttr::type::get<int>();
    shaderLOD.Key = "shaderLOD";
    shaderLOD.DefaultValue = 300;
    Class<RuntimeQualitySettings>("Qor.Platform.RuntimeQualitySettings")
        .Attributes(std::move(shaderLOD))
        .Field("customQualitySettings", &RuntimeQualitySettings::customQualitySettings);
}
