/*
 * Answers touch and mouse questions through one set of queries, with mouse buttons standing in for
 * fingers and the button number serving as finger id. A state kept per runtime records the mouse
 * position and frame time at the end of each frame, and mouse touches derive their movement from
 * it. Queries reach that state even when they don't use its values, because the first use starts
 * the recording. Some queries choose between touch and mouse by the touch count, others by the
 * device.
 */
#include "device/input/input_helper.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_rays.h"
#include "foundation/jobs/coroutine.h"

#include <limits>

namespace Qor::Input {
namespace {

using Engine::Input;

constexpr int kMouseButtons = 3;

struct HelperState {
    HelperState()
    {
        // On a touch device outside the editor nothing is recorded, and deltaTime and lastPosition
        // stay zero. The routine holds a raw pointer to this state, so the state must stay in
        // place while it runs.
        if (Engine::Application::isEditor() || !Input::touchSupported())
            Coroutine::Create(RecordFrames(this));
    }

    // Runs as long as the runtime.
    static Engine::Routine RecordFrames(HelperState* state)
    {
        for (;;) {
            // Recording at the end of the frame lets queries during the next frame still see the
            // earlier position; recording sooner would make the movement zero.
            co_yield Engine::WaitForEndOfFrame{};
            state->deltaTime = Engine::Time::deltaTime();
            state->lastPosition = static_cast<Engine::Vector2>(Input::mousePosition());
        }
    }

    float deltaTime = 0.0f;
    Engine::Vector2 lastPosition;
    std::vector<Engine::Touch> touches; // reused by Touches
};

// Every operation reaches the state first: the first use in a runtime starts the mouse-mode
// bookkeeping.
HelperState& State() { return Engine::Runtime::Current().Service<HelperState>(); }

bool OnTouchDevice() { return Input::touchSupported() && !Engine::Application::isEditor(); }

// Zero also stands for "not held", so callers that must tell it from a real position check
// IsMouseInputAvailable.
Engine::Vector3 MouseWhileHeld() { return Input::GetMouseButton(0) ? Input::mousePosition() : Engine::Vector3::zero; }

Engine::Touch MouseTouch(int button)
{
    const HelperState& state = State();
    const auto position = static_cast<Engine::Vector2>(Input::mousePosition());
    // From (100, 50) to (110, 50) the delta is (10, 0), which reads as Moved unless the button
    // changed in this frame.
    const Engine::Vector2 delta = position - state.lastPosition;
    Engine::Touch touch;
    // Press and release take precedence over movement, and a press wins if both fall in one frame.
    if (Input::GetMouseButtonDown(button))
        touch.phase = Engine::TouchPhase::Began;
    else if (Input::GetMouseButtonUp(button))
        touch.phase = Engine::TouchPhase::Ended;
    else if (delta.SqrMagnitude() > std::numeric_limits<float>::denorm_min())
        touch.phase = Engine::TouchPhase::Moved;
    else
        touch.phase = Engine::TouchPhase::Stationary;
    touch.position = position;
    touch.deltaPosition = delta;
    touch.deltaTime = Engine::Time::deltaTime();
    touch.fingerId = button;
    touch.tapCount = 1;
    return touch;
}

} // namespace

bool InputHelper::IsInputAvailable()
{
    State();
    return Input::touchCount() > 0 || Input::GetMouseButton(0);
}

bool InputHelper::IsMouseInputAvailable()
{
    State();
    return Input::GetMouseButton(0);
}

Engine::Vector3 InputHelper::GetInputScreenPosition()
{
    State();
    // Real touches win over the mouse, and the first in the list counts, whatever its finger id.
    if (Input::touchCount() > 0)
        return Engine::Vector3(Input::touches().front().position);
    return MouseWhileHeld();
}

Engine::Vector3 InputHelper::GetMouseScreenPosition()
{
    State();
    return MouseWhileHeld();
}

Engine::Vector3 InputHelper::GetInputWorldPosition(const Engine::Vector3& worldReferencePoint)
{
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) {
        Engine::Log::Error("InputHelper: there is no main camera to place the input in the world");
        return Engine::Vector3::zero;
    }
    Engine::Vector3 screen = GetInputScreenPosition();
    // The straight distance serves as z: a reference point offset by (3, 0, 4) from the camera
    // gives 5.
    screen.z = Engine::Vector3::Distance(camera->transform()->position(), worldReferencePoint);
    return Engine::ScreenToWorldPoint(*camera, screen);
}

Engine::Vector3 InputHelper::Acceleration()
{
    State();
    const Engine::Vector3 a = Input::acceleration();
    // A quarter turn in the x-y plane: a reading of (0, -1, 0) becomes (1, 0, 0).
    return {-a.y, a.x, a.z};
}

int InputHelper::TouchCount()
{
    State();
    if (OnTouchDevice())
        return Input::touchCount();
    int held = 0;
    for (int button = 0; button < kMouseButtons; ++button)
        held += Input::GetMouseButton(button) ? 1 : 0;
    return held;
}

Engine::Vector2 InputHelper::GetTouchLocation(int fingerId)
{
    State();
    // Without touches the finger id is ignored and the left button decides.
    if (Input::touchCount() == 0)
        return static_cast<Engine::Vector2>(MouseWhileHeld());
    for (const Engine::Touch& touch : Input::touches())
        if (touch.fingerId == fingerId)
            return touch.position;
    return Engine::Vector2::zero;
}

Engine::TouchPhase InputHelper::GetTouchPhase(int fingerId)
{
    State();
    if (Input::touchCount() == 0) {
        if (Input::GetMouseButtonDown(fingerId))
            return Engine::TouchPhase::Began;
        // A held button reads as Moved even when the mouse rests, unlike in MouseTouch, which can
        // report Stationary.
        if (Input::GetMouseButton(fingerId) && !Input::GetMouseButtonUp(fingerId))
            return Engine::TouchPhase::Moved;
        return Engine::TouchPhase::Ended;
    }
    for (const Engine::Touch& touch : Input::touches())
        if (touch.fingerId == fingerId)
            return touch.phase;
    return Engine::TouchPhase::Ended;
}

std::vector<Engine::Vector3> InputHelper::TouchPositions()
{
    State();
    // Without touches there is still one position, zero if the button is up, whereas FingerIds
    // returns an empty list then.
    if (Input::touchCount() == 0)
        return {MouseWhileHeld()};
    std::vector<Engine::Vector3> positions;
    for (const Engine::Touch& touch : Input::touches())
        positions.emplace_back(touch.position);
    return positions;
}

std::vector<int> InputHelper::FingerIds()
{
    State();
    std::vector<int> ids;
    if (Input::touchCount() == 0) {
        if (Input::GetMouseButton(0))
            ids.push_back(0);
        return ids;
    }
    for (const Engine::Touch& touch : Input::touches())
        ids.push_back(touch.fingerId);
    return ids;
}

Engine::Touch InputHelper::GetTouch(int index)
{
    State();
    // The index is a mouse button here. A button released in this frame still counts, so that its
    // Ended phase can be seen.
    if (OnTouchDevice() || (!Input::GetMouseButton(index) && !Input::GetMouseButtonUp(index)))
        return Input::GetTouch(index);
    return MouseTouch(index);
}

std::vector<Engine::Touch> InputHelper::Touches()
{
    HelperState& state = State();
    if (Input::isMobilePlatform() && !Engine::Application::isEditor())
        return Input::touches();
    state.touches.clear();
    // Includes buttons just released, so the list can be longer than TouchCount, which counts held
    // ones.
    for (int button = 0; button < kMouseButtons; ++button)
        if (Input::GetMouseButton(button) || Input::GetMouseButtonUp(button))
            state.touches.push_back(MouseTouch(button));
    return state.touches;
}

// The time of the last recorded frame, whereas a mouse touch carries that of the current one.
float InputHelper::deltaTime() { return State().deltaTime; }
Engine::Vector2 InputHelper::lastPosition() { return State().lastPosition; }

} // namespace Qor::Input
