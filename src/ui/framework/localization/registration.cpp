/*
 * Registers the label base and its OnLocalize, so that reflection can find both by name.
 */
#include "engine/reflection/registration.h"
#include "ui/framework/localization/localized_label_base.h"

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Qor::UI::LocalizedLabelBase>("Qor.UI.LocalizedLabelBase")
        .Method("OnLocalize", &Qor::UI::LocalizedLabelBase::OnLocalize);
}
