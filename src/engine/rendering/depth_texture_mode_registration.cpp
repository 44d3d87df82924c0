/*
 * Makes the depth texture modes known to reflection by name. The block runs during static
 * initialisation; a new mode needs its own entry here.
 */
#include "engine/reflection/registration.h"
#include "engine/rendering/depth_texture_mode.h"

RTTR_REGISTRATION
{
    using namespace Engine;
    Reflection::Enum<DepthTextureMode>("Engine.DepthTextureMode", {{"None", DepthTextureMode::None},
                                                                   {"Depth", DepthTextureMode::Depth},
                                                                   {"DepthNormals", DepthTextureMode::DepthNormals}});
}
