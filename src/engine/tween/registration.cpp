#include "engine/reflection/registration.h"
#include "engine/tween/tween_config.h"
#include "engine/tween/tween_ease.h"
#include "engine/tween/tween_shake_property.h"

// The tween settings components author: eases, update modes, loop types and shake kinds.
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    using E = TweenEaseType;
    Enum<TweenEaseType>("Engine.TweenEaseType",
                        {{"Linear", E::Linear},         {"SineIn", E::SineIn},
                         {"SineOut", E::SineOut},       {"SineInOut", E::SineInOut},
                         {"QuadIn", E::QuadIn},         {"QuadOut", E::QuadOut},
                         {"QuadInOut", E::QuadInOut},   {"CubicIn", E::CubicIn},
                         {"CubicOut", E::CubicOut},     {"CubicInOut", E::CubicInOut},
                         {"QuartIn", E::QuartIn},       {"QuartOut", E::QuartOut},
                         {"QuartInOut", E::QuartInOut}, {"QuintIn", E::QuintIn},
                         {"QuintOut", E::QuintOut},     {"QuintInOut", E::QuintInOut},
                         {"ExpoIn", E::ExpoIn},         {"ExpoOut", E::ExpoOut},
                         {"ExpoInOut", E::ExpoInOut},   {"CircIn", E::CircIn},
                         {"CircOut", E::CircOut},       {"CircInOut", E::CircInOut},
                         {"ElasticIn", E::ElasticIn},   {"ElasticOut", E::ElasticOut},
                         {"ElasticInOut", E::ElasticInOut}, {"Punch", E::Punch},
                         {"BackIn", E::BackIn},         {"BackOut", E::BackOut},
                         {"BackInOut", E::BackInOut},   {"BounceIn", E::BounceIn},
                         {"BounceOut", E::BounceOut},   {"BounceInOut", E::BounceInOut},
                         {"AnimationCurve", E::AnimationCurve}});
    Enum<TweenUpdateMode>("Engine.TweenUpdateMode", {{"Frame", TweenUpdateMode::Frame},
                                                     {"Late", TweenUpdateMode::Late},
                                                     {"Physics", TweenUpdateMode::Physics},
                                                     {"TimeScaleIndependent", TweenUpdateMode::TimeScaleIndependent}});
    Enum<TweenLoopType>("Engine.TweenLoopType",
                        {{"Restart", TweenLoopType::Restart}, {"PingPong", TweenLoopType::PingPong}});
    Enum<TweenShakeKind>("Engine.TweenShakeKind", {{"Position", TweenShakeKind::Position},
                                                   {"Scale", TweenShakeKind::Scale},
                                                   {"EulerAngles", TweenShakeKind::EulerAngles}});
}
