#pragma once

#include "engine/core/object.h"
#include "engine/ui/ui_text.h"

#include <rttr/registration_friend>

namespace Qor::UI::Canvas {

class ReferenceFont;

// A canvas text whose font follows a shared ReferenceFont while the text is enabled.
class AdvancedText : public Engine::UIText {
    RTTR_ENABLE(Engine::UIText)
    RTTR_REGISTRATION_FRIEND
public:
    Canvas::ReferenceFont* ReferenceFont() const;
    // Follows the new asset in place of the old one and takes its font now.
    void SetReferenceFont(Canvas::ReferenceFont* font);
    // The reference font's font, when there is a reference font.
    void UpdateFont();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow(Canvas::ReferenceFont* font);
    void Unfollow(Canvas::ReferenceFont* font);

    Engine::Handle<Canvas::ReferenceFont> referenceFont_;
};

} // namespace Qor::UI::Canvas
