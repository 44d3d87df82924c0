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

int Budget(int shaderLevel, int processorCount, int graphicsMemorySize)
{
    int budget = shaderLevel < 10 ? 1000 : shaderLevel < 20 ? 1300 : shaderLevel < 30 ? 2000 : 3000;
    if (processorCount > 5)
        budget *= 3;
    else if (processorCount >= 3)
        budget *= 2;
    if (graphicsMemorySize >= 512)
        budget *= 2;
    else if (graphicsMemorySize <= 128)
        budget /= 2;
    return budget;
}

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

std::size_t RuntimeQualitySettings::EntryIndex(int level) const
{
    if (level < 0)
        level = Engine::QualitySettings::GetQualityLevel();
    return std::min(static_cast<std::size_t>(level), customQualitySettings.size() - 1);
}

int RuntimeQualitySettings::ChooseQualityLevel(int shaderLevel, int processorCount, int graphicsMemorySize, int width,
                                               int height, int levelCount)
{
    const int budget = Budget(shaderLevel, processorCount, graphicsMemorySize);
    const float pixelFactor = PixelFactor(width, height);
    const int last = std::min(levelCount - 1, static_cast<int>(qualityRequirements.size()) - 1);
    int level = 0;
    while (level < last && pixelFactor * static_cast<float>(qualityRequirements[level + 1]) < static_cast<float>(budget))
        ++level;
    return level;
}

void RuntimeQualitySettings::AutoChooseQualityLevel()
{
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    const auto& names = Engine::QualitySettings::names();
    const int shaderLevel = Engine::SystemInfo::graphicsShaderLevel();
    const int processors = Engine::SystemInfo::processorCount();
    const int memory = Engine::SystemInfo::graphicsMemorySize();
    const int level = ChooseQualityLevel(shaderLevel, processors, memory, width, height, static_cast<int>(names.size()));
    Engine::Log::Info(fmt::format("{0}x{1} need {2} has {3} = {4} level", width, height, PixelFactor(width, height),
                                  Budget(shaderLevel, processors, memory), names[static_cast<std::size_t>(level)]));
    Engine::QualitySettings::SetQualityLevel(level);
    if (const RuntimeQualitySettings* settings = Instance())
        settings->UpdateAllSettings();
}

void RuntimeQualitySettings::UpdateAllSettings() const
{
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
