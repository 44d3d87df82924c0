/*
 * Gathers SDL events into lasting state and turns that state into one report per frame. Feed
 * converts positions to pixels and updates the mouse, wheel, buttons, keys and fingers; TakeFrame
 * then reads them out and advances them, so it must run once per frame. Releases are only marked
 * by Feed and take effect in TakeFrame, which is how a tap shorter than a frame is still seen.
 * SetWindowSize has to come before the first positions, since the scales start at 1.
 */
#include "engine/platform/desktop/sdl_input_translator.h"

#include <SDL.h>

#include <algorithm>

namespace Engine::Desktop {
namespace {

// The mouse shares the finger list under this id; Feed shifts negative touch ids down so that none
// of them equals it.
constexpr std::int64_t kMouse = -1;

// SDL's buttons 1 left, 2 middle, 3 right; the engine's 0 left, 1 right, 2 middle.
int EngineButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Other buttons give -1, which Feed uses to skip the three-entry button array.
    default: return -1;
    }
}

} // namespace

void SdlInputTranslator::SetWindowSize(int width, int height, int widthPx, int heightPx)
{
    // At least 1, so a window with no drawable area still gives usable factors.
    widthPx_ = std::max(widthPx, 1);
    heightPx_ = std::max(heightPx, 1);
    // A window 1280 wide with 2560 pixels gives 2, so a mouse x of 100 becomes 200. A width of
    // zero would divide by zero and gives 1 instead.
    scaleX_ = width > 0 ? static_cast<float>(widthPx_) / static_cast<float>(width) : 1.0f;
    scaleY_ = height > 0 ? static_cast<float>(heightPx_) / static_cast<float>(height) : 1.0f;
}

Vector2 SdlInputTranslator::ToPixels(float x, float y) const
{
    // SDL counts y from the top, so it is scaled and then subtracted: with 1440 pixels and a scale
    // of 2, a y of 10 becomes 1420.
    return {x * scaleX_, static_cast<float>(heightPx_) - y * scaleY_};
}

std::optional<KeyCode> SdlInputTranslator::KeyFromSdl(std::int32_t sdlKey)
{
    // The printable keys and the few control keys share their numbers with SDL's.
    if ((sdlKey >= SDLK_a && sdlKey <= SDLK_z) || (sdlKey >= SDLK_0 && sdlKey <= SDLK_9))
        return static_cast<KeyCode>(sdlKey);
    switch (sdlKey) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_CARET: return KeyCode::Caret;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    default: return std::nullopt;
    }
}

// The pointer leads into fingers_, so it holds only until an element is added or erased.
SdlInputTranslator::Finger* SdlInputTranslator::FindFinger(std::int64_t sdlId)
{
    // The newest first: a finger lifted this frame may share its SDL id with a new press.
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it)
        if (it->sdlId == sdlId && !it->released)
            return &*it;
    return nullptr;
}

void SdlInputTranslator::Press(std::int64_t sdlId, Vector2 position)
{
    // A second press of a finger that is still down is ignored; one already released is not found,
    // so its id can begin a new touch.
    if (FindFinger(sdlId))
        return;
    int id = 0;
    if (sdlId != kMouse) {
        // Takes the lowest free number: with 1 and 3 in the list, the next finger is 2. A finger
        // whose end is still to be reported keeps its number taken.
        id = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
            ++id;
    }
    fingers_.push_back(Finger{id, sdlId, position});
}

void SdlInputTranslator::Move(std::int64_t sdlId, Vector2 position)
{
    if (auto* finger = FindFinger(sdlId)) {
        finger->position = position;
        finger->moved = true;
    }
}

void SdlInputTranslator::Release(std::int64_t sdlId, Vector2 position)
{
    if (auto* finger = FindFinger(sdlId)) {
        finger->position = position;
        finger->released = true;
    }
}

void SdlInputTranslator::SetKey(KeyCode key, bool down)
{
    auto it = std::find_if(keys_.begin(), keys_.end(), [key](const auto& entry) { return entry.first == key; });
    if (down) {
        if (it == keys_.end())
            it = keys_.insert(keys_.end(), {key, Held{}});
        // A key let go and pressed again before the report starts over as held, which drops the
        // pending release.
        if (!it->second.held || it->second.released)
            it->second.Press(); // key repeats change nothing
    } else if (it != keys_.end()) {
        // The entry stays in keys_ until TakeFrame, so a short tap is still reported; a release of
        // a key with no entry is ignored.
        it->second.Release();
    }
}

bool SdlInputTranslator::Feed(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return true; // the touch itself is reported as a finger
        const Vector2 at = ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        // The position is updated for every button, even one the engine has no number for.
        mouse_ = Vector3(at.x, at.y, 0.0f);
        const int button = EngineButton(event.button.button);
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (button >= 0) {
            if (down)
                buttons_[button].Press();
            else
                buttons_[button].Release();
        }
        if (button == 0) {
            if (down)
                Press(kMouse, at);
            else
                Release(kMouse, at);
        }
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return true;
        const Vector2 at = ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        mouse_ = Vector3(at.x, at.y, 0.0f);
        // Finger 0 exists only while the left button is down or its end is pending, so plain
        // hovering moves mouse_ alone.
        Move(kMouse, at);
        return true;
    }
    case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return true;
        scroll_.x += static_cast<float>(event.wheel.x);
        // SDL marks a reversed wheel as flipped; negating y gives both kinds the same sign.
        scroll_.y += static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touch positions run from 0 to 1 across the window, so they are multiplied by the pixel
        // size without the mouse's scale. With 1440 pixels, a y of 0.25 from the top becomes 1080
        // from the bottom.
        const Vector2 at{event.tfinger.x * static_cast<float>(widthPx_),
                         (1.0f - event.tfinger.y) * static_cast<float>(heightPx_)};
        const auto id = static_cast<std::int64_t>(event.tfinger.fingerId);
        const std::int64_t sdlId = id < 0 ? id - 1 : id; // never the mouse's -1
        if (event.type == SDL_FINGERDOWN)
            Press(sdlId, at);
        else if (event.type == SDL_FINGERMOTION)
            Move(sdlId, at);
        else
            Release(sdlId, at);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (auto key = KeyFromSdl(event.key.keysym.sym))
            SetKey(*key, event.type == SDL_KEYDOWN);
        // A key the engine does not name still counts as input, though nothing is recorded.
        return true;
    default:
        return false;
    }
}

InputFrame SdlInputTranslator::TakeFrame()
{
    InputFrame frame;
    frame.mousePosition = mouse_;
    frame.mouseScrollDelta = scroll_;
    // The scroll is a per-frame delta and starts again from zero, while the mouse position carries
    // over.
    scroll_ = {};
    for (int i = 0; i < 3; ++i) {
        frame.mouseButtons[static_cast<std::size_t>(i)] = buttons_[i].Reported();
        buttons_[i].AfterReport();
    }
    for (auto& [key, held] : keys_) {
        if (held.Reported())
            frame.keys.push_back(key);
        // Must follow Reported, because it clears the fresh and released marks. A key tapped
        // within one frame is reported once here, then loses its held flag and is erased below.
        held.AfterReport();
    }
    std::erase_if(keys_, [](const auto& entry) { return !entry.second.held; });

    for (auto& finger : fingers_) {
        TouchPhase phase = TouchPhase::Stationary;
        // Began comes before the other phases, so a tap within one frame reports Began now, keeps
        // its released mark, and reports Ended in the next frame.
        if (!finger.beganReported) {
            phase = TouchPhase::Began;
            finger.beganReported = true;
        } else if (finger.released) {
            phase = TouchPhase::Ended;
            finger.ended = true;
        } else if (finger.moved) {
            phase = TouchPhase::Moved;
        }
        // Also cleared when Began or Ended was reported, since the position sent already includes
        // that movement.
        finger.moved = false;
        Touch touch;
        touch.fingerId = finger.id;
        touch.position = finger.position;
        touch.phase = phase;
        frame.touches.push_back(touch);
    }
    // Erased only after the Ended touch is in the report, which also frees the finger's number.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    return frame;
}

} // namespace Engine::Desktop
