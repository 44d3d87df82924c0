/*
 * Turns the widgets below a panel into draw records that share the panel's clip region, sorting
 * and chain alpha. Enabling the panel registers it with the draw source, which then asks for the
 * records; they are built afresh from the hierarchy on each request, so no widget list has to be
 * kept up to date.
 */
#include "engine/ui/widgets/panel.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/sorting_layers.h"
#include "engine/math/mathf.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/panel_draw_source.h"
#include "engine/ui/widgets/ui_root.h"
#include "engine/ui/widgets/widget.h"

#include <algorithm>
#include <cmath>

namespace Engine::Widgets {

namespace {

// The widgets of `object` and of its subtree, stopping at objects with a panel of their own.
void Gather(const SceneObject& object, std::vector<Widget*>& out)
{
    // The starting object is the panel's own, so only its children are tested for a panel. That
    // test does not ask whether the panel found is enabled: a disabled one still keeps its widgets
    // out of this list.
    for (Widget* widget : object.GetComponents<Widget>())
        if (widget->isActiveAndEnabled())
            out.push_back(widget);
    const Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const SceneObject* child = t->GetChild(i)->sceneObject();
        if (child->activeInHierarchy() && !child->GetComponent<Panel>())
            Gather(*child, out);
    }
}

} // namespace

void Panel::SetAlpha(float alpha)
{
    // NaN compares false with both bounds, so clamping cannot be relied on to bring it into range,
    // and it would spread to every panel and widget below.
    if (std::isnan(alpha)) {
        Log::Warning("Panel '" + name() + "' got an undefined alpha; it keeps its alpha", this);
        return;
    }
    alpha_ = Mathf::Clamp01(alpha);
}

float Panel::finalAlpha() const
{
    float result = alpha_;
    for (const SceneObject* object = sceneObject()->parent(); object; object = object->parent())
        if (const Panel* panel = object->GetComponent<Panel>())
            result *= panel->alpha_;
    return result;
}

Vector4 Panel::finalClipRegion() const
{
    if (clipping)
        return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
    // The adjustment turns screen pixels into UI units: a width of 1920 at 0.5 becomes 960.
    // Without a root, one pixel is one unit.
    const UiRoot* root = sceneObject()->GetComponentInParent<UiRoot>();
    const float adjustment = root ? root->pixelSizeAdjustment() : 1.0f;
    return {0.0f, 0.0f, static_cast<float>(Screen::width()) * adjustment,
            static_cast<float>(Screen::height()) * adjustment};
}

void Panel::OnEnable() { PanelDrawSource::Register(this); }

void Panel::OnDisable() { PanelDrawSource::Unregister(this); }

std::vector<Widget*> Panel::widgets() const
{
    std::vector<Widget*> out;
    Gather(*sceneObject(), out);
    std::stable_sort(out.begin(), out.end(), [](const Widget* a, const Widget* b) { return a->depth() < b->depth(); });
    return out;
}

std::vector<CanvasDraw> Panel::BuildDrawCalls() const
{
    const float chainAlpha = finalAlpha();
    const Vector4 region = finalClipRegion();
    // Goes from centre to corner: a region at (10, 20) sized 300 by 200 gives a rectangle starting
    // at (-140, -80).
    const Rect clipRect{region.x - region.z * 0.5f, region.y - region.w * 0.5f, region.z, region.w};
    const int layer = SortingLayers::ValueForDrawing(sortingLayerName, this);
    std::vector<CanvasDraw> draws;
    for (Widget* widget : widgets()) {
        // Filling comes first, since the vertex count and the mesh read below depend on it.
        // Widgets left without vertices get no draw.
        widget->FillGeometry();
        if (widget->geometry().currentVertCount() == 0)
            continue;
        CanvasDraw draw;
        draw.canvas = Handle<Component>(this);
        draw.renderer = Handle<Component>(widget);
        draw.sortingLayer = layer;
        draw.sortingOrder = sortingOrder;
        draw.mesh = Handle<Mesh>(widget->mesh());
        draw.texture = Handle<Texture>(widget->mainTexture());
        draw.material = Handle<Material>(widget->material());
        draw.localToWorld = widget->transform()->localToWorldMatrix();
        draw.clipping = clipping;
        draw.clipRect = clipRect;
        draw.inheritedAlpha = chainAlpha;
        draw.color = widget->color();
        // The colour already includes the chain's alpha: 0.8 under a chain of 0.5 becomes 0.4.
        // inheritedAlpha holds the chain's part alone, so multiplying the two would apply it
        // twice.
        draw.color.a *= chainAlpha;
        draws.push_back(std::move(draw));
    }
    return draws;
}

} // namespace Engine::Widgets
