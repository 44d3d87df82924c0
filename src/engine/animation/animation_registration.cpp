/*
 * Registers the authored fields of the clip and of its component with reflection under string
 * names, leaving the running state of a play out.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Class<AnimationClip>("Engine.AnimationClip")
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop);
    Class<Animation>("Engine.Animation")
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically);
}
