/*
 * Turns the authored list into one entry per font and then points each font's replacement at the
 * one for the current language. Waking does both steps, a language change repeats only the second,
 * and quitting undoes it. The changes are made on the font objects themselves, so everything that
 * uses those fonts sees them.
 */
#include "ui/framework/widgets/ui/ui_font_mapping.h"

#include "device/localization/localizer.h"
#include "engine/ui/widgets/widget_font.h"

namespace Qor::Legacy::WidgetExtensions::UI {

void UIFontMapping::Awake()
{
    CachedComponent::Awake();
    // The defaults must be recorded before OnLocalize changes the replacements.
    UpdateFontMapping();
    OnLocalize();
}

// The result points into the vector and is good only until the next insertion.
UIFontMapping::MappedFont* UIFontMapping::Find(const Engine::Widgets::WidgetFont* font)
{
    for (MappedFont& mapped : fontMapping)
        if (mapped.font.Get() == font)
            return &mapped;
    return nullptr;
}

void UIFontMapping::UpdateFontMapping()
{
    for (const FontLocalization& localization : languageFontMapping) {
        Engine::Widgets::WidgetFont* font = localization.font.Get();
        if (!font)
            continue;
        MappedFont* mapped = Find(font);
        if (!mapped) {
            // The default is taken only when the entry is created, so a later rebuild cannot
            // record a localised font as the default.
            fontMapping.push_back({localization.font, {}, Engine::Handle<Engine::Widgets::WidgetFont>(font->replacement())});
            mapped = &fontMapping.back();
        }
        for (const FontReference& reference : localization.replacements)
            mapped->byLanguage.insert_or_assign(reference.language, reference);
    }
}

void UIFontMapping::OnLocalize()
{
    const std::string language = Qor::Localization::Localizer::CurrentLanguage();
    for (MappedFont& mapped : fontMapping) {
        Engine::Widgets::WidgetFont* font = mapped.font.Get();
        if (!font)
            continue;
        const auto found = mapped.byLanguage.find(language);
        // The default is for languages without an entry; a mapped language whose font handle is
        // empty leaves the replacement as it is.
        if (found != mapped.byLanguage.end()) {
            if (Engine::Widgets::WidgetFont* replacement = found->second.reference.Get())
                font->SetReplacement(replacement);
        } else if (Engine::Widgets::WidgetFont* original = mapped.defaultFont.Get()) {
            font->SetReplacement(original);
        }
    }
}

void UIFontMapping::OnApplicationQuit()
{
    CachedComponent::OnApplicationQuit();
    RestoreDefaults();
}

void UIFontMapping::RestoreDefaults()
{
    for (MappedFont& mapped : fontMapping)
        if (Engine::Widgets::WidgetFont* font = mapped.font.Get())
            if (Engine::Widgets::WidgetFont* original = mapped.defaultFont.Get())
                font->SetReplacement(original);
}

} // namespace Qor::Legacy::WidgetExtensions::UI
