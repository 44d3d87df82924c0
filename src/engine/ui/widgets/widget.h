#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/texture.h"
#include "engine/ui/vertex_helper.h"
#include "engine/ui/widgets/widget_anchor_point.h"
#include "engine/ui/widgets/widget_pivot.h"

#include <array>

namespace Engine::Widgets {

// A rectangle of the widget toolkit on an ordinary transform: the transform's position is the
// pivot's place, the size is in pixels (which are UI units) of the widget's own space. The
// plain widget draws nothing; drawing kinds fill its geometry.
//
// The four anchors place the sides in the parent's space at every anchor update (each frame,
// or UpdateAnchors): a side with a target follows it; a side without one keeps the size, so an
// anchor on one side of an axis only moves the widget.
class Widget : public Component {
    RTTR_ENABLE(Component)
public:
    WidgetPivot pivot() const { return pivot_; }
    // Keeps the rectangle where it is: the transform moves to the new pivot's place.
    void SetPivot(WidgetPivot pivot);
    Vector2 pivotOffset() const { return PivotOffset(pivot_); }

    int width() const { return width_; }
    void SetWidth(int width);
    int height() const { return height_; }
    void SetHeight(int height);

    const Color& color() const { return color_; }
    void SetColor(const Color& color);
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha);

    // Drawing order within a panel: higher draws later, on top.
    int depth() const { return depth_; }
    void SetDepth(int depth);

    WidgetAnchorPoint leftAnchor;
    WidgetAnchorPoint rightAnchor;
    WidgetAnchorPoint bottomAnchor;
    WidgetAnchorPoint topAnchor;
    bool isAnchored() const;
    // Places the anchored sides; nothing when no anchor has a target.
    void UpdateAnchors();

    // Places the rectangle in the parent's space by its lower left corner and size; anchored
    // sides take offsets that keep them there.
    void SetRect(float x, float y, float width, float height);

    // Corners lower left first, then clockwise: upper left, upper right, lower right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    // The rectangle in the widget's own space, the pivot at the origin.
    Rect localRect() const;

    // The geometry must be filled again (and the panel drawn again).
    void MarkAsChanged() { changed_ = true; }
    bool hasChanged() const { return changed_; }
    // Fills the geometry when it has changed, then runs the post-fill callback over it.
    // Answers whether it filled.
    bool FillGeometry();
    const VertexHelper& geometry() const { return geometry_; }
    // The filled geometry as a mesh, made at the first fill; none before.
    Mesh* mesh() const { return mesh_.Get(); }
    // What the geometry is drawn with; none for the plain widget.
    virtual Texture* mainTexture() const { return nullptr; }
    virtual Material* material() const { return nullptr; }
    // Runs after every fill, to alter the filled geometry; handlers are removable by key.
    Callback<void(Widget&, VertexHelper&)> onPostFill;

    void Update() override;
    void OnDestroy() override;

protected:
    // The drawing kind's vertices, in the widget's own space.
    virtual void OnFill(VertexHelper& /*geometry*/) {}

private:
    // The side's place along the axis in the parent's space (0 horizontal, 1 vertical), from
    // the target's rectangle.
    float AnchorSide(const WidgetAnchorPoint& anchor, int axis) const;
    float TargetSide(const WidgetAnchorPoint& anchor, int axis) const;
    void Place(float left, float bottom, float right, float top);

    WidgetPivot pivot_ = WidgetPivot::Center;
    int width_ = 100;
    int height_ = 100;
    Color color_ = Color::white;
    int depth_ = 0;
    bool changed_ = true;
    VertexHelper geometry_;
    Handle<Mesh> mesh_;
};

} // namespace Engine::Widgets
