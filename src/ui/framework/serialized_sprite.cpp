#include "ui/framework/serialized_sprite.h"

#include "engine/reflection/registration.h"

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
