/*
 * Passes immediate-mode drawing on to a replaceable backend, adding the current tint on the way.
 * Tint and backend sit in one service of the current runtime, which owns the backend and starts
 * with a recorder.
 */
#include "engine/rendering/gui.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/rendering/gui_recorder.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/texture.h"

namespace Engine {
namespace {

struct GuiState {
    Color color = Color::white;
    std::unique_ptr<GuiBackend> backend = std::make_unique<GuiRecorder>();
};

GuiState& State() { return Runtime::Current().Service<GuiState>(); }

} // namespace

Color Gui::color() { return State().color; }
void Gui::SetColor(const Color& color) { State().color = color; }

void Gui::DrawTexture(const Rect& position, const Texture* texture)
{
    if (!Engine::IsAlive(texture)) {
        Log::Warning("Gui: DrawTexture was given no texture; nothing is drawn");
        return;
    }
    GuiState& state = State();
    // The tint goes along with the draw, so a later SetColor does not change this one.
    state.backend->DrawTexture(position, *texture, state.color);
}

Rect Gui::ScreenRect()
{
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

GuiBackend& Gui::backend() { return *State().backend; }

void Gui::SetBackend(std::unique_ptr<GuiBackend> backend)
{
    // Replacing null keeps the backend dereferenceable without checks. The old backend is
    // destroyed, which ends references got from backend() or recorder().
    State().backend = backend ? std::move(backend) : std::make_unique<GuiRecorder>();
}

GuiRecorder* Gui::recorder() { return dynamic_cast<GuiRecorder*>(State().backend.get()); }

} // namespace Engine
