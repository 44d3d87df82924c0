#include "ui/framework/widgets/ui_base.h"
#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::Legacy::WidgetExtensions::UI;

    Class<UIBase>("Qor.Legacy.WidgetExtensions.UI.UIBase");
}
