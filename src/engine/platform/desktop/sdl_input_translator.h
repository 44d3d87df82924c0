#pragma once

#include "engine/input/input.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

namespace Engine::Desktop {

// Turns SDL's mouse, touch, wheel and key events into the engine's per-frame device
// reports. The left mouse button is finger 0 (press, drag, release: began, moved, ended);
// SDL's touch events are real fingers, numbered from 1 in the order they land. Positions
// are pixels with the origin at the bottom left. A press and release within one frame
// still show as a began (and the key or button held) in that frame and the end in the next.
class SdlInputTranslator {
public:
    // The window's size in screen coordinates (SDL's mouse positions) and in pixels.
    void SetWindowSize(int width, int height, int widthPx, int heightPx);

    // Takes one input event; false for an event that is not input.
    bool Feed(const SDL_Event& event);
    // The report of the frame now starting, from the events fed since the last one.
    InputFrame TakeFrame();

    // The engine key an SDL key code stands for; none for a key the engine does not name.
    static std::optional<KeyCode> KeyFromSdl(std::int32_t sdlKey);

private:
    struct Finger {
        int id = 0;
        std::int64_t sdlId = -1; // -1: the mouse
        Vector2 position;
        bool beganReported = false;
        bool moved = false;
        bool released = false;
        bool ended = false; // its end has been reported
    };
    struct Held {
        bool held = false;
        bool fresh = false;    // pressed since the last report
        bool released = false; // released since the last report
        // In the report: held, or pressed and released since the last one.
        bool Reported() const { return held && (!released || fresh); }
        void Press() { *this = Held{true, true, false}; }
        void Release() { released = held; }
        void AfterReport() { *this = released ? Held{} : Held{held, false, false}; }
    };

    Vector2 ToPixels(float x, float y) const;
    Finger* FindFinger(std::int64_t sdlId);
    void Press(std::int64_t sdlId, Vector2 position);
    void Move(std::int64_t sdlId, Vector2 position);
    void Release(std::int64_t sdlId, Vector2 position);
    void SetKey(KeyCode key, bool down);

    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    int heightPx_ = 1;
    int widthPx_ = 1;
    std::vector<Finger> fingers_;
    Vector3 mouse_;
    Vector2 scroll_;
    Held buttons_[3];
    std::vector<std::pair<KeyCode, Held>> keys_;
};

} // namespace Engine::Desktop
