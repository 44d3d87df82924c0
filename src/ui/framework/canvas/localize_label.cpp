/*
 * Looks up the localized text of a key and writes it to the text component on the same object.
 */
#include "ui/framework/canvas/localize_label.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"
#include "ui/framework/localization/localized_text.h"

namespace Qor::UI::Canvas {

void LocalizeLabel::Awake()
{
    LocalizedLabelBase::Awake();
    text_ = sceneObject()->GetComponent<Engine::UIText>();
}

void LocalizeLabel::Localize()
{
    if (!text_)
        text_ = sceneObject()->GetComponent<Engine::UIText>();
    // Must come before the write below, which replaces the authored text the key may be taken
    // from.
    if (text_)
        AdoptAuthoredKey(key_, text_->text());
    const std::string result = LocalizedText(key_, parameters);
    if (Engine::UIText* target = text_.Get())
        WriteCanvasText(*target, result);
    MarkLocalized();
}

} // namespace Qor::UI::Canvas
