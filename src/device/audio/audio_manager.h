#pragma once

#include "device/audio/audio_object.h"
#include "device/audio/audio_object_category.h"
#include "device/audio/audio_object_component.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "foundation/singletons/component_singleton.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Qor::Audio {

// The one way the game plays sound. Sounds play by category on pooled players, with a
// limit of simultaneous players per sound; categories carry the user's volume and mute
// flag (kept in the preference store), an authored volume and a ducking factor. Music
// changes cross-fade through the clips' own fade times.
class AudioManager : public AutoCreatedComponentSingleton<AudioManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static inline const std::string sfxCategoryId = "Sfx";
    static inline const std::string musicCategoryId = "Music";

    using CategoryEvent = Engine::Callback<void(AudioObjectCategory*)>;
    // Raised after a category's user volume or mute flag was set; players follow at once.
    static inline CategoryEvent OnVolumeChanged;
    static inline CategoryEvent OnMuted;

    float volume = 1.0f; // master volume, authored
    bool debug = false;  // keeps the player template visible
    // Authored categories; "Music" and "Sfx" are added when missing. Shared, so that
    // players and event handlers keep them while the list grows.
    std::vector<std::shared_ptr<AudioObjectCategory>> categories;
    // The template of the players; made when none is authored.
    Engine::Handle<Engine::SceneObject> defaultPrefab;

    // Plays the sound on a pooled player that follows `parent` when one is given. An
    // empty handle for no sound, or one at its limit of simultaneous players.
    static AudioObjectHandle Play(AudioObject* audioObject, Engine::Transform* parent = nullptr);
    // The sound of that asset name; a name found once (or not found) is not searched again.
    static AudioObjectHandle Play(const std::string& audioObjectId, Engine::Transform* parent = nullptr);
    static void StopCategory(const std::string& categoryId, bool immediately);
    // Fades out every music player and starts the new music, if any, with its own fade-in.
    static AudioObjectHandle CrossFadeMusic(AudioObject* audioObject);

    // Store the setting and raise OnMuted or OnVolumeChanged; an unknown category is ignored.
    static void Mute(const std::string& categoryName, bool mute);
    static void SetVolume(const std::string& categoryName, float volume);
    // False and 0 for an unknown category. The final volume includes the authored volume
    // and the ducking factor.
    static bool GetIsMuted(const std::string& categoryName);
    static float GetVolume(const std::string& categoryName, bool final);
    // The master volume, or 1 while no manager exists.
    static float Volume();

    // A music layer of bare clips on the manager's own sources.
    static void PlayMusic(Engine::AudioClip* clip);
    static void StopMusic();
    static void PauseMusic();
    static void ContinueMusic();
    static void CrossFadeMusic(Engine::AudioClip* clip, float time, std::function<void()> onCompleted = nullptr);
    // Null while no manager exists.
    static Engine::AudioClip* CurrentMusic();

    // Plays the sound named like the clip; the other arguments are not used.
    static AudioObjectHandle PlayOneShot(Engine::AudioClip* clip, float volume = 1.0f, float pitch = 1.0f,
                                         int maxSimultaneousPlaybacks = 0, float nextPlayback = 0.0f);
    // Plays the clip once on the manager's one-shot source, within its own limit of
    // simultaneous plays, which it holds for nextPlayback seconds (the clip's length when
    // that is not positive).
    static Engine::Routine PlayOneShotInternal(Engine::Handle<Engine::AudioClip> clip, float volume, float pitch,
                                               int maxSimultaneousPlaybacks, float nextPlayback);

    const std::vector<std::shared_ptr<AudioObjectCategory>>& Categories() const { return categories; }
    // The categories as authored content reads and writes them: by value.
    std::vector<AudioObjectCategory> AuthoredCategories() const;
    void SetAuthoredCategories(std::vector<AudioObjectCategory> authored);
    // The first category of that exact name, or null.
    std::shared_ptr<AudioObjectCategory> GetCategory(const std::string& name) const;
    // False when the category exists.
    bool AddCategory(const std::string& name);
    // The first live sound of that name, by category order and then list order.
    AudioObject* GetAudioObject(const std::string& audioObjectId) const;

    void DuckCategory(const std::string& categoryId, float duckingVolume);
    // Follows the curve of factor over seconds, one value a frame.
    void DuckCategory(const std::string& categoryId, const Engine::AnimationCurve& duckingCurve);
    // Ducks along the first curve, holds for `time` seconds, then follows the second;
    // a time that is not positive follows the first curve alone.
    void DuckCategory(const std::string& categoryId, const Engine::AnimationCurve& duckingCurve,
                      const Engine::AnimationCurve& unduckingCurve, float time);
    void SetDucking(const std::string& categoryId, float duckingVolume);
    Engine::Routine SetDucking(std::string categoryId, Engine::AnimationCurve duckingCurve);
    Engine::Routine DuckInternal(std::string categoryId, Engine::AnimationCurve duckingCurve,
                                 Engine::AnimationCurve unduckingCurve, float time);

protected:
    void OnAwake() override;

private:
    static AudioManager* LiveInstance() { return instance.Get(); }

    void Initialize();
    AudioObjectHandle PlayInstance(AudioObject* audioObject, Engine::Transform* parent);
    void Release(AudioObjectComponent* player, int audioObjectId, const std::string& category);
    Engine::AudioSource* GetFreeMusicSource();
    void FreeMusicSource(Engine::AudioSource* source);

    std::unordered_map<int, int> audioClipPlayback; // by clip instance id
    Engine::Handle<Engine::AudioSource> soundSource;
    std::vector<Engine::Handle<Engine::AudioSource>> musicSources; // the first is the current one
    std::deque<Engine::Handle<Engine::AudioSource>> freeMusicSources;
    std::unordered_map<int, int> audioObjectPlaybackCounter; // by sound instance id
    std::map<std::string, std::vector<Engine::Handle<AudioObjectComponent>>> audioObjectsPerCategory;
};

} // namespace Qor::Audio
