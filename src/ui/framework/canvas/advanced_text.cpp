/*
 * Keeps a text's font in step with a shared font asset. Waking, enabling and assigning an asset
 * all hook UpdateFont on the asset's change callback and then call it at once, so a change missed
 * while the text was disabled is caught up. Disabling takes the handler off.
 */
#include "ui/framework/canvas/advanced_text.h"

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "ui/framework/canvas/reference_font.h"

namespace Qor::UI::Canvas {
namespace {

// Made in one place so that adding and removing use the same key.
Engine::CallbackKey UpdateFontKey(const AdvancedText* text) { return {text, "UpdateFont"}; }

} // namespace

void AdvancedText::Follow(Canvas::ReferenceFont* font)
{
    if (!font)
        return;
    // Removed first, so that a text woken and enabled is hooked once.
    font->onFontChanged.Remove(UpdateFontKey(this));
    font->onFontChanged.Add(UpdateFontKey(this), [self = Engine::Handle<AdvancedText>(this)] {
        if (AdvancedText* text = self.Get())
            text->UpdateFont();
    });
}

void AdvancedText::Unfollow(Canvas::ReferenceFont* font)
{
    if (font)
        font->onFontChanged.Remove(UpdateFontKey(this));
}

Canvas::ReferenceFont* AdvancedText::ReferenceFont() const { return referenceFont_.Get(); }

void AdvancedText::SetReferenceFont(Canvas::ReferenceFont* font)
{
    if (!font)
        Engine::Log::Warning("AdvancedText '" + name() + "': it is given no reference font; it keeps its font", this);
    // The old asset is let go before the handle is overwritten; later it could no longer be
    // reached and would go on calling this text.
    Unfollow(referenceFont_.Get());
    referenceFont_ = font;
    Follow(font);
    UpdateFont();
}

void AdvancedText::UpdateFont()
{
    if (Canvas::ReferenceFont* font = referenceFont_.Get())
        SetFont(font->Font());
}

void AdvancedText::Awake()
{
    UIText::Awake();
    Follow(referenceFont_.Get());
    UpdateFont();
}

void AdvancedText::OnEnable()
{
    UIText::OnEnable();
    Follow(referenceFont_.Get());
    UpdateFont();
}

void AdvancedText::OnDisable()
{
    UIText::OnDisable();
    // The reference itself stays set, so OnEnable can follow the same asset again.
    Unfollow(referenceFont_.Get());
}

} // namespace Qor::UI::Canvas
