/*
 * Registers the widget extension components with the reflection system, so that their types, and
 * the fields and methods listed here, can be reached by name. An entry pairs a string with a C++
 * type, member pointer or enum value, and the two sides are independent: renaming the C++ member
 * leaves the registered name as it was. The dotted strings follow the namespaces and the nesting
 * of types, as in UISound.Trigger. The structs that hold font references, font replacements and
 * label parameters are marked Serializable, while the component classes carry no such mark.
 */
#include "engine/reflection/registration.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/pop_up_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/widget_font.h"
#include "engine/ui/widgets/widget_input_field.h"
#include "ui/framework/widgets/audio/ui_sound.h"
#include "ui/framework/widgets/localization/ui_localize_label.h"
#include "ui/framework/widgets/localization/ui_localize_pop_up_list.h"
#include "ui/framework/widgets/localization/ui_localize_selection_label.h"
#include "ui/framework/widgets/ui/pool_widget.h"
#include "ui/framework/widgets/ui/ui_font_mapping.h"
#include "ui/framework/widgets/ui/ui_root_height.h"
#include "ui/framework/widgets/ui/ui_scroll_scroll_view.h"
#include "ui/framework/widgets/ui/ui_share_button.h"
#include "ui/framework/widgets/ui/widget_particle_system.h"
#include "ui/framework/widgets/ui_base.h"

// RTTR runs this block during static initialization, before main, so it should do no more than
// register and not count on other static objects being ready. Members left out have no registered
// name: the private handles of UILocalizePopUpList and UILocalizeSelectionLabel are absent, and
// Awake fills them instead. UILocalizeLabel's member key_ is registered as "key", so a lookup by
// name must leave out the underscore. A value added to UISound::Trigger needs its own pair here to
// get a name. Classes without Field or Method calls, such as UIBase and the share buttons, are
// registered by type name alone.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::Legacy::WidgetExtensions::UI;
    using Qor::Legacy::WidgetExtensions::UI::Audio::UISound;

    Class<UIBase>("Qor.Legacy.WidgetExtensions.UI.UIBase");

    Class<PoolWidget>("Qor.Legacy.WidgetExtensions.UI.PoolWidget")
        .Method("OnReturnedToPool", &PoolWidget::OnReturnedToPool);

    Enum<UISound::Trigger>("Qor.Legacy.WidgetExtensions.UI.Audio.UISound.Trigger",
                           {{"OnClick", UISound::Trigger::OnClick},
                            {"OnMouseOver", UISound::Trigger::OnMouseOver},
                            {"OnMouseOut", UISound::Trigger::OnMouseOut},
                            {"OnPress", UISound::Trigger::OnPress},
                            {"OnRelease", UISound::Trigger::OnRelease},
                            {"Custom", UISound::Trigger::Custom}});
    Class<UISound>("Qor.Legacy.WidgetExtensions.UI.Audio.UISound")
        .Field("audioObject", &UISound::audioObject)
        .Field("trigger", &UISound::trigger)
        .Method("OnHover", &UISound::OnHover)
        .Method("OnPress", &UISound::OnPress)
        .Method("OnClick", &UISound::OnClick)
        .Method("OnSelect", &UISound::OnSelect);

    Class<WidgetParticleSystem>("Qor.Legacy.WidgetExtensions.UI.WidgetParticleSystem")
        .Field("includeChildren", &WidgetParticleSystem::includeChildren)
        .Field("offset", &WidgetParticleSystem::offset);

    Class<UIFontMapping::FontReference>("Qor.Legacy.WidgetExtensions.UI.UIFontMapping.FontReference")
        .Serializable()
        .Field("language", &UIFontMapping::FontReference::language)
        .Field("reference", &UIFontMapping::FontReference::reference);
    Class<UIFontMapping::FontLocalization>("Qor.Legacy.WidgetExtensions.UI.UIFontMapping.FontLocalization")
        .Serializable()
        .Field("font", &UIFontMapping::FontLocalization::font)
        .Field("replacements", &UIFontMapping::FontLocalization::replacements);
    Class<UIFontMapping>("Qor.Legacy.WidgetExtensions.UI.UIFontMapping")
        .Field("languageFontMapping", &UIFontMapping::languageFontMapping)
        .Method("OnLocalize", &UIFontMapping::OnLocalize);

    Class<UIRootHeight>("Qor.Legacy.WidgetExtensions.UI.UIRootHeight").Field("minHeight", &UIRootHeight::minHeight);

    Class<UIScrollScrollView>("Qor.Legacy.WidgetExtensions.UI.UIScrollScrollView")
        .Field("scrollView", &UIScrollScrollView::scrollView)
        .Method("OnScroll", &UIScrollScrollView::OnScroll);

    Class<UIShareButton>("Qor.Legacy.WidgetExtensions.UI.UIShareButton");
    Class<UIShareFacebookButton>("Qor.Legacy.WidgetExtensions.UI.UIShareFacebookButton");
    Class<UIShareTwitterButton>("Qor.Legacy.WidgetExtensions.UI.UIShareTwitterButton");

    Class<UILocalizeLabelParameter>("Qor.Legacy.WidgetExtensions.UI.UILocalizeLabelParameter")
        .Serializable()
        .Field("key", &UILocalizeLabelParameter::key)
        .Field("value", &UILocalizeLabelParameter::value);
    Class<UILocalizeLabel>("Qor.Legacy.WidgetExtensions.UI.UILocalizeLabel")
        .Field("key", &UILocalizeLabel::key_)
        .Field("parameters", &UILocalizeLabel::parameters)
        .Field("label", &UILocalizeLabel::label);
    Class<UILocalizeSelectionLabel>("Qor.Legacy.WidgetExtensions.UI.UILocalizeSelectionLabel")
        .Field("localization", &UILocalizeSelectionLabel::localization)
        .Field("parameters", &UILocalizeSelectionLabel::parameters);
    Class<UILocalizePopUpList>("Qor.Legacy.WidgetExtensions.UI.UILocalizePopUpList");
}
