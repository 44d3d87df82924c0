#pragma once

#include "engine/ui/graphic.h"

namespace Qor::UI::Canvas {

// A graphic that draws nothing but still takes pointer ray casts.
class InvisibleGraphics : public Engine::Graphic {
    RTTR_ENABLE(Engine::Graphic)
protected:
    void OnPopulateMesh(Engine::VertexHelper& mesh) override { mesh.Clear(); }
};

} // namespace Qor::UI::Canvas
