/*
 * Describes the mesh effects to reflection at static initialization; the shadow's settings are
 * bound directly to its data members, and Outline adds none of its own.
 */
#include "engine/reflection/registration.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/outline.h"
#include "engine/ui/shadow.h"

RTTR_REGISTRATION
{
    using namespace Engine;
    using Engine::Reflection::Class;
    Class<BaseMeshEffect>("Engine.BaseMeshEffect");
    Class<Shadow>("Engine.Shadow")
        .Field("effectColor", &Shadow::effectColor_)
        .Field("effectDistance", &Shadow::effectDistance_)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha_);
    Class<Outline>("Engine.Outline");
}
