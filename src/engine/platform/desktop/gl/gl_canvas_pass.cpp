/*
 * Draws a list of UI meshes over the current framebuffer, blended and in list order. For each draw
 * it works out a viewport from the camera, cuts the clip rectangle down to it, skips the draw if
 * nothing is left, and gives the rest to the shared drawer with the matching view. Text draws have
 * their mesh and texture swapped for glyph ones just before drawing. The pass sets its GL state
 * once at the start, and at the end turns the scissor off and depth writing back on.
 */
#include "engine/platform/desktop/gl/gl_canvas_pass.h"

#include <epoxy/gl.h>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Engine::Desktop {
namespace {

// Whole pixels from the bottom left, the form glViewport and glScissor take.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// Rounds outwards so that partly covered pixels are kept: 10.4 to 20.2 becomes 10 to 21, a width
// of 11. A box wholly off the screen has both edges clamped to the same side and comes out with no
// width or height.
PixelBox Cut(float x0, float y0, float x1, float y1, int screenWidth, int screenHeight)
{
    const int left = std::clamp(static_cast<int>(std::floor(x0)), 0, screenWidth);
    const int bottom = std::clamp(static_cast<int>(std::floor(y0)), 0, screenHeight);
    const int right = std::clamp(static_cast<int>(std::ceil(x1)), 0, screenWidth);
    const int top = std::clamp(static_cast<int>(std::ceil(y1)), 0, screenHeight);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

PixelBox ViewportOf(const Camera* camera, int screenWidth, int screenHeight)
{
    if (!camera)
        return {0, 0, screenWidth, screenHeight};
    const Rect r = camera->pixelRect();
    return Cut(r.x, r.y, r.x + r.width, r.y + r.height, screenWidth, screenHeight);
}

// The clip rectangle, in the root canvas's space, as screen pixels: its corners through the
// root canvas into the world (an overlay's world is the screen), then through the camera.
PixelBox Scissor(const CanvasDraw& draw, const Camera* camera, int screenWidth, int screenHeight)
{
    const auto* canvas = dynamic_cast<const Canvas*>(draw.canvas.Get());
    const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // Without a root canvas the clip rectangle is taken as being in world space already.
    const Matrix4x4 rootToWorld = root ? root->transform()->localToWorldMatrix() : Matrix4x4::identity;
    const Rect& clip = draw.clipRect;
    const std::array<Vector3, 4> corners{Vector3(clip.xMin(), clip.yMin(), 0.0f), Vector3(clip.xMax(), clip.yMin(), 0.0f),
                                         Vector3(clip.xMax(), clip.yMax(), 0.0f), Vector3(clip.xMin(), clip.yMax(), 0.0f)};
    // Starting from inverted infinities lets the first corner set all four bounds. The scissor is
    // an upright box, so a turned canvas is clipped to the bounds of its corners.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vector3& corner : corners) {
        Vector3 point = rootToWorld.MultiplyPoint3x4(corner);
        if (camera)
            point = camera->WorldToScreenPoint(point);
        x0 = std::min(x0, point.x);
        y0 = std::min(y0, point.y);
        x1 = std::max(x1, point.x);
        y1 = std::max(y1, point.y);
    }
    return Cut(x0, y0, x1, y1, screenWidth, screenHeight);
}

} // namespace

void GlCanvasPass::Render(const CanvasDrawList& list, int screenWidth, int screenHeight)
{
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque target leaves it opaque: source
    // alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // The overlay's view: screen pixels, bottom left (0, 0); depth kept wide, as canvases
    // nest at any z.
    const Matrix4x4 overlay =
        Matrix4x4::Ortho(0.0f, static_cast<float>(screenWidth), 0.0f, static_cast<float>(screenHeight), -100000.0f, 100000.0f);
    for (const CanvasDraw& draw : list.draws) {
        Mesh* mesh = draw.mesh.Get();
        if (!mesh)
            continue;
        const Camera* camera = draw.camera.Get();
        // A null camera alone would pass for an overlay canvas; the handle's life tells that a
        // camera was once set, so the draw is dropped instead of landing in screen space.
        if (draw.camera.life() && !camera)
            continue; // its camera went during the frame
        const PixelBox viewport = ViewportOf(camera, screenWidth, screenHeight);
        // The scissor test stays on for the whole list, so an unclipped draw needs the full
        // viewport as its box, or it would keep the previous draw's.
        PixelBox scissor = draw.clipping ? Scissor(draw, camera, screenWidth, screenHeight) : viewport;
        // The overlap of the two boxes: a viewport from 0 to 320 and a clip from 300 to 400 leave
        // 300 to 320. An empty overlap is skipped below, as glScissor rejects negative sizes.
        const int x0 = std::max(scissor.x, viewport.x), y0 = std::max(scissor.y, viewport.y);
        const int x1 = std::min(scissor.x + scissor.width, viewport.x + viewport.width);
        const int y1 = std::min(scissor.y + scissor.height, viewport.y + viewport.height);
        if (x1 <= x0 || y1 <= y0 || viewport.width <= 0 || viewport.height <= 0)
            continue;
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        glScissor(x0, y0, x1 - x0, y1 - y0);
        drawer_.SetViewProjection(camera ? camera->projectionMatrix() * camera->worldToCameraMatrix() : overlay);

        GlDrawItem item;
        item.mesh = mesh;
        item.model = draw.localToWorld;
        item.color = draw.color;
        item.texture = draw.texture.Get();
        // Only the mesh and texture are replaced; the glyph mesh keeps the source's vertices, so
        // the same model matrix still fits.
        if (const std::optional<GlCanvasText::Textured> text = text_.For(draw)) {
            item.mesh = text->mesh;
            item.texture = text->texture;
        }
        drawer_.Draw(item);
    }
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, so leaving it off would stop later depth clears from working.
    glDepthMask(GL_TRUE);
}

} // namespace Engine::Desktop
