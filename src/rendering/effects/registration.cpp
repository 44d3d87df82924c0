/*
 * Describes the effect types to the reflection system: their names, the fields and methods it can
 * reach, and the value checks attached to some fields. The block runs during static
 * initialization, before main, and keeps no state of its own. Members left out, such as the
 * manager's playback counters and the attractor's target position, can't be found by name through
 * these entries.
 */
#include "engine/reflection/registration.h"
#include "foundation/verifier/verify_attributes.h"
#include "rendering/effects/effect.h"
#include "rendering/effects/effect_component.h"
#include "rendering/effects/effect_manager.h"
#include "rendering/effects/effect_settings.h"
#include "rendering/effects/particle_attractor.h"

// The strings are names of their own, independent of the C++ identifiers: Effect::effectTemplate
// is registered as "template", a word C++ reserves. Renaming a member therefore leaves its
// registered name alone, while editing a string changes the name that lookups must use. The enum
// tables are written out by hand, so a new PickType or LoopType value needs a row here as well.
// The check on probability is inclusive: 0 passes and -0.5 doesn't. EffectComponent lists two
// methods and no fields.
RTTR_REGISTRATION
{
    using namespace Qor::EffectSystem;
    using Engine::Reflection::Class;
    using Engine::Reflection::Enum;
    using Qor::AssetVerifier::Attributes::VerifyGreaterOrEqualAttribute;
    using Qor::AssetVerifier::Attributes::VerifyNotNullAttribute;

    Enum<PickType>("Qor.EffectSystem.PickType", {{"Disabled", PickType::Disabled},
                                                 {"Sequence", PickType::Sequence},
                                                 {"Random", PickType::Random},
                                                 {"RandomNotTwice", PickType::RandomNotTwice},
                                                 {"LoopStartingWithFirst", PickType::LoopStartingWithFirst}});
    Enum<LoopType>("Qor.EffectSystem.LoopType", {{"None", LoopType::None},
                                                 {"Effect", LoopType::Effect},
                                                 {"Sequence", LoopType::Sequence},
                                                 {"SequenceLoopLast", LoopType::SequenceLoopLast},
                                                 {"SequenceRandomOrder", LoopType::SequenceRandomOrder},
                                                 {"SequenceOnce", LoopType::SequenceOnce}});
    Class<Effect>("Qor.EffectSystem.Effect")
        .Field("name", &Effect::name)
        .Field("template", &Effect::effectTemplate, VerifyNotNullAttribute())
        .Field("delay", &Effect::delay)
        .Field("randomDelay", &Effect::randomDelay)
        .Field("probability", &Effect::probability, VerifyGreaterOrEqualAttribute(0.0f));
    Class<EffectSettings>("Qor.EffectSystem.EffectSettings")
        .Field("useTimeout", &EffectSettings::useTimeout)
        .Field("time", &EffectSettings::time)
        .Field("delay", &EffectSettings::delay)
        .Field("playbackInterval", &EffectSettings::playbackInterval)
        .Field("maxSimultaneousPlaybacks", &EffectSettings::maxSimultaneousPlaybacks)
        .Field("stopOnSceneLoad", &EffectSettings::stopOnSceneLoad)
        .Field("pickType", &EffectSettings::pickType)
        .Field("loopType", &EffectSettings::loopType)
        .Field("effects", &EffectSettings::effects);
    Class<EffectManager>("Qor.EffectSystem.EffectManager")
        .Field("effects", &EffectManager::effects)
        .Field("debug", &EffectManager::debug);
    Class<EffectComponent>("Qor.EffectSystem.EffectComponent")
        .Method("OnReturnedToPool", &EffectComponent::OnReturnedToPool)
        .Method("OnParentBeingDestroyed", &EffectComponent::OnParentBeingDestroyed);
    Class<Attractor::ParticleAttractor>("Qor.EffectSystem.Attractor.ParticleAttractor")
        .Field("target", &Attractor::ParticleAttractor::target)
        .Field("duration", &Attractor::ParticleAttractor::duration)
        .Field("easeType", &Attractor::ParticleAttractor::easeType);
}
