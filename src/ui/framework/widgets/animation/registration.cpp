/*
 * Describes the animated sprites and the clip player to the reflection system, so that their
 * settings can be reached by name. The block runs during static initialization and needs no
 * explicit call.
 */
#include "ui/framework/widgets/animation/ui_abstract_animated_sprite.h"
#include "ui/framework/widgets/animation/ui_animated_sprite_prefix.h"
#include "ui/framework/widgets/animation/ui_animated_sprite_sheet.h"
#include "ui/framework/widgets/animation/ui_animation.h"

#include "engine/reflection/registration.h"

// The strings are separate from the C++ identifiers: renaming a member does not change the name it
// is looked up by. Each derived class lists the fields it adds, since the shared ones are
// registered on the base. Running state such as the current frame is left out.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::Legacy::WidgetExtensions::UI;
    using Direction = UIAbstractAnimatedSprite::Direction;
    Enum<Direction>("Qor.Legacy.WidgetExtensions.UI.UIAbstractAnimatedSprite.Direction",
                    {{"Forward", Direction::Forward}, {"Reverse", Direction::Reverse}});
    Class<UIAbstractAnimatedSprite>("Qor.Legacy.WidgetExtensions.UI.UIAbstractAnimatedSprite")
        .Field("fps", &UIAbstractAnimatedSprite::fps)
        .Field("wrapeMode", &UIAbstractAnimatedSprite::wrapeMode)
        .Field("autoStart", &UIAbstractAnimatedSprite::autoStart)
        .Field("ignoreTimeScale", &UIAbstractAnimatedSprite::ignoreTimeScale)
        .Field("direction", &UIAbstractAnimatedSprite::direction);
    Class<UIAnimatedSpritePrefix>("Qor.Legacy.WidgetExtensions.UI.UIAnimatedSpritePrefix")
        .Field("prefix", &UIAnimatedSpritePrefix::prefix);
    Class<UIAnimatedSpriteSheet>("Qor.Legacy.WidgetExtensions.UI.UIAnimatedSpriteSheet")
        .Field("sheetWidth", &UIAnimatedSpriteSheet::sheetWidth)
        .Field("sheetHeight", &UIAnimatedSpriteSheet::sheetHeight);
    Class<UIAnimation>("Qor.Legacy.WidgetExtensions.UI.UIAnimation").Field("delay", &UIAnimation::delay);
}
