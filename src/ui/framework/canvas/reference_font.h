#pragma once

#include "engine/core/asset.h"
#include "engine/core/callback.h"
#include "engine/core/object.h"

#include <rttr/registration_friend>

#include <string>

namespace Engine {
class Font;
}

namespace Qor::UI::Canvas {

// A font shared by texts: each AdvancedText that refers to it follows its changes, so one
// change of the asset changes every text that uses it. Authored by the font's name, as
// the font library knows it ("DejaVuSans").
class ReferenceFont : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
    RTTR_REGISTRATION_FRIEND
public:
    using FontDelegate = Engine::Callback<void()>;

    // Raised whenever Font is set.
    FontDelegate onFontChanged;

    // The font, loaded by its authored name on first use; null when there is none.
    Engine::Font* Font();
    void SetFont(Engine::Font* font);

private:
    std::string fontName_;
    Engine::Handle<Engine::Font> font_;
};

} // namespace Qor::UI::Canvas
