#pragma once

#include "device/localization/localizer.h"
#include "engine/core/object.h"
#include "ui/framework/localization/localized_label_base.h"
#include "ui/framework/widgets/localization/ui_localize_label.h"

#include <vector>

namespace Engine {
class UIText;
}
namespace Engine::Widgets {
class Label;
}

namespace Qor::Legacy::WidgetExtensions::UI {

// A localized label whose id is chosen through a selector, for a widget label or a canvas
// text on its object (either may be missing). An empty result leaves both as authored.
class UILocalizeSelectionLabel : public Qor::UI::LocalizedLabelBase {
    RTTR_ENABLE(Qor::UI::LocalizedLabelBase)
public:
    Qor::Localization::LocalizationSelector localization;
    std::vector<UILocalizeLabelParameter> parameters;

    Engine::Widgets::Label* label() const { return label_.Get(); }
    Engine::UIText* text() const { return text_.Get(); }

    void Localize() override;

    void Awake() override;

private:
    void FindElements();

    Engine::Handle<Engine::Widgets::Label> label_;
    Engine::Handle<Engine::UIText> text_;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
