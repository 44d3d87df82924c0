/*
 * Makes four animation components known to the reflection system by name, so their fields can be
 * reached by string instead of by C++ member. Each class is paired with a public name, and each
 * listed field with a pointer to its member. The texture sheet also carries bounds as attributes
 * on three of its numbers.
 */
#include "engine/reflection/registration.h"
#include "foundation/verifier/verify_attributes.h"
#include "rendering/animation/animated_texture.h"
#include "rendering/animation/animated_texture_sheet.h"
#include "rendering/animation/inverse_kinematic_limb.h"
#include "rendering/animation/ragdoll_character.h"

// Each string is a key of its own beside the member pointer, so renaming a member leaves its key
// as it was. RagdollCharacter lists its settings only, not the bodies and joints it records at
// wake. The bound on fps excludes 0, while width and height accept exactly 1.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using Qor::AssetVerifier::Attributes::VerifyGreaterAttribute;
    using Qor::AssetVerifier::Attributes::VerifyGreaterOrEqualAttribute;
    using namespace Qor::Animation;
    Class<RagdollCharacter>("Qor.Animation.RagdollCharacter")
        .Field("root", &RagdollCharacter::root)
        .Field("m_isRagdoll", &RagdollCharacter::m_isRagdoll)
        .Field("contrains", &RagdollCharacter::contrains)
        .Field("physicsMaterial", &RagdollCharacter::physicsMaterial);
    Class<InverseKinematicLimb>("Qor.Animation.InverseKinematicLimb")
        .Field("target", &InverseKinematicLimb::target)
        .Field("upperArm", &InverseKinematicLimb::upperArm)
        .Field("forearm", &InverseKinematicLimb::forearm)
        .Field("wrist", &InverseKinematicLimb::wrist)
        .Field("elbowWeight", &InverseKinematicLimb::elbowWeight)
        .Field("offset", &InverseKinematicLimb::offset);
    Class<AnimatedTextureSheet>("Qor.Animation.AnimatedTextureSheet")
        .Field("fps", &AnimatedTextureSheet::fps, VerifyGreaterAttribute(0.0f))
        .Field("height", &AnimatedTextureSheet::height, VerifyGreaterOrEqualAttribute(1.0f))
        .Field("width", &AnimatedTextureSheet::width, VerifyGreaterOrEqualAttribute(1.0f))
        .Field("wrapeMode", &AnimatedTextureSheet::wrapeMode)
        .Field("autoStart", &AnimatedTextureSheet::autoStart);
    Class<AnimatedTexture>("Qor.Animation.AnimatedTexture")
        .Field("speed", &AnimatedTexture::speed)
        .Field("useMainTexture", &AnimatedTexture::useMainTexture)
        .Field("texture", &AnimatedTexture::texture);
}
