/*
 * Registers the quality components and their setting structs with reflection, giving each listed
 * field a name and a member pointer. The two structs are marked serializable and are the element
 * types of the lists in AutoDetectQualitySettings.
 */
#include "engine/reflection/registration.h"
#include "rendering/quality/auto_detect_quality_settings.h"
#include "rendering/quality/game_quality_settings.h"

// The quoted names are separate from the C++ identifiers: renaming a member breaks the pointer at
// compile time but leaves the registered name as it was. The static quality state and the private
// font index are not registered, so they stay out of reflection.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using Mewsly::AtlasQualitySettings;
    using Mewsly::AutoDetectQualitySettings;
    using Mewsly::FontQualitySettings;
    using Qor::Rendering::GameQualitySettings;
    Class<GameQualitySettings>("Qor.Rendering.GameQualitySettings")
        .Field("cameras", &GameQualitySettings::cameras)
        .Field("lights", &GameQualitySettings::lights)
        .Field("forcedQualityLevel", &GameQualitySettings::forcedQualityLevel)
        .Field("renderSettingsAmbientLight", &GameQualitySettings::renderSettingsAmbientLight);
    Class<AtlasQualitySettings>("Mewsly.AtlasQualitySettings")
        .Serializable()
        .Field("referenceAtlas", &AtlasQualitySettings::referenceAtlas)
        .Field("hdPath", &AtlasQualitySettings::hdPath)
        .Field("sdPath", &AtlasQualitySettings::sdPath);
    Class<FontQualitySettings>("Mewsly.FontQualitySettings")
        .Serializable()
        .Field("referenceFont", &FontQualitySettings::referenceFont)
        .Field("hdPath", &FontQualitySettings::hdPath)
        .Field("sdPath", &FontQualitySettings::sdPath);
    Class<AutoDetectQualitySettings>("Mewsly.AutoDetectQualitySettings")
        .Field("atlasSettings", &AutoDetectQualitySettings::atlasSettings)
        .Field("languageFont", &AutoDetectQualitySettings::languageFont)
        .Field("fontSettings", &AutoDetectQualitySettings::fontSettings)
        .Field("useHDTextures", &AutoDetectQualitySettings::useHDTextures);
}
