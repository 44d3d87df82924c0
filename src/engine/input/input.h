#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the touch screen as reported for one frame. Positions are screen pixels,
// origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // since the finger's report of the previous frame
    float deltaTime = 0.0f; // seconds since that report
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Keys by their stored numbers: ASCII for the printable keys, 273 and up for the rest.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Backslash = 92,
    Caret = 94,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    RightShift = 303,
    LeftShift = 304,
};

// What the devices report in one frame. The engine fills in the touches' deltas.
struct InputFrame {
    std::vector<Touch> touches;
    Vector3 mousePosition;
    Vector2 mouseScrollDelta; // the wheel's turn in this frame: y up (away from the user), x sideways
    std::array<bool, 3> mouseButtons{}; // held: left, right, middle
    std::vector<KeyCode> keys;          // held
    Vector3 acceleration{0.0f, 0.0f, -1.0f}; // in g; lying flat, face up
};

// The input of the current runtime, sampled once per frame in the input phase from a
// scripted queue (tests) of device reports. Down and up edges last one frame.
class Input {
public:
    // Queues the report of one future frame; each frame's input phase takes the next one.
    // When the queue is empty the last report stands: held buttons and keys stay held
    // (without edges), the mouse stays where it is, and live touches stay as Stationary;
    // ended and canceled touches are gone.
    static void Enqueue(InputFrame frame);
    static std::size_t queuedFrames();

    static int touchCount();
    static const std::vector<Touch>& touches();
    // The touch at index; an index out of range is logged as an error and answers a
    // canceled touch of finger -1.
    static Touch GetTouch(int index);

    static bool touchSupported();
    static void SetTouchSupported(bool supported);
    // Off: only the first touch of each report is kept.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool isMobilePlatform();
    static void SetMobilePlatform(bool mobile);

    static Vector3 mousePosition();
    // The scroll of this frame's report; zero in a frame without a report of its own, since
    // a wheel that is not turned does not scroll.
    static Vector2 mouseScrollDelta();
    // Buttons 0 (left), 1 (right) and 2 (middle); any other button is never held.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // True in the frame in which any key or mouse button went down.
    static bool anyKeyDown();
    // True while any key or mouse button is held.
    static bool anyKey();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Takes this frame's press of the key for the caller: true when the key went down in
    // this frame and no one took the press before; from then on GetKeyDown reads false
    // for it until the next frame, so one press reaches one receiver.
    static bool ConsumeKeyDown(KeyCode key);
    // By key name ("escape", "left shift", "a"); an unknown name is logged and reads false.
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);

    // The key a name of the key-name table stands for (any case); none, without a log line,
    // for a name the table does not have.
    static std::optional<KeyCode> KeyFromName(const std::string& name);

    // Virtual buttons and axes by name, from the authored input configuration ("Cancel" is
    // Escape; see virtual_input.h). An unknown name is logged once and reads false or 0.
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static float GetAxis(const std::string& name);    // smoothed, -1 to 1
    static float GetAxisRaw(const std::string& name); // -1, 0 or 1
    // Every virtual axis and button reads neutral until the next frame's input.
    static void ResetInputAxes();

    static Vector3 acceleration();
};

} // namespace Engine
