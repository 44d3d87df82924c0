/*
 * Decides when a label is filled, while Localize, supplied by the derived class, does the filling.
 */
#include "ui/framework/localization/localized_label_base.h"

#include "device/localization/localizer.h"

namespace Qor::UI {

void LocalizedLabelBase::Start()
{
    started_ = true;
    Localize();
}

void LocalizedLabelBase::OnEnable()
{
    CachedComponent::OnEnable();
    // Before Start has run this does nothing, so the first fill happens once.
    if (started_)
        Localize();
}

void LocalizedLabelBase::OnLocalize()
{
    // Localize has to call MarkLocalized, or this test keeps failing and refills the label on
    // every notice.
    if (language_ != Qor::Localization::Localizer::CurrentLanguage())
        Localize();
}

void LocalizedLabelBase::MarkLocalized() { language_ = Qor::Localization::Localizer::CurrentLanguage(); }

} // namespace Qor::UI
