#pragma once

#include <memory>
#include <string>

namespace Engine {

class UrlOpener;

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
    // Running as the engine's web-browser player: never on a platform this game is built
    // for; tests may switch it.
    static bool isWebPlayer();
    static void SetWebPlayer(bool webPlayer);

    // Asks the runtime to quit at the end of the frame: quit hooks first, then teardown.
    static void Quit();
    static bool isQuitting();

    // Delivered by the platform (window events) or by tests.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);

    // Whether the game keeps running while its window is not in front (off by default).
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    // Opens a web address with the opener (the desktop's URL handler unless replaced). The
    // address may come from authored or run-time text, so only an http or https address
    // with a host and without spaces or control characters is handed on; anything else is
    // logged and refused. False when refused or when the opener failed.
    static bool OpenURL(const std::string& url);
    // Whether OpenURL would hand the address on.
    static bool IsOpenableUrl(const std::string& url);
    // Replaces the opener (tests record instead of opening); null restores the desktop's.
    // Answers the opener it replaced.
    static std::shared_ptr<UrlOpener> SetUrlOpener(std::shared_ptr<UrlOpener> opener);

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
