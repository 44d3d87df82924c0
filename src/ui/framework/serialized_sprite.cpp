/*
 * Resolves a sprite record's atlas name to the loaded atlas and registers the record for
 * reflection and serialization.
 */
#include "ui/framework/serialized_sprite.h"

#include "engine/core/asset.h"
#include "engine/reflection/registration.h"
#include "engine/ui/widgets/atlas.h"

namespace Qor::Legacy::WidgetExtensions {

Engine::Widgets::Atlas* SerializedSprite::Atlas() const
{
    // Nothing is kept in the record: each call asks the resources again, and an empty name never
    // reaches them.
    return atlas.empty() ? nullptr : Engine::Resources::Load<Engine::Widgets::Atlas>(atlas);
}

} // namespace Qor::Legacy::WidgetExtensions

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using Qor::Legacy::WidgetExtensions::SerializedSprite;
    Class<SerializedSprite>("Qor.Legacy.WidgetExtensions.SerializedSprite")
        .Serializable()
        .Field("atlas", &SerializedSprite::atlas)
        .Field("spriteName", &SerializedSprite::spriteName)
        .Field("color", &SerializedSprite::color);
}
