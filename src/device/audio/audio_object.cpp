/*
 * Turns an authored sound's category setting into a name and hands out its custom curves by kind,
 * as pointers into the asset that last only as long as it does.
 */
#include "device/audio/audio_object.h"

namespace Qor::Audio {

std::string AudioObject::Category() const
{
    switch (categoryType) {
    case CategoryType::Sfx: return "Sfx";
    case CategoryType::Music: return "Music";
    // A value outside the enum also ends here.
    default: return category;
    }
}

const Engine::AnimationCurve* AudioObject::GetCustomCurve(Engine::AudioSourceCurveType type) const
{
    switch (type) {
    case Engine::AudioSourceCurveType::CustomRolloff: return &rolloffCustomCurve;
    case Engine::AudioSourceCurveType::SpatialBlend: return &panLevelCustomCurve;
    case Engine::AudioSourceCurveType::ReverbZoneMix: return &reverbZoneMixCustomCurve;
    case Engine::AudioSourceCurveType::Spread: return &spreadCustomCurve;
    }
    return nullptr;
}

} // namespace Qor::Audio
