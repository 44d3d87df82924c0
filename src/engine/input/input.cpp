/*
 * Turns queued input frames into the state the game polls. Once per input phase Sample takes at
 * most one frame from the queue, or carries the last one on, and keeps the previous buttons and
 * keys beside the new ones. The Down and Up queries compare the two, so their answers hold until
 * the next sample. Touches get their deltas here as well, and VirtualInput is sampled last; the
 * named button and axis calls go straight to it.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/virtual_input.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>
#include <set>
#include <unordered_map>

namespace Engine {
namespace {

// The frame's device state, with the previous frame's buttons and keys for the edges.
struct InputState {
    // The hook holds a bare pointer to this state, which must therefore stay at its address.
    InputState()
    {
        Runtime::Current().AddPhaseHook(FramePhase::Input, [this] { Sample(); });
    }

    void Sample()
    {
        // Saved before the new frame overwrites them; a key in keys but not in previousKeys went
        // down in this frame.
        previousButtons = buttons;
        previousKeys = keys;
        consumedKeys.clear();
        // Kept aside for the deltas below, since touches is replaced further down.
        std::vector<Touch> previousTouches = std::move(touches);
        InputFrame frame;
        // One frame per sample: three frames enqueued together are played over three engine
        // frames, so a press and its release are both seen.
        if (!queue.empty()) {
            frame = std::move(queue.front());
            queue.pop_front();
        } else {
            // With nothing queued, buttons, keys and pointer position stay as they were. Scrolling
            // is movement within a frame and stops. A finger that ended or was canceled
            // disappears, and the others become Stationary, so a Began or Ended is reported only
            // once.
            frame = last;
            frame.mouseScrollDelta = Vector2::zero;
            std::erase_if(frame.touches, [](const Touch& t) {
                return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            });
            for (Touch& t : frame.touches)
                t.phase = TouchPhase::Stationary;
        }
        // Keeps the first touch in the list. Done before the frame is stored, so the dropped
        // fingers do not come back when it is carried on.
        if (!multiTouch && frame.touches.size() > 1)
            frame.touches.resize(1);
        for (Touch& t : frame.touches) {
            // Matched by finger id, because a finger's place in the list shifts when another
            // lifts.
            const auto before = std::find_if(previousTouches.begin(), previousTouches.end(),
                                             [&](const Touch& p) { return p.fingerId == t.fingerId; });
            // A Began touch has no delta even if its finger id was in use a frame earlier. A
            // finger going from x 100 to x 130 gets a delta of 30.
            const bool continues = t.phase != TouchPhase::Began && before != previousTouches.end();
            t.deltaPosition = continues ? t.position - before->position : Vector2::zero;
            t.deltaTime = Time::unscaledDeltaTime();
        }
        touches = frame.touches;
        buttons = frame.mouseButtons;
        keys = std::set<KeyCode>(frame.keys.begin(), frame.keys.end());
        // Moves the frame away, so this must follow every read of it.
        last = std::move(frame);
        // Comes after the buttons and keys above are in place, so that whatever it polls from
        // Input belongs to this frame.
        Runtime::Current().Service<VirtualInput>().Sample(Time::unscaledDeltaTime());
    }

    std::deque<InputFrame> queue;
    // Both the source for frames without queued input and what the mouse position, scroll and
    // acceleration getters read.
    InputFrame last;
    std::vector<Touch> touches;
    std::array<bool, 3> buttons{};
    std::array<bool, 3> previousButtons{};
    std::set<KeyCode> keys;
    std::set<KeyCode> previousKeys;
    std::set<KeyCode> consumedKeys; // presses of this frame already taken by a receiver
    // Only stored and reported, like mobile; of the three switches multiTouch alone changes what
    // Sample does.
    bool touchSupported = false;
    bool multiTouch = true;
    bool mobile = false;
};

InputState& State() { return Runtime::Current().Service<InputState>(); }

// False for a button outside 0 to 2, so callers need not check the range.
bool Held(const std::array<bool, 3>& buttons, int button)
{
    return button >= 0 && button < static_cast<int>(buttons.size()) && buttons[static_cast<std::size_t>(button)];
}

// Built once, on first use, and shared by all runtimes, as it holds no state of theirs.
const std::unordered_map<std::string, KeyCode>& KeyNames()
{
    static const std::unordered_map<std::string, KeyCode> names = [] {
        std::unordered_map<std::string, KeyCode> n{
            {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},
            {"return", KeyCode::Return},       {"escape", KeyCode::Escape},
            {"space", KeyCode::Space},         {"\\", KeyCode::Backslash},
            {"^", KeyCode::Caret},             {"up", KeyCode::UpArrow},
            {"down", KeyCode::DownArrow},      {"right", KeyCode::RightArrow},
            {"left", KeyCode::LeftArrow},      {"right shift", KeyCode::RightShift},
            {"left shift", KeyCode::LeftShift},
        };
        // The casts here and below rely on KeyCode numbering digits and letters by their character
        // codes.
        for (char c = '0'; c <= '9'; ++c)
            n.emplace(std::string(1, c), static_cast<KeyCode>(c));
        for (char c = 'a'; c <= 'z'; ++c)
            n.emplace(std::string(1, c), static_cast<KeyCode>(c));
        return n;
    }();
    return names;
}

// Logs an unknown name at each call; the queries by name then answer false. KeyFromName itself
// stays silent.
std::optional<KeyCode> KeyByName(const std::string& name)
{
    const auto key = Input::KeyFromName(name);
    if (!key)
        Log::Error("Input: unknown key name \"" + name + "\"");
    return key;
}

} // namespace

// Has no effect on the queries until a later Sample reaches the frame.
void Input::Enqueue(InputFrame frame) { State().queue.push_back(std::move(frame)); }
std::size_t Input::queuedFrames() { return State().queue.size(); }

int Input::touchCount() { return static_cast<int>(State().touches.size()); }
// Refers to the live list, which the next Sample replaces; copy it to keep touches across frames.
const std::vector<Touch>& Input::touches() { return State().touches; }

Touch Input::GetTouch(int index)
{
    const auto& all = State().touches;
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " is out of range; there are " +
                   std::to_string(all.size()) + " touches");
        // A bad index yields a canceled touch with finger id -1, which a caller can tell from a
        // real one.
        Touch none;
        none.fingerId = -1;
        none.tapCount = 0;
        none.phase = TouchPhase::Canceled;
        return none;
    }
    return all[static_cast<std::size_t>(index)];
}

bool Input::touchSupported() { return State().touchSupported; }
void Input::SetTouchSupported(bool supported) { State().touchSupported = supported; }
bool Input::multiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }
bool Input::isMobilePlatform() { return State().mobile; }
void Input::SetMobilePlatform(bool mobile) { State().mobile = mobile; }

Vector3 Input::mousePosition() { return State().last.mousePosition; }
Vector2 Input::mouseScrollDelta() { return State().last.mouseScrollDelta; }

bool Input::GetMouseButton(int button) { return Held(State().buttons, button); }
bool Input::GetMouseButtonDown(int button)
{
    const auto& s = State();
    return Held(s.buttons, button) && !Held(s.previousButtons, button);
}
bool Input::GetMouseButtonUp(int button)
{
    const auto& s = State();
    return !Held(s.buttons, button) && Held(s.previousButtons, button);
}

bool Input::anyKeyDown()
{
    const auto& s = State();
    for (int button = 0; button < static_cast<int>(s.buttons.size()); ++button)
        if (GetMouseButtonDown(button))
            return true;
    // Consumed presses still count here, unlike in GetKeyDown.
    return std::any_of(s.keys.begin(), s.keys.end(), [&](KeyCode key) { return !s.previousKeys.contains(key); });
}

bool Input::anyKey()
{
    const auto& s = State();
    for (int button = 0; button < static_cast<int>(s.buttons.size()); ++button)
        if (GetMouseButton(button))
            return true;
    return !s.keys.empty();
}

bool Input::GetKey(KeyCode key) { return State().keys.contains(key); }
bool Input::GetKeyDown(KeyCode key)
{
    const auto& s = State();
    return s.keys.contains(key) && !s.previousKeys.contains(key) && !s.consumedKeys.contains(key);
}

// The first receiver to ask gets true; after that both this and GetKeyDown answer false for the
// key until the next Sample. GetKey and GetKeyUp are unaffected.
bool Input::ConsumeKeyDown(KeyCode key)
{
    if (!GetKeyDown(key))
        return false;
    State().consumedKeys.insert(key);
    return true;
}
bool Input::GetKeyUp(KeyCode key)
{
    const auto& s = State();
    return !s.keys.contains(key) && s.previousKeys.contains(key);
}

bool Input::GetKey(const std::string& name)
{
    const auto key = KeyByName(name);
    return key && GetKey(*key);
}
bool Input::GetKeyDown(const std::string& name)
{
    const auto key = KeyByName(name);
    return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(const std::string& name)
{
    const auto key = KeyByName(name);
    return key && GetKeyUp(*key);
}

std::optional<KeyCode> Input::KeyFromName(const std::string& name)
{
    // The table's names are lower case, as authored names mostly are: those are found
    // without a lowered copy, which conditions would otherwise make at every check.
    if (const auto exact = KeyNames().find(name); exact != KeyNames().end())
        return exact->second;
    // Reached for names such as "Escape", which matches once lowered to "escape".
    std::string lower = name;
    // Taking unsigned char matters: tolower is undefined for negative values other than EOF, which
    // a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = KeyNames().find(lower);
    if (found == KeyNames().end())
        return std::nullopt;
    return found->second;
}

bool Input::GetButton(const std::string& name) { return VirtualInput::GetButton(name, VirtualInput::Edge::Held); }
bool Input::GetButtonDown(const std::string& name) { return VirtualInput::GetButton(name, VirtualInput::Edge::Down); }
bool Input::GetButtonUp(const std::string& name) { return VirtualInput::GetButton(name, VirtualInput::Edge::Up); }
float Input::GetAxis(const std::string& name) { return VirtualInput::GetAxis(name); }
float Input::GetAxisRaw(const std::string& name) { return VirtualInput::GetAxisRaw(name); }
void Input::ResetInputAxes() { VirtualInput::Reset(); }

Vector3 Input::acceleration() { return State().last.acceleration; }

} // namespace Engine
