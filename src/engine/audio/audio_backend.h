#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Engine {

class AudioClip;
class AudioSource;

// Where the sources' voices are heard. Sources keep their own clocks; the backend turns
// their settings into sound.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the voice of the source's clip at the source's position; false when the clip
    // cannot be played.
    virtual bool Start(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Pause(const AudioSource& source) = 0;
    virtual void Resume(const AudioSource& source) = 0;
    // Called once a frame for each sounding voice, after its clock advanced: applies the
    // source's settings, and answers false when the voice has ended on its own.
    virtual bool Update(const AudioSource& source) = 0;
    // Plays a clip once beside the source's own voice; false when it cannot be played.
    virtual bool PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
};

// The default backend: outputs nothing and records what it was asked to do. Tests script
// clips that fail to start and voices that end at once.
class SilentAudioBackend : public AudioBackend {
public:
    enum class Kind { Start, FailedStart, Stop, Pause, Resume, OneShot };
    struct Event {
        Kind kind;
        int source;       // instance id
        std::string clip; // clip name
    };

    bool Start(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void Resume(const AudioSource& source) override;
    bool Update(const AudioSource& source) override;
    bool PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;

    // Every later start of the clip fails (or works again).
    void SetFailsToStart(const AudioClip* clip, bool fails = true);
    // The source's voice ends at its next update.
    void EndNow(const AudioSource* source);

    const std::vector<Event>& events() const { return events_; }
    // The clips of the voices that started, in order.
    std::vector<std::string> StartedClips() const;
    void ClearEvents() { events_.clear(); }

private:
    void Record(Kind kind, const AudioSource& source, const AudioClip* clip);

    std::vector<Event> events_;
    std::unordered_set<int> failingClips_;
    std::unordered_set<int> endingSources_;
};

// The current runtime's audio output.
class Audio {
public:
    static AudioBackend& backend();
    // Null restores the silent backend.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
};

} // namespace Engine
