#pragma once

#include <string>

namespace Engine {

struct ApplicationSettings {
    std::string productName = "Mewsly";
    std::string companyName = "Mewsly";
    std::string version = "0.1.0";
};

// Process-wide application state.
class Application {
public:
    // True in the running game; tests switch it to reach the authoring-only paths.
    static bool isPlaying();
    static void SetPlaying(bool playing);
    static bool isEditor();
    static void SetEditor(bool editor);
    static bool isFocused();

    // Asks the runtime to quit at the end of the frame: quit hooks first, then teardown.
    static void Quit();
    static bool isQuitting();

    // Delivered by the platform (window events) or by tests.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);

    static void Configure(const ApplicationSettings& settings);
    static std::string productName();
    static std::string companyName();
    static std::string version();
};

// Sets the play-mode and editor flags for a scope; for tests.
class ScopedPlayMode {
public:
    explicit ScopedPlayMode(bool playing, bool editor = false);
    ~ScopedPlayMode();
    ScopedPlayMode(const ScopedPlayMode&) = delete;
    ScopedPlayMode& operator=(const ScopedPlayMode&) = delete;

private:
    bool wasPlaying_;
    bool wasEditor_;
};

} // namespace Engine
