#pragma once

#include "foundation/singletons/component_singleton.h"
#include "rendering/quality/atlas_quality_settings.h"
#include "rendering/quality/font_quality_settings.h"

#include <string>
#include <vector>

namespace Mewsly {

// Chooses between the interface's atlases and fonts of high and of standard definition
// from the screen width and the memory, and keeps the fonts on the current language's
// font when the language changes. The reference atlases and fonts the widgets use draw
// through the loaded ones.
class AutoDetectQualitySettings : public Qor::ComponentSingleton<AutoDetectQualitySettings> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    std::vector<AtlasQualitySettings> atlasSettings;
    // Its replacement is the reference font of the current language, set by the interface's
    // font mapping when the language changes (before the change is announced).
    Engine::Handle<Engine::Widgets::WidgetFont> languageFont;
    std::vector<FontQualitySettings> fontSettings;
    bool useHDTextures = false;

    // The font setting in use once chosen (the first); null before.
    const FontQualitySettings* currentFontSetting() const;

    // Standard definition below 1280 pixels of width, or below 128 MB of graphics memory
    // together with below 500 MB of system memory.
    static bool UseStandardDefinition(int screenWidth, int graphicsMemory, int systemMemory);

    void ChangeQuality(bool useHD);
    void SwapAtlasHD() { ChangeQuality(true); }
    void SwapAtlasSD() { ChangeQuality(false); }
    void ClearQuality();
    void UseDefaultLanguage();
    // The resource at the path of the definition becomes the reference's replacement; none
    // when it is missing or no atlas.
    static void ChangeAtlas(Engine::Widgets::Atlas* refAtlas, const std::string& hdPath, const std::string& sdPath,
                            bool useHD);
    // An empty path changes nothing; otherwise as ChangeAtlas, for fonts.
    static void ChangeFont(Engine::Widgets::WidgetFont* refFont, const std::string& resourcePath);
    void HandleLanguageChangedEvent();

protected:
    void OnStart() override;
    void OnShutdown() override;

private:
    const std::string& PathOf(const FontQualitySettings& setting) const;

    int currentFontSettingIndex_ = -1;
};

} // namespace Mewsly
