#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/texture.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/vertex_helper.h"

#include <rttr/registration_friend>

namespace Engine {

class Camera;
class Canvas;
class CanvasRenderer;
class RectTransform;

// A canvas element that draws: it builds a mesh over its rect transform's rectangle and
// hands it, with its texture and material, to the canvas renderer on its object.
//
// Changes only mark what they touch (the vertices, the layout, the material); a marked
// graphic is queued with the CanvasUpdateRegistry and rebuilt once in the next render
// phase, however often it was marked. The mesh is what OnPopulateMesh fills, then reworked
// by the mesh effects on the object in component order.
class Graphic : public Component, public CanvasElement {
    RTTR_ENABLE(Component)
    RTTR_REGISTRATION_FRIEND
public:
    // The material of graphics that were given none, shared by all of them.
    static Material* defaultGraphicMaterial();

    const Color& color() const { return color_; }
    void SetColor(const Color& color);

    // Whether pointer ray casts can hit it.
    bool raycastTarget = true;

    // The own material, or the default one when it has none.
    Material* material() const;
    void SetMaterial(Material* material);
    virtual Material* defaultMaterial() const { return defaultGraphicMaterial(); }
    // What the canvas renderer draws with: the material after the graphic's modifications.
    virtual Material* materialForRendering() const { return material(); }
    // The texture drawn: the material's main texture, unless a graphic shows its own.
    virtual Texture* mainTexture() const;

    RectTransform* rectTransform() const;
    // The canvas renderer of its object, added when the object has none.
    CanvasRenderer* canvasRenderer() const;
    // The nearest enabled canvas, or null.
    Canvas* canvas() const;
    // The mesh handed to the canvas renderer; made on the first rebuild.
    Mesh* workerMesh() const { return mesh_.Get(); }

    void SetAllDirty();
    virtual void SetVerticesDirty();
    virtual void SetLayoutDirty();
    virtual void SetMaterialDirty();
    bool verticesDirty() const { return verticesDirty_; }
    bool layoutDirty() const { return layoutDirty_; }
    bool materialDirty() const { return materialDirty_; }

    // CanvasElement: the marked geometry and material in the render stage; the layout mark
    // is cleared in the layout pass (the graphic itself lays nothing out).
    void Rebuild(CanvasUpdate stage) override;

    // Whether the screen point (seen with the camera of its canvas; none for an overlay)
    // hits the graphic: inside its rectangle and passing the masks above it.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* camera) const;
    // Whether every active mask on its object and above it holds the screen point.
    bool PassesMasks(const Vector2& screenPoint, const Camera* camera) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;
    // A new rectangle needs new vertices, and the layouts around hear of it.
    void OnRectTransformDimensionsChange() override;

protected:
    // Builds the vertices into `mesh`, emptied before: by default one quad of the colour
    // over the rectangle.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    // Fills the mesh (OnPopulateMesh, then the mesh effects) and gives it to the renderer.
    virtual void UpdateGeometry();
    // Gives the renderer the material and texture.
    virtual void UpdateMaterial();

private:
    Color color_ = Color::white;
    Handle<Material> material_;
    Handle<Mesh> mesh_;
    VertexHelper vertexHelper_; // reused by every rebuild
    bool verticesDirty_ = false;
    bool layoutDirty_ = false;
    bool materialDirty_ = false;
};

} // namespace Engine
