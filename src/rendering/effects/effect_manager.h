#pragma once

#include "engine/core/asset.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "foundation/singletons/isingleton.h"
#include "rendering/effects/effect_settings.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Qor::EffectSystem {

class EffectComponent;

// Plays effects by name. The asset content/resources/EffectManager.json lists the settings
// assets; a playback takes a carrier from the scene-object pool, and the carrier goes back
// once the playback has ended. Everything that touches play-time data raises
// PlayingOnlyException outside play mode.
class EffectManager : public Engine::DataAsset, public ISingleton {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr std::string_view fileName = "EffectManager";
    static constexpr int CarrierInstances = 32;

    std::vector<Engine::Handle<EffectSettings>> effects;
    // When false, the manager's root object is hidden in the hierarchy.
    bool debug = true;

    // The asset, loaded on first use and after it was unloaded, and initialized while
    // the game plays; null when the resource is missing or of another type.
    static EffectManager* Instance();

    // The playing carrier; null when no settings asset has the name, when the settings'
    // limit of simultaneous playbacks is reached, or without settings. A parent, position,
    // rotation or scale not given is the root object, local zero, identity and one.
    EffectComponent* Play(const std::string& effectName, Engine::SceneObject* parent = nullptr,
                          const std::optional<Engine::Vector3>& worldPosition = std::nullopt,
                          const std::optional<Engine::Quaternion>& worldRotation = std::nullopt,
                          const std::optional<Engine::Vector3>& localScale = std::nullopt);
    EffectComponent* Play(EffectSettings* effectSettings, Engine::SceneObject* parent = nullptr,
                          const std::optional<Engine::Vector3>& worldPosition = std::nullopt,
                          const std::optional<Engine::Quaternion>& worldRotation = std::nullopt,
                          const std::optional<Engine::Vector3>& localScale = std::nullopt);

    // The settings of that asset name; the last of duplicates wins.
    bool TryGetAsset(const std::string& name, EffectSettings*& asset);
    const std::unordered_map<std::string, Engine::Handle<EffectSettings>>& CachedAssetDictionary();
    void BuildAssetDictionary();
    // Forgets a running carrier and lowers its settings' counter; later calls for the same
    // carrier change nothing.
    void RemoveEffectInstance(EffectComponent* component);

    // Creates the root "_EffectManager" and the pooled carrier template "_EffectInstance",
    // once.
    void Initialize();

    // Running playbacks of the settings.
    int PlaybackCount(const EffectSettings* effectSettings) const;
    Engine::SceneObject* Root() const { return effectManagerInstance.Get(); }
    Engine::SceneObject* DefaultTemplate() const { return defaultTemplate.Get(); }

private:
    Engine::Handle<Engine::SceneObject> defaultTemplate;
    std::optional<std::unordered_map<std::string, Engine::Handle<EffectSettings>>> cachedAssetDictionary;
    std::map<int, int> playbackCounter; // by the settings' instance id
    std::vector<Engine::Handle<EffectComponent>> activeEffects;
    Engine::Handle<Engine::SceneObject> effectManagerInstance;
};

} // namespace Qor::EffectSystem
