/*
 * Starts effects by name or by settings asset and keeps count of how many run for each asset.
 * Instance loads the manager once per runtime and, in play mode, builds the root object and the
 * pooled carrier template. Play checks the asset's limit, takes a carrier from the pool, records
 * it and starts the playback on it. The carrier's stop, recycle and destroy events lead back to
 * RemoveEffectInstance, which lowers the count.
 */
#include "rendering/effects/effect_manager.h"

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "foundation/pools/scene_object_pool.h"
#include "foundation/singletons/exceptions.h"
#include "rendering/effects/effect_component.h"

#include <algorithm>
#include <cstdint>

namespace Qor::EffectSystem {

using Engine::Handle;
using Engine::SceneObject;

namespace {

struct ManagerState {
    Handle<EffectManager> instance;
};

void RequirePlaying()
{
    if (!Engine::Application::isPlaying())
        throw PlayingOnlyException();
}

} // namespace

EffectManager* EffectManager::Instance()
{
    ManagerState& state = Engine::Runtime::Current().Service<ManagerState>();
    if (!state.instance)
        state.instance = Engine::Resources::Load<EffectManager>(std::string(fileName));
    EffectManager* manager = state.instance.Get();
    // Outside play mode the asset is returned without setup, because Initialize throws there.
    if (manager && Engine::Application::isPlaying())
        manager->Initialize();
    return manager;
}

void EffectManager::Initialize()
{
    RequirePlaying();
    // The template doubles as the mark that setup is done, so Instance and Play can call this each
    // time.
    if (defaultTemplate)
        return;
    SceneObject* root = SceneObject::Create("_EffectManager");
    Engine::SceneManager::DontDestroyOnLoad(root);
    std::uint32_t flags = Engine::NotEditable;
    if (!debug)
        flags |= Engine::HideInHierarchy;
    root->SetHideFlags(flags);
    effectManagerInstance = root;

    SceneObject* carrier = SceneObject::Create("_EffectInstance");
    carrier->AddComponent<EffectComponent>();
    carrier->SetParent(root, false);
    defaultTemplate = carrier;
    SceneObjectPool::RegisterObject(carrier, CarrierInstances);
}

void EffectManager::BuildAssetDictionary()
{
    std::unordered_map<std::string, Handle<EffectSettings>> dictionary;
    // When two assets share a name, the later one in the list wins; empty handles are skipped.
    for (const Handle<EffectSettings>& settings : effects)
        if (EffectSettings* asset = settings.Get())
            dictionary[asset->name()] = asset;
    cachedAssetDictionary = std::move(dictionary);
}

const std::unordered_map<std::string, Handle<EffectSettings>>& EffectManager::CachedAssetDictionary()
{
    // Built on first use, so later changes to effects go unnoticed until BuildAssetDictionary runs
    // again.
    if (!cachedAssetDictionary)
        BuildAssetDictionary();
    return *cachedAssetDictionary;
}

bool EffectManager::TryGetAsset(const std::string& name, EffectSettings*& asset)
{
    const auto& dictionary = CachedAssetDictionary();
    const auto found = dictionary.find(name);
    // A known name whose asset has since gone gives null and false, just like an unknown name.
    asset = found != dictionary.end() ? found->second.Get() : nullptr;
    return asset != nullptr;
}

EffectComponent* EffectManager::Play(const std::string& effectName, SceneObject* parent,
                                     const std::optional<Engine::Vector3>& worldPosition,
                                     const std::optional<Engine::Quaternion>& worldRotation,
                                     const std::optional<Engine::Vector3>& localScale)
{
    RequirePlaying();
    EffectSettings* settings = nullptr;
    if (!TryGetAsset(effectName, settings))
        return nullptr;
    return Play(settings, parent, worldPosition, worldRotation, localScale);
}

EffectComponent* EffectManager::Play(EffectSettings* effectSettings, SceneObject* parent,
                                     const std::optional<Engine::Vector3>& worldPosition,
                                     const std::optional<Engine::Quaternion>& worldRotation,
                                     const std::optional<Engine::Vector3>& localScale)
{
    Initialize();
    if (!effectSettings)
        return nullptr;
    const int running = PlaybackCount(effectSettings);
    // A limit of 0 or less means no limit. With a limit of 2, the third request returns null while
    // two still run.
    if (effectSettings->maxSimultaneousPlaybacks > 0 && running >= effectSettings->maxSimultaneousPlaybacks)
        return nullptr;

    if (!parent)
        parent = effectManagerInstance.Get();
    SceneObject* carrier = SceneObjectPool::Instantiate(defaultTemplate.Get(), parent, worldPosition, worldRotation,
                                                        localScale);
    EffectComponent* component = carrier ? carrier->GetComponent<EffectComponent>() : nullptr;
    if (!component)
        return nullptr;
    Engine::Transform* t = carrier->transform();
    // Parts of the placement that the caller left out are reset relative to the parent, as a
    // reused carrier may hold old values.
    if (!worldPosition)
        t->SetLocalPosition(Engine::Vector3::zero);
    if (!worldRotation)
        t->SetLocalRotation(Engine::Quaternion::identity);
    if (!localScale)
        t->SetLocalScale(Engine::Vector3::one);

    // Counted and listed before the playback starts, because one that ends at once recycles the
    // carrier inside the Play call below. Counting afterwards would leave the number too high for
    // good.
    playbackCounter[effectSettings->GetInstanceID()] = running + 1;
    activeEffects.emplace_back(component);
    const Handle<EffectManager> self(this);
    const auto remove = [self](EffectComponent* ended) {
        if (EffectManager* manager = self.Get())
            manager->RemoveEffectInstance(ended);
    };
    // One playback may raise several of these events; the first removes the carrier and the others
    // find nothing. The carrier clears all three lists on its return to the pool, so they do not
    // pile up.
    component->OnRecycled.Add(remove);
    component->OnStopped.Add(remove);
    component->OnDestroyed.Add(remove);
    component->Play(effectSettings,
                    [](EffectComponent* ended) { SceneObjectPool::ReturnToPool(ended->sceneObject()); });
    // After a playback that ended at once, this carrier has already been handed back to the pool.
    return component;
}

void EffectManager::RemoveEffectInstance(EffectComponent* component)
{
    RequirePlaying();
    const auto found = std::find_if(activeEffects.begin(), activeEffects.end(),
                                    [component](const Handle<EffectComponent>& active) { return active == component; });
    if (found == activeEffects.end())
        return;
    // Removing the entry first ensures that each playback lowers the count once, even when
    // OnStopped is followed by OnRecycled.
    activeEffects.erase(found);
    if (const EffectSettings* settings = component->CurrentEffectSettings()) {
        int& count = playbackCounter[settings->GetInstanceID()];
        count = std::max(0, count - 1);
    }
}

int EffectManager::PlaybackCount(const EffectSettings* effectSettings) const
{
    if (!effectSettings)
        return 0;
    const auto found = playbackCounter.find(effectSettings->GetInstanceID());
    return found != playbackCounter.end() ? found->second : 0;
}

} // namespace Qor::EffectSystem
