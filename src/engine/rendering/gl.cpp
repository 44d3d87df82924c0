/*
 * Keeps the culling flag in a service of the current runtime, so both accessors need a current
 * runtime.
 */
#include "engine/rendering/gl.h"

#include "engine/core/runtime.h"

namespace Engine {
namespace {
struct GlState {
    bool invertCulling = false;
};
GlState& State() { return Runtime::Current().Service<GlState>(); }
} // namespace

bool GL::invertCulling() { return State().invertCulling; }
void GL::SetInvertCulling(bool inverted) { State().invertCulling = inverted; }

} // namespace Engine
