/*
 * Tints the vertices of a mesh with a colour that may be combined with those of effects above it.
 * ModifyMesh gets the colour from Color, which climbs from parent to parent, and blends it into
 * each vertex by this effect's own mode.
 */
#include "ui/framework/canvas/color_effect.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/vertex_helper.h"

namespace Qor::UI::Canvas {

ColorEffect* ColorEffect::ParentEffect() const
{
    // The result is kept until parentDirty_ is set again. The search starts at the parent, because
    // from the own object it would find this effect.
    if (parentDirty_) {
        const Engine::Transform* parent = sceneObject()->transform()->parent();
        parentEffect_ = parent ? parent->sceneObject()->GetComponentInParent<ColorEffect>(true) : nullptr;
        parentDirty_ = false;
    }
    return parentEffect_.Get();
}

Engine::Color32 ColorEffect::Color() const
{
    const ColorEffect* parent = ignoreParent ? nullptr : ParentEffect();
    // A disabled parent ends the chain: effects above it are not asked.
    if (!parent || !parent->isActiveAndEnabled())
        return color;
    // The parent's mode decides the blend here, and its Color already includes its own ancestors.
    return ShadeColor(parent->Color(), color, parent->mode);
}

Engine::Color32 ColorEffect::ShadeColor(const Engine::Color32& a, const Engine::Color32& b, ColorMode blend) const
{
    return blend == ColorMode::Overwrite ? color : BlendColor(a, b, blend);
}

void ColorEffect::ApplyColor(Engine::UIVertex& vertex, const Engine::Color32& effective) const
{
    vertex.color = ShadeColor(vertex.color, effective, mode);
}

void ColorEffect::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!IsActive())
        return;
    // Worked out once, since it is the same for every vertex and may climb several levels.
    const Engine::Color32 effective = Color();
    Engine::UIVertex vertex;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        // The vertex is a local copy, so the new colour reaches the mesh only through SetUIVertex.
        mesh.PopulateUIVertex(vertex, i);
        ApplyColor(vertex, effective);
        mesh.SetUIVertex(vertex, i);
    }
}

} // namespace Qor::UI::Canvas
