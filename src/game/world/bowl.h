#pragma once

#include "device/audio/audio_object_component.h"
#include "engine/core/object.h"
#include "game/world/world_object.h"

#include <string>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Mewsly {

// A feeding or drinking bowl of a cat box. While a cat uses it, it shows its use effect and
// plays its use sound.
class Bowl : public WorldObject {
    RTTR_ENABLE(WorldObject)
public:
    // Authored: the pooled particle effect shown at the bowl while in use, and its sound.
    Engine::Handle<Engine::SceneObject> useEffectTemplate;
    std::string useSoundId;

    // With true shows the use effect (taken from the pool, started once) and plays the use
    // sound once, unless they already run; with false returns the effect to its pool and
    // stops the sound.
    void PlayUseEffect(bool enabled);
    bool IsPlayingUseEffect() const;

    void OnDestroy() override;

private:
    Engine::Handle<Engine::SceneObject> useEffect;
    Qor::Audio::AudioObjectHandle useSound;
};

} // namespace Mewsly
