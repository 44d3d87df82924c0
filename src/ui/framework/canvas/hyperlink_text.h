#pragma once

#include "engine/core/callback.h"
#include "engine/math/color.h"
#include "engine/text/font_style.h"
#include "engine/ui/event_handlers.h"
#include "ui/framework/canvas/advanced_text.h"
#include "ui/framework/canvas/hyperlink_info.h"

#include <rttr/registration_friend>

#include <string>
#include <vector>

namespace Qor::UI::Canvas {

// A text whose links, written <a href=target>text</a>, show in a link colour and style and
// can be clicked. A click on a link marks it clicked and hands its target to
// CustomClickCallback; without a handler there, the target is opened as an address, but
// only when the link allow-list allows it (refused targets are logged and not opened).
class HyperLinkText : public AdvancedText, public Engine::IPointerClickHandler {
    RTTR_ENABLE(AdvancedText)
    RTTR_REGISTRATION_FRIEND
public:
    Engine::Callback<void(const std::string&)> CustomClickCallback;

    Engine::Color32 hyperlinkColor{6, 69, 173, 255};
    Engine::Color32 hyperlinkClickedColor{102, 51, 102, 255};
    Engine::FontStyle hyperlinkStyle = Engine::FontStyle::Normal;

    // The text as set, with its link markup; text() is the text shown.
    const std::string& InternalText() const { return internalText_; }
    void SetText(const std::string& text) override;

    const std::vector<HyperlinkInfo>& hyperlinkInfos() const { return hyperlinkInfos_; }

    // New link records from the text; the shown text follows.
    void ResetHyperlinks();
    // The shown text: each link as its style's and colour's tags round its text.
    std::string GetOutputText();
    static std::string ConvertFontStyleToRichText(Engine::FontStyle style, bool start);

    void Start() override;
    void Update() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void OnPopulateMesh(Engine::VertexHelper& mesh) override;

private:
    void Open(const std::string& target) const;

    std::string internalText_;
    std::string previousText_;
    bool isCreatingHyperlinks_ = true;
    std::vector<HyperlinkInfo> hyperlinkInfos_;
};

} // namespace Qor::UI::Canvas
