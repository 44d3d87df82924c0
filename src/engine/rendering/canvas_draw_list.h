#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/texture.h"

#include <vector>

namespace Engine {

// One mesh of a canvas's renderer, as a frame draws it.
struct CanvasDraw {
    Handle<Component> canvas;   // the canvas whose sorting it is drawn with (an overriding nested one, or the root)
    Handle<Component> renderer; // the canvas renderer
    Handle<Camera> camera;      // the camera of a camera canvas; none for an overlay canvas
    int sortingLayer = 0;       // the layer's value
    int sortingOrder = 0;
    Handle<Mesh> mesh;
    Handle<Texture> texture;
    Handle<Material> material;
    Matrix4x4 localToWorld;     // the mesh's space; an overlay canvas's world is screen pixels
    bool clipping = false;
    Rect clipRect;              // in the root canvas's space, when clipping
    float inheritedAlpha = 1.0f; // the product of the canvas groups' alphas above the renderer
    Color color = Color::white;  // the renderer's colour, its alpha times the inherited alpha
};

// What the canvases of one frame draw, in drawing order.
struct CanvasDrawList {
    int frame = 0;
    std::vector<CanvasDraw> draws;
};

// Where the canvases' drawing goes: the recorder when headless, the desktop's drawing later.
class CanvasDrawBackend {
public:
    virtual ~CanvasDrawBackend() = default;
    virtual void DrawCanvases(const CanvasDrawList& list) = 0;
};

} // namespace Engine
