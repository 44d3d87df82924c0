/*
 * Keeps the process-wide frame renderer factory, an empty function until one is set.
 */
#include "engine/platform/desktop/frame_renderer.h"

#include <utility>

namespace Engine::Desktop {
namespace {

FrameRendererFactory& Factory()
{
    // Built on first use, so a static initialiser elsewhere can set it early.
    static FrameRendererFactory factory;
    return factory;
}

} // namespace

void SetFrameRendererFactory(FrameRendererFactory factory) { Factory() = std::move(factory); }

const FrameRendererFactory& GetFrameRendererFactory() { return Factory(); }

} // namespace Engine::Desktop
