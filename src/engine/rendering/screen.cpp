/*
 * Keeps the screen's size and density per runtime and tells listeners when they change. Both
 * setters refuse bad values, return early when nothing differs, then store and raise the one
 * shared callback, so a listener that sets the same values again does not loop.
 */
#include "engine/rendering/screen.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <string>

namespace Engine {
namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 96.0f;
    Callback<void()> changed;
};

ScreenState& State() { return Runtime::Current().Service<ScreenState>(); }

} // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetResolution(int width, int height)
{
    if (width < 1 || height < 1) {
        Log::Warning("Screen: resolution " + std::to_string(width) + "x" + std::to_string(height) +
                     " refused; it stays " + std::to_string(State().width) + "x" + std::to_string(State().height));
        return;
    }
    ScreenState& state = State();
    if (state.width == width && state.height == height)
        return;
    state.width = width;
    state.height = height;
    // Raised once, after both sides are stored, so listeners read a matching pair.
    state.changed.Invoke();
}

void Screen::SetDpi(float dpi)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(dpi > 0.0f)) {
        Log::Warning("Screen: dpi " + std::to_string(dpi) + " refused; it stays " + std::to_string(State().dpi));
        return;
    }
    ScreenState& state = State();
    if (state.dpi == dpi)
        return;
    state.dpi = dpi;
    state.changed.Invoke();
}

Callback<void()>& Screen::resolutionChanged() { return State().changed; }

} // namespace Engine
