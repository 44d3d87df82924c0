/*
 * Marks, rebuilds and hit-tests what a canvas element draws. Setters and change callbacks raise
 * dirty flags and queue the graphic with the CanvasUpdateRegistry; Rebuild later lowers the flags
 * and pushes mesh, material and texture to the canvas renderer on the same object. Marks are
 * dropped while the graphic is inactive, so OnEnable marks everything again. The mesh belongs to
 * the graphic and goes with it, while the default material is shared through a runtime service.
 */
#include "engine/ui/graphic.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/shader.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

#include <array>

namespace Engine {
namespace {

// The shader the canvas draws its graphics with unless they bring a material: a texture
// tinted by the vertex colours.
constexpr const char* defaultShaderName = "Mewsly/Unlit/Texture";

struct DefaultGraphicMaterial {
    Handle<Material> material;
};

} // namespace

Material* Graphic::defaultGraphicMaterial()
{
    DefaultGraphicMaterial& state = Runtime::Current().Service<DefaultGraphicMaterial>();
    if (!state.material) {
        Shader* shader = Shader::Find(defaultShaderName);
        // A missing shader is only logged: the material is still made and kept, so later calls
        // find it and do not log again.
        if (!shader)
            Log::Error(std::string("Graphic: the shader table has no '") + defaultShaderName +
                       "'; the default UI material draws without a shader");
        Material* material = Material::Create(shader);
        material->SetName("Default UI Material");
        state.material = Handle<Material>(material);
    }
    return state.material.Get();
}

void Graphic::SetColor(const Color& color)
{
    if (color == color_)
        return;
    color_ = color;
    // The colour is written into the vertices, so the material needs no update.
    SetVerticesDirty();
}

Material* Graphic::material() const
{
    if (Material* own = material_.Get())
        return own;
    return defaultMaterial();
}

void Graphic::SetMaterial(Material* material)
{
    // Compares with the own material, not the effective one; null gives the graphic back to
    // defaultMaterial().
    if (material_.Get() == material)
        return;
    material_ = Handle<Material>(material);
    SetMaterialDirty();
}

Texture* Graphic::mainTexture() const
{
    const Material* drawn = material();
    return drawn ? drawn->mainTexture() : nullptr;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

CanvasRenderer* Graphic::canvasRenderer() const
{
    // Although const, this may add a component, so code that must not change the object looks the
    // renderer up itself, as OnDisable does.
    if (CanvasRenderer* renderer = sceneObject()->GetComponent<CanvasRenderer>())
        return renderer;
    return sceneObject()->AddComponent<CanvasRenderer>();
}

Canvas* Graphic::canvas() const { return Canvas::FindNearest(sceneObject()); }

void Graphic::SetAllDirty()
{
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty()
{
    if (!isActiveAndEnabled())
        return;
    verticesDirty_ = true;
    CanvasUpdateRegistry::RegisterForGraphicRebuild(this);
}

void Graphic::SetLayoutDirty()
{
    if (!isActiveAndEnabled())
        return;
    layoutDirty_ = true;
    CanvasUpdateRegistry::RegisterForLayoutRebuild(this);
}

void Graphic::SetMaterialDirty()
{
    if (!isActiveAndEnabled())
        return;
    materialDirty_ = true;
    CanvasUpdateRegistry::RegisterForGraphicRebuild(this);
}

void Graphic::Rebuild(CanvasUpdate stage)
{
    // The stage decides the work: PostLayout only lowers the layout flag, PreRender does the
    // drawing work, and other stages do nothing.
    if (stage == CanvasUpdate::PostLayout) {
        layoutDirty_ = false;
        return;
    }
    if (stage != CanvasUpdate::PreRender || !isActiveAndEnabled())
        return;
    if (verticesDirty_) {
        // Lowered before the call, so a mark raised during the update is not wiped afterwards.
        verticesDirty_ = false;
        UpdateGeometry();
    }
    if (materialDirty_) {
        materialDirty_ = false;
        UpdateMaterial();
    }
}

void Graphic::OnPopulateMesh(VertexHelper& mesh)
{
    const RectTransform* rect = rectTransform();
    if (!rect)
        return;
    const Rect r = rect->rect();
    const Color32 color(color_);
    // Corners run from the minimum corner along y first: x -50 to 50 and y -20 to 20 give
    // (-50,-20), (-50,20), (50,20), (50,-20), with texture coordinates from 0 to 1.
    mesh.AddUIVertexQuad(std::array<UIVertex, 4>{{
        {{r.xMin(), r.yMin(), 0.0f}, color, {0.0f, 0.0f}},
        {{r.xMin(), r.yMax(), 0.0f}, color, {0.0f, 1.0f}},
        {{r.xMax(), r.yMax(), 0.0f}, color, {1.0f, 1.0f}},
        {{r.xMax(), r.yMin(), 0.0f}, color, {1.0f, 0.0f}},
    }});
}

void Graphic::UpdateGeometry()
{
    vertexHelper_.Clear();
    const RectTransform* rect = rectTransform();
    // A negative width or height leaves the helper empty, so the old quad disappears; a size of
    // zero still populates. The effects below run either way and must accept an empty mesh.
    if (rect && rect->rect().width >= 0.0f && rect->rect().height >= 0.0f)
        OnPopulateMesh(vertexHelper_);
    for (BaseMeshEffect* effect : sceneObject()->GetComponents<BaseMeshEffect>())
        if (!effect->IsDestroyRequested())
            effect->ModifyMesh(vertexHelper_);
    if (!mesh_) {
        Mesh* mesh = DataAsset::Create<Mesh>();
        mesh->SetName("Graphic Mesh");
        mesh_ = Handle<Mesh>(mesh);
    }
    vertexHelper_.FillMesh(mesh_.Get());
    canvasRenderer()->SetMesh(mesh_.Get());
}

void Graphic::UpdateMaterial()
{
    CanvasRenderer* renderer = canvasRenderer();
    renderer->SetMaterial(materialForRendering());
    // Passed apart from the material, so graphics sharing one material can show different
    // textures.
    renderer->SetTexture(mainTexture());
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* camera) const
{
    if (!isActiveAndEnabled())
        return false;
    const RectTransform* rect = rectTransform();
    // The rectangle test comes first and spares misses the walk up the parents. raycastTarget is
    // not consulted here; GraphicRaycaster checks it beforehand.
    return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera) &&
           PassesMasks(screenPoint, camera);
}

bool Graphic::PassesMasks(const Vector2& screenPoint, const Camera* camera) const
{
    for (const SceneObject* object = sceneObject(); object; object = object->parent())
        for (const RectMask* mask : object->GetComponents<RectMask>())
            if (mask->isActiveAndEnabled() && !mask->IsRaycastLocationValid(screenPoint, camera))
                return false;
    return true;
}

void Graphic::OnEnable()
{
    // Called for its side effect: the renderer exists before the first rebuild.
    canvasRenderer();
    SetAllDirty();
}

void Graphic::OnDisable()
{
    CanvasUpdateRegistry::Unregister(this);
    if (CanvasRenderer* renderer = sceneObject()->GetComponent<CanvasRenderer>())
        renderer->Clear();
}

void Graphic::OnDestroy()
{
    CanvasUpdateRegistry::Unregister(this);
    // Null when no rebuild ever ran; the material is left alone because others may use it.
    if (Mesh* mesh = mesh_.Get())
        Object::Destroy(mesh);
}

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

void Graphic::OnRectTransformDimensionsChange()
{
    // Size does not affect the material, so that flag stays as it is.
    SetVerticesDirty();
    SetLayoutDirty();
}

} // namespace Engine
