/*
 * Plays sounds and music along two paths that share the category volumes and mute flags. Sounds
 * given by asset or name run on pooled players: PlayInstance checks the limit, borrows a player
 * and records it under its category, and Release undoes the record when the player reports its
 * end. StopCategory and SetDucking reach running players through the same records. Bare music
 * clips run on the manager's own audio sources, which move between an active list, newest first,
 * and a free queue. Waking adds missing categories before it asks for their volumes.
 */
#include "device/audio/audio_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "device/audio/volume_tween.h"
#include "engine/tween/float_tween.h"
#include "foundation/jobs/coroutine.h"
#include "foundation/pools/scene_object_pool.h"

#include <algorithm>

namespace Qor::Audio {

namespace {

// The lookup by name, cached for the life of the runtime; a miss is cached as none.
struct AudioObjectNames {
    std::unordered_map<std::string, Engine::Handle<AudioObject>> byName;
};

// The end of every playback the manager starts: the player goes back to the pool.
void ReturnPlayerToPool(AudioObjectComponent* player) { SceneObjectPool::ReturnToPool(player->sceneObject()); }


} // namespace

// ----- waking --------------------------------------------------------------

void AudioManager::OnAwake()
{
    AutoCreatedComponentSingleton<AudioManager>::OnAwake();
    // Has to come before the sources are set up: while a category is missing, GetVolume answers 0
    // and a new source would be silent.
    Initialize();

    Engine::AudioSource* sound = sceneObject()->AddComponent<Engine::AudioSource>();
    sound->volume = GetVolume(sfxCategoryId, true);
    sound->mute = GetIsMuted(sfxCategoryId);
    sound->loop = false;
    sound->playOnAwake = false;
    soundSource = sound;

    Engine::AudioSource* music = sceneObject()->AddComponent<Engine::AudioSource>();
    music->volume = GetVolume(musicCategoryId, true);
    music->mute = GetIsMuted(musicCategoryId);
    music->playOnAwake = false;
    music->loop = true;
    musicSources.insert(musicSources.begin(), music);
}

void AudioManager::Initialize()
{
    if (!GetCategory(musicCategoryId))
        AddCategory(musicCategoryId);
    if (!GetCategory(sfxCategoryId))
        AddCategory(sfxCategoryId);
    if (!defaultPrefab) {
        Engine::SceneObject* prefab = Engine::SceneObject::Create("AudioObject");
        prefab->SetParent(sceneObject(), false);
        if (!debug)
            prefab->SetHideFlags(Engine::HideInHierarchy | Engine::NotEditable);
        // PlayInstance looks for this component on the pooled copy and refuses to play without it.
        prefab->AddComponent<AudioObjectComponent>();
        defaultPrefab = prefab;
    }
    SceneObjectPool::RegisterObject(defaultPrefab.Get(), 32);
}

// ----- categories ----------------------------------------------------------

std::shared_ptr<AudioObjectCategory> AudioManager::GetCategory(const std::string& name) const
{
    for (const auto& category : categories)
        if (category && category->name == name)
            return category;
    return nullptr;
}

std::vector<AudioObjectCategory> AudioManager::AuthoredCategories() const
{
    std::vector<AudioObjectCategory> authored;
    for (const auto& category : categories)
        if (category)
            authored.push_back(*category);
    return authored;
}

void AudioManager::SetAuthoredCategories(std::vector<AudioObjectCategory> authored)
{
    // Builds new category objects; whoever still holds a pointer from the old list keeps the old
    // object and does not see the new settings.
    categories.clear();
    for (auto& category : authored)
        categories.push_back(std::make_shared<AudioObjectCategory>(std::move(category)));
}

bool AudioManager::AddCategory(const std::string& name)
{
    if (GetCategory(name))
        return false;
    categories.push_back(std::make_shared<AudioObjectCategory>(name));
    return true;
}

AudioObject* AudioManager::GetAudioObject(const std::string& audioObjectId) const
{
    for (const auto& category : categories) {
        if (!category)
            continue;
        for (const auto& audioObject : category->audioObjects)
            if (audioObject && audioObject->name() == audioObjectId)
                return audioObject.Get();
    }
    return nullptr;
}

void AudioManager::Mute(const std::string& categoryName, bool mute)
{
    // The shared pointer held here keeps the category alive through the callback, even if a
    // listener replaces the category list.
    const auto category = Instance()->GetCategory(categoryName);
    if (!category)
        return;
    category->SetIsMuted(mute);
    OnMuted.Invoke(category.get());
}

void AudioManager::SetVolume(const std::string& categoryName, float value)
{
    const auto category = Instance()->GetCategory(categoryName);
    if (!category)
        return;
    // Set before the event is raised, so a listener that reads the category gets the new volume.
    category->SetVolume(value);
    OnVolumeChanged.Invoke(category.get());
}

bool AudioManager::GetIsMuted(const std::string& categoryName)
{
    const auto category = Instance()->GetCategory(categoryName);
    return category && category->IsMuted();
}

float AudioManager::GetVolume(const std::string& categoryName, bool final)
{
    const auto category = Instance()->GetCategory(categoryName);
    if (!category)
        return 0.0f;
    return final ? category->FinalVolume() : category->Volume();
}

float AudioManager::Volume()
{
    // LiveInstance only reads the stored handle, so this query brings no manager into being.
    const AudioManager* manager = LiveInstance();
    return manager ? manager->volume : 1.0f;
}

// ----- playing -------------------------------------------------------------

AudioObjectHandle AudioManager::Play(AudioObject* audioObject, Engine::Transform* parent)
{
    return Instance()->PlayInstance(audioObject, parent);
}

AudioObjectHandle AudioManager::Play(const std::string& audioObjectId, Engine::Transform* parent)
{
    AudioManager* manager = Instance();
    auto& names = Engine::Runtime::Current().Service<AudioObjectNames>().byName;
    auto found = names.find(audioObjectId);
    if (found == names.end())
        found = names.emplace(audioObjectId, manager->GetAudioObject(audioObjectId)).first;
    // A cached sound that has since been destroyed gives null here, and PlayInstance answers that
    // with an empty handle.
    return manager->PlayInstance(found->second.Get(), parent);
}

AudioObjectHandle AudioManager::PlayInstance(AudioObject* audioObject, Engine::Transform* parent)
{
    if (!Engine::IsAlive(audioObject))
        return {};
    const int id = audioObject->GetInstanceID();
    // Id and category are copied now because the release handlers use them later, when the sound
    // may be gone or sorted under another category.
    const std::string category = audioObject->Category();
    const int count = audioObjectPlaybackCounter[id];
    const int limit = audioObject->maxSimultaneousPlaybacks;
    // With a limit of 2, two running players make the count 2 and a third request is refused; once
    // one of them is released the count is 1 and the next request plays. A limit of 0 or less
    // means no limit.
    if (limit > 0 && count >= limit)
        return {};

    Engine::SceneObject* instance = SceneObjectPool::Instantiate(defaultPrefab.Get(), sceneObject());
    AudioObjectComponent* player = instance ? instance->GetComponent<AudioObjectComponent>() : nullptr;
    if (!player) {
        Engine::Log::Error("AudioManager: the player template is missing or has no AudioObjectComponent", this);
        if (instance)
            SceneObjectPool::ReturnToPool(instance);
        return {};
    }
    // A pooled instance can come back with the pose of its last use, so it is reset before the
    // player gets its parent.
    instance->transform()->SetLocalPosition(Engine::Vector3::zero);
    instance->transform()->SetLocalRotation(Engine::Quaternion::identity);
    player->SetParent(parent);

    // Recorded, and the handlers attached, before Play is called, so that a player which ends at
    // once still has an entry to release.
    audioObjectPlaybackCounter[id] += 1;
    audioObjectsPerCategory[category].emplace_back(player);
    // Holds the manager by handle: a player that outlives it finds null and releases nothing.
    const auto release = [manager = Engine::Handle<AudioManager>(this), id, category](AudioObjectComponent* p) {
        if (AudioManager* m = manager.Get())
            m->Release(p, id, category);
    };
    player->OnRecycled.Add(release);
    player->OnStopped.Add(release);
    player->OnDestroyed.Add([release](AudioObjectComponent* p) {
        if (!IsApplicationShuttingDown())
            release(p);
    });
    return player->Play(audioObject, ReturnPlayerToPool);
}

void AudioManager::Release(AudioObjectComponent* player, int audioObjectId, const std::string& category)
{
    const auto list = audioObjectsPerCategory.find(category);
    if (list == audioObjectsPerCategory.end())
        return;
    auto& players = list->second;
    const auto found = std::find(players.begin(), players.end(), player);
    // Guards the counter. Several of the player's events may fire for one playback, but the first
    // call takes the player off the list and later ones stop here, so the count drops by one and
    // not by two.
    if (found == players.end())
        return;
    players.erase(found);
    if (const auto counter = audioObjectPlaybackCounter.find(audioObjectId); counter != audioObjectPlaybackCounter.end())
        counter->second -= 1;
}

void AudioManager::StopCategory(const std::string& categoryId, bool immediately)
{
    AudioManager* manager = Instance();
    const auto list = manager->audioObjectsPerCategory.find(categoryId);
    if (list == manager->audioObjectsPerCategory.end())
        return;
    // Each stop takes its player out of the list.
    const auto players = list->second;
    for (const auto& player : players)
        if (player)
            player->Stop(immediately);
}

AudioObjectHandle AudioManager::CrossFadeMusic(AudioObject* audioObject)
{
    // Stopping comes first: a new sound of the music category joins the same list when it starts
    // and would otherwise be stopped along with the old ones.
    StopCategory(musicCategoryId, false);
    return audioObject ? Play(audioObject, nullptr) : AudioObjectHandle();
}

// ----- ducking -------------------------------------------------------------

void AudioManager::DuckCategory(const std::string& categoryId, float duckingVolume)
{
    SetDucking(categoryId, duckingVolume);
}

void AudioManager::DuckCategory(const std::string& categoryId, const Engine::AnimationCurve& duckingCurve)
{
    Coroutine::Create(SetDucking(categoryId, duckingCurve));
}

void AudioManager::DuckCategory(const std::string& categoryId, const Engine::AnimationCurve& duckingCurve,
                                const Engine::AnimationCurve& unduckingCurve, float time)
{
    if (time > 0.0f)
        Coroutine::Create(DuckInternal(categoryId, duckingCurve, unduckingCurve, time));
    else
        Coroutine::Create(SetDucking(categoryId, duckingCurve));
}

void AudioManager::SetDucking(const std::string& categoryId, float duckingVolume)
{
    const auto category = GetCategory(categoryId);
    if (!category)
        return;
    // The category keeps the factor even when nothing plays; players already running are then
    // asked to refresh their volume.
    category->SetDuckingVolume(duckingVolume);
    const auto list = audioObjectsPerCategory.find(categoryId);
    if (list == audioObjectsPerCategory.end())
        return;
    for (const auto& player : list->second)
        if (player)
            player->UpdateVolume();
}

// The routines outlive no manager: they look it up again after every wait.
Engine::Routine AudioManager::SetDucking(std::string categoryId, Engine::AnimationCurve duckingCurve)
{
    const Engine::Handle<AudioManager> self(this);
    // The last key's time is the length of the ramp. An empty curve gives 0, so the loop never
    // runs and the factor stays as it is.
    const float end = duckingCurve.keys.empty() ? 0.0f : duckingCurve.keys.back().time;
    for (float t = 0.0f; t < end;) {
        // Time advances before the curve is read, so the last reading lands on or past the end: a
        // 0.5 second curve with 0.2 second frames is read at 0.2, 0.4 and 0.6.
        t += Engine::Time::deltaTime();
        if (!self)
            co_return;
        self->SetDucking(categoryId, duckingCurve.Evaluate(t));
        co_yield nullptr;
    }
}

// Name and curves are taken by value because the routine runs on over later frames, when the
// caller's own objects may have ended.
Engine::Routine AudioManager::DuckInternal(std::string categoryId, Engine::AnimationCurve duckingCurve,
                                           Engine::AnimationCurve unduckingCurve, float time)
{
    const Engine::Handle<AudioManager> self(this);
    // The whole ramp runs before the hold begins: a 0.5 second ramp and a time of 2 start the
    // second curve after about 2.5 seconds.
    co_yield SetDucking(categoryId, std::move(duckingCurve));
    co_yield Engine::WaitForSeconds{time};
    if (self)
        co_yield self->SetDucking(categoryId, std::move(unduckingCurve));
}

// ----- clip music layer ----------------------------------------------------

void AudioManager::PlayMusic(Engine::AudioClip* clip)
{
    AudioManager* manager = Instance();
    if (!manager->musicSources.empty() && manager->musicSources.front())
        manager->musicSources.front()->clip = clip;
}

void AudioManager::StopMusic()
{
    // Includes a source that is still fading out, since it stays in musicSources until
    // FreeMusicSource takes it off.
    for (const auto& source : Instance()->musicSources)
        if (source)
            source->Stop();
}

void AudioManager::PauseMusic()
{
    for (const auto& source : Instance()->musicSources)
        if (source)
            source->Pause();
}

void AudioManager::ContinueMusic()
{
    for (const auto& source : Instance()->musicSources)
        if (source)
            source->Play();
}

Engine::AudioClip* AudioManager::CurrentMusic()
{
    const AudioManager* manager = LiveInstance();
    if (!manager || manager->musicSources.empty() || !manager->musicSources.front())
        return nullptr;
    return manager->musicSources.front()->clip.Get();
}

void AudioManager::CrossFadeMusic(Engine::AudioClip* clip, float time, std::function<void()> onCompleted)
{
    AudioManager* manager = Instance();
    Engine::AudioSource* next = manager->GetFreeMusicSource();
    // The newest source goes to the front, which makes it the current one and moves the previous
    // one to index 1, where the fade below picks it up.
    manager->musicSources.insert(manager->musicSources.begin(), next);
    next->clip = clip;
    next->SetEnabled(true);
    next->Play();

    Engine::AudioSource* old = manager->musicSources.size() > 1 ? manager->musicSources[1].Get() : nullptr;
    // A reused source may still carry a tween from an earlier fade, which would pull at the same
    // volume as the new one.
    Engine::FloatTween::KillAll(next);
    // With nothing to fade out, the change is complete already and the callback runs before this
    // call returns.
    if (!old) {
        if (onCompleted)
            onCompleted();
        return;
    }
    Engine::FloatTween::KillAll(old);
    TweenVolume(old, 0.0f, time);
    // Held by handle, as the manager is, since either may be destroyed during the fade. The
    // caller's callback depends on neither of them.
    const Engine::Handle<Engine::AudioSource> oldHandle(old);
    TweenVolume(next, old->volume, time)
        ->OnComplete([manager = Engine::Handle<AudioManager>(manager), oldHandle, done = std::move(onCompleted)] {
            if (manager)
                manager->FreeMusicSource(oldHandle.Get());
            if (done)
                done();
        });
}

Engine::AudioSource* AudioManager::GetFreeMusicSource()
{
    Engine::AudioSource* source = nullptr;
    // Sources destroyed while queued give null and are dropped, until a live one turns up or the
    // queue runs out.
    while (!source && !freeMusicSources.empty()) {
        source = freeMusicSources.front().Get();
        freeMusicSources.pop_front();
    }
    if (!source)
        source = sceneObject()->AddComponent<Engine::AudioSource>();
    source->volume = volume * GetVolume(musicCategoryId, true);
    source->mute = GetIsMuted(musicCategoryId);
    source->playOnAwake = false;
    source->loop = true;
    // Handed out switched off and without a clip; the caller sets the clip, enables the source and
    // then plays it.
    source->SetEnabled(false);
    source->clip = nullptr;
    return source;
}

void AudioManager::FreeMusicSource(Engine::AudioSource* source)
{
    // Null when the faded source was destroyed before its fade completed.
    if (!source)
        return;
    source->SetEnabled(false);
    source->clip = nullptr;
    // Leaves the active list before it joins the free queue, so a source waiting for reuse is no
    // longer stopped, paused or resumed with the active ones.
    std::erase(musicSources, source);
    freeMusicSources.emplace_back(source);
}

// ----- one-shot layer ------------------------------------------------------

AudioObjectHandle AudioManager::PlayOneShot(Engine::AudioClip* clip, float, float, int, float)
{
    if (!Engine::IsAlive(clip)) {
        Engine::Log::Error("Trying to play a 'null' audio clip!");
        return {};
    }
    // Goes by the clip's name through the cached lookup, so a clip without a sound of that name
    // yields an empty handle.
    return Play(clip->name(), nullptr);
}

Engine::Routine AudioManager::PlayOneShotInternal(Engine::Handle<Engine::AudioClip> clip, float volume, float,
                                                  int maxSimultaneousPlaybacks, float nextPlayback)
{
    AudioManager* manager = LiveInstance();
    if (!manager) {
        Engine::Log::Error("AudioManager missing!");
        co_return;
    }
    if (!clip) {
        Engine::Log::Warning("Trying to play a 'null' audio clip!");
        co_return;
    }
    // Kept apart from the clip, which may be destroyed during the wait while the count still has
    // to be given back under this id.
    const int id = clip->GetInstanceID();
    const int count = manager->audioClipPlayback[id];
    // Only a play that took a place gives it back.
    const bool played = maxSimultaneousPlaybacks <= 0 || count <= maxSimultaneousPlaybacks;
    if (played) {
        manager->audioClipPlayback[id] = count + 1;
        if (Engine::AudioSource* source = manager->soundSource.Get())
            source->PlayOneShot(clip.Get(), manager->volume * volume * GetVolume(sfxCategoryId, true));
        else
            Engine::Log::Error("AudioManager: the one-shot source has been destroyed", manager);
    }
    // A nextPlayback of 0 with a 2.5 second clip waits 2.5 seconds. A refused play waits as well,
    // but gives nothing back afterwards.
    co_yield Engine::WaitForSeconds{nextPlayback > 0.0f ? nextPlayback : clip ? clip->length : 0.0f};
    // Looked up afresh, because the manager from before the wait may be gone.
    if (AudioManager* current = LiveInstance(); played && current)
        current->audioClipPlayback[id] -= 1;
}

} // namespace Qor::Audio
