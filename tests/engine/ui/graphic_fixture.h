#pragma once

#include "ui_fixture.h"

#include "engine/rendering/canvas_draw_recorder.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_render_phase.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/graphic.h"

#include <string>

namespace UiTest {

// An overlay canvas over a 200 x 100 screen, and graphics made under it.
class GraphicFixture : public UiFixture {
protected:
    void SetUp() override
    {
        Engine::Screen::SetResolution(200, 100);
        canvas_ = MakeRect("Canvas", nullptr)->sceneObject()->AddComponent<Engine::Canvas>();
    }

    template <class T>
    T* MakeGraphic(const std::string& name, const Layout& layout = {}, Engine::Transform* parent = nullptr)
    {
        return MakeRect(name, parent ? parent : canvas_->transform(), layout)->sceneObject()->template AddComponent<T>();
    }

    // The draw of the graphic's renderer in the latest frame, or null.
    static const Engine::CanvasDraw* DrawOf(const Engine::Graphic& graphic)
    {
        for (const Engine::CanvasDraw& draw : Engine::CanvasRenderPhase::recorder()->latest().draws)
            if (draw.renderer.Get() == graphic.canvasRenderer())
                return &draw;
        return nullptr;
    }
    // The vertices the latest frame drew for the graphic; none when it was not drawn.
    static std::vector<Engine::Vector3> DrawnVertices(const Engine::Graphic& graphic)
    {
        const Engine::CanvasDraw* draw = DrawOf(graphic);
        return draw && draw->mesh ? draw->mesh->vertices() : std::vector<Engine::Vector3>{};
    }

    Engine::Canvas* canvas_ = nullptr;
};

} // namespace UiTest
