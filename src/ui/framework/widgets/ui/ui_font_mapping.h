#pragma once

#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"

#include <map>
#include <string>
#include <vector>

namespace Engine::Widgets {
class WidgetFont;
}

namespace Qor::Legacy::WidgetExtensions::UI {

// Replaces toolkit fonts per language: each mapped font gets, as its replacement, the font
// authored for the localizer's current language, and its replacement from wake for any other
// language. It must sit below the menu manager's object to hear "OnLocalize".
class UIFontMapping : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    struct FontReference {
        std::string language;
        Engine::Handle<Engine::Widgets::WidgetFont> reference;
    };
    struct FontLocalization {
        Engine::Handle<Engine::Widgets::WidgetFont> font;
        std::vector<FontReference> replacements;
    };

    std::vector<FontLocalization> languageFontMapping;

    // Builds the per-language maps from the authored list; the first mention of a font
    // records its replacement of the moment as its default, a later reference for the same
    // font and language wins.
    void UpdateFontMapping();
    // Applies the current language. A font whose recorded default was none keeps the
    // replacement it has when the language is not mapped.
    void OnLocalize();

    void Awake() override;
    // Puts the recorded defaults back, so the shared font assets stay as authored.
    void OnApplicationQuit() override;

private:
    struct MappedFont {
        Engine::Handle<Engine::Widgets::WidgetFont> font;
        std::map<std::string, FontReference> byLanguage;
        Engine::Handle<Engine::Widgets::WidgetFont> defaultFont;
    };
    MappedFont* Find(const Engine::Widgets::WidgetFont* font);
    void RestoreDefaults();

    std::vector<MappedFont> fontMapping;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
