/*
 * Holds the audio output as a service of the current runtime and implements the silent backend
 * that fills it by default. Requests from sources become entries in an event list, while two sets
 * of instance ids, scripted from outside, decide which clips fail to start and which voices report
 * their end.
 */
#include "engine/audio/audio_backend.h"

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"

#include <algorithm>

namespace Engine {

namespace {

struct AudioOutput {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
};

} // namespace

bool SilentAudioBackend::Start(const AudioSource& source)
{
    const AudioClip* clip = source.clip.Get();
    const bool fails = !clip || failingClips_.contains(clip->GetInstanceID());
    Record(fails ? Kind::FailedStart : Kind::Start, source, clip);
    // A new voice must not inherit an end that was requested for the previous one, so a successful
    // start drops the mark.
    if (!fails)
        endingSources_.erase(source.GetInstanceID());
    return !fails;
}

void SilentAudioBackend::Stop(const AudioSource& source) { Record(Kind::Stop, source, source.clip.Get()); }
void SilentAudioBackend::Pause(const AudioSource& source) { Record(Kind::Pause, source, source.clip.Get()); }
void SilentAudioBackend::Resume(const AudioSource& source) { Record(Kind::Resume, source, source.clip.Get()); }

// Erasing both tests and consumes the mark: after EndNow the next update answers false, and the
// one after it answers true again.
bool SilentAudioBackend::Update(const AudioSource& source) { return endingSources_.erase(source.GetInstanceID()) == 0; }

bool SilentAudioBackend::PlayOneShot(const AudioSource& source, const AudioClip& clip, float)
{
    const bool fails = failingClips_.contains(clip.GetInstanceID());
    Record(fails ? Kind::FailedStart : Kind::OneShot, source, &clip);
    return !fails;
}

void SilentAudioBackend::SetFailsToStart(const AudioClip* clip, bool fails)
{
    if (!clip)
        return;
    if (fails)
        failingClips_.insert(clip->GetInstanceID());
    else
        failingClips_.erase(clip->GetInstanceID());
}

void SilentAudioBackend::EndNow(const AudioSource* source)
{
    if (source)
        endingSources_.insert(source->GetInstanceID());
}

std::vector<std::string> SilentAudioBackend::StartedClips() const
{
    std::vector<std::string> clips;
    for (const Event& event : events_)
        if (event.kind == Kind::Start)
            clips.push_back(event.clip);
    return clips;
}

void SilentAudioBackend::Record(Kind kind, const AudioSource& source, const AudioClip* clip)
{
    // The event keeps the id and a copy of the name, so it stays readable after the source or clip
    // is gone.
    events_.push_back({kind, source.GetInstanceID(), clip ? clip->name() : std::string()});
}

AudioBackend& Audio::backend() { return *Runtime::Current().Service<AudioOutput>().backend; }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend)
{
    // Assigning destroys the previous backend, so a reference obtained earlier from backend() must
    // not be kept across this call.
    Runtime::Current().Service<AudioOutput>().backend =
        backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

} // namespace Engine
