/*
 * Points reference atlases and fonts at loaded high or standard definition resources and redirects
 * the fonts when the language changes. OnStart subscribes to the language event, picks a
 * definition from screen and memory, and applies it through ChangeQuality. That sets
 * useHDTextures, replaces the atlases and, if there is a font setting, runs
 * HandleLanguageChangedEvent, which reads the flag through PathOf. The font to load is found
 * through languageFont's replacement, so that has to be set before the handler runs.
 */
#include "rendering/quality/auto_detect_quality_settings.h"

#include "device/localization/localizer.h"
#include "engine/core/asset.h"
#include "engine/core/owned_callback.h"
#include "engine/device/system_info.h"
#include "engine/rendering/screen.h"

namespace Mewsly {
namespace {

// Half of the subscription key: OnStart and OnShutdown must both use it with the same owner, or
// the removal would not find the handler.
constexpr const char* languageHandler = "HandleLanguageChangedEvent";

} // namespace

bool AutoDetectQualitySettings::UseStandardDefinition(int screenWidth, int graphicsMemory, int systemMemory)
{
    // A width of 1024 gives standard definition whatever the memory. At 1920 with 64 MB of
    // graphics memory, 256 MB of system memory gives standard definition, but 1024 MB gives high.
    return screenWidth < 1280 || (graphicsMemory < 128 && systemMemory < 500);
}

const FontQualitySettings* AutoDetectQualitySettings::currentFontSetting() const
{
    // Covers both the initial -1 and a list that has shrunk since the index was set. The returned
    // pointer refers into fontSettings, so it must not be kept across a change to that list.
    if (currentFontSettingIndex_ < 0 || currentFontSettingIndex_ >= static_cast<int>(fontSettings.size()))
        return nullptr;
    return &fontSettings[static_cast<std::size_t>(currentFontSettingIndex_)];
}

void AutoDetectQualitySettings::OnStart()
{
    Engine::AddOwned(Qor::Localization::Localizer::OnLanguageChangedEvent, this, languageHandler,
                     [self = Engine::Handle<AutoDetectQualitySettings>(this)] {
                         if (AutoDetectQualitySettings* settings = self.Get())
                             settings->HandleLanguageChangedEvent();
                     });
    if (!fontSettings.empty())
        currentFontSettingIndex_ = 0;
    const bool sd = UseStandardDefinition(Engine::Screen::width(), Engine::SystemInfo::graphicsMemorySize(),
                                          Engine::SystemInfo::systemMemorySize());
    ChangeQuality(!sd);
    HandleLanguageChangedEvent();
}

void AutoDetectQualitySettings::OnShutdown()
{
    Qor::Localization::Localizer::OnLanguageChangedEvent.Remove(Engine::OwnedKey(this, languageHandler));
}

void AutoDetectQualitySettings::ChangeQuality(bool useHD)
{
    // Set before the fonts are handled, because PathOf picks their paths by this flag.
    useHDTextures = useHD;
    for (const AtlasQualitySettings& setting : atlasSettings)
        if (Engine::Widgets::Atlas* reference = setting.referenceAtlas.Get())
            ChangeAtlas(reference, setting.hdPath, setting.sdPath, useHD);
    const FontQualitySettings* current = currentFontSetting();
    // Falls back to the first setting when none is chosen or its reference font is gone. The
    // setting found here only decides whether fonts are refreshed; languageFont decides which one
    // loads.
    if ((!current || !current->referenceFont) && !fontSettings.empty()) {
        currentFontSettingIndex_ = 0;
        current = currentFontSetting();
    }
    if (current)
        HandleLanguageChangedEvent();
}

void AutoDetectQualitySettings::ChangeAtlas(Engine::Widgets::Atlas* refAtlas, const std::string& hdPath,
                                            const std::string& sdPath, bool useHD)
{
    if (!refAtlas)
        return;
    // A missing resource, or one of another kind, leaves the reference without a replacement.
    refAtlas->SetReplacement(Engine::Resources::Load<Engine::Widgets::Atlas>(useHD ? hdPath : sdPath));
    Engine::Resources::UnloadUnusedAssets();
}

void AutoDetectQualitySettings::ChangeFont(Engine::Widgets::WidgetFont* refFont, const std::string& resourcePath)
{
    // An empty path keeps the present replacement, though the unload below still runs.
    if (refFont && !resourcePath.empty())
        refFont->SetReplacement(Engine::Resources::Load<Engine::Widgets::WidgetFont>(resourcePath));
    Engine::Resources::UnloadUnusedAssets();
}

const std::string& AutoDetectQualitySettings::PathOf(const FontQualitySettings& setting) const
{
    return useHDTextures ? setting.hdPath : setting.sdPath;
}

void AutoDetectQualitySettings::HandleLanguageChangedEvent()
{
    // Two links are followed: languageFont leads to a reference font, whose own replacement is the
    // loaded font. Without a language reference no font is loaded or redirected. The loading loop
    // must come first, since the second loop copies the replacement it sets.
    Engine::Widgets::WidgetFont* languageReference = languageFont ? languageFont->replacement() : nullptr;
    // The current language's reference font loads its own font first ...
    for (const FontQualitySettings& setting : fontSettings)
        if (setting.referenceFont && setting.referenceFont.Get() == languageReference)
            ChangeFont(setting.referenceFont.Get(), PathOf(setting));
    // ... and every other reference font draws with that one loaded font.
    if (languageReference)
        for (const FontQualitySettings& setting : fontSettings)
            if (Engine::Widgets::WidgetFont* reference = setting.referenceFont.Get(); reference && reference != languageReference)
                reference->SetReplacement(languageReference->replacement());
    Engine::Resources::UnloadUnusedAssets();
}

void AutoDetectQualitySettings::UseDefaultLanguage()
{
    if (fontSettings.empty())
        return;
    const FontQualitySettings& first = fontSettings.front();
    ChangeFont(first.referenceFont.Get(), PathOf(first));
    // Has to precede the handler call, which reads this replacement to find the language's
    // reference font and then points the other fonts at what it loaded.
    if (languageFont)
        languageFont->SetReplacement(first.referenceFont.Get());
    HandleLanguageChangedEvent();
}

void AutoDetectQualitySettings::ClearQuality()
{
    for (const AtlasQualitySettings& setting : atlasSettings)
        if (Engine::Widgets::Atlas* reference = setting.referenceAtlas.Get()) {
            // Detached before the unload, so this reference no longer holds the atlas when unused
            // assets are collected.
            reference->SetReplacement(nullptr);
            Engine::Resources::UnloadUnusedAssets();
        }
    if (const FontQualitySettings* current = currentFontSetting())
        if (Engine::Widgets::WidgetFont* reference = current->referenceFont.Get()) {
            reference->SetReplacement(nullptr);
            Engine::Resources::UnloadUnusedAssets();
        }
}

} // namespace Mewsly
