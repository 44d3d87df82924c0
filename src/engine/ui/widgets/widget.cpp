/*
 * Keeps a widget's size, pivot and anchors consistent and turns its state into a mesh when asked.
 * Each update resolves the anchors into four sides in the parent's space, and Place converts those
 * into a whole-pixel size and a pivot position. Setters raise the changed flag only on a real
 * difference; FillGeometry consumes it to refill the vertices and the mesh. Moving the transform
 * alone does not raise it, since the vertices are in the widget's own space.
 */
#include "engine/ui/widgets/widget.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

#include <string>

namespace Engine::Widgets {

namespace {

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

// Sizes are whole pixels and never negative: a side placed past its opposite gives 0.
int PixelSize(float size, const Widget& widget)
{
    // Written as a negation so that NaN, which fails every comparison, also ends up here and not
    // in the rounding.
    if (!(size >= 0.0f)) {
        Log::Warning("Widget '" + widget.name() + "' got a negative or undefined size; it becomes 0", &widget);
        return 0;
    }
    return Mathf::RoundToInt(size);
}

} // namespace

void Widget::SetPivot(WidgetPivot pivot)
{
    if (pivot == pivot_)
        return;
    const Vector2 before = pivotOffset();
    pivot_ = pivot;
    // If the horizontal offset goes from 0.5 to 0 at width 100, the shift is -0.5 and the position
    // moves by -50, onto the left edge.
    const Vector2 shift = pivotOffset() - before;
    Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + Vector3{shift.x * width_, shift.y * height_, 0.0f});
    MarkAsChanged();
}

void Widget::SetWidth(int width)
{
    if (width < 0) {
        Log::Warning("Widget '" + name() + "' got the width " + std::to_string(width) + "; it becomes 0", this);
        width = 0;
    }
    // The transform stays put, so the rectangle grows or shrinks around its pivot.
    if (width != width_) {
        width_ = width;
        MarkAsChanged();
    }
}

void Widget::SetHeight(int height)
{
    if (height < 0) {
        Log::Warning("Widget '" + name() + "' got the height " + std::to_string(height) + "; it becomes 0", this);
        height = 0;
    }
    if (height != height_) {
        height_ = height;
        MarkAsChanged();
    }
}

void Widget::SetColor(const Color& color)
{
    if (color == color_)
        return;
    color_ = color;
    MarkAsChanged();
}

void Widget::SetAlpha(float alpha)
{
    Color next = color_;
    next.a = alpha;
    // Goes through SetColor, so setting the same alpha again causes no refill.
    SetColor(next);
}

void Widget::SetDepth(int depth)
{
    if (depth == depth_)
        return;
    depth_ = depth;
    MarkAsChanged();
}

bool Widget::isAnchored() const
{
    return leftAnchor.isSet() || rightAnchor.isSet() || bottomAnchor.isSet() || topAnchor.isSet();
}

float Widget::TargetSide(const WidgetAnchorPoint& anchor, int axis) const
{
    // The target is used without a test, so callers must check isSet first, as UpdateAnchors and
    // SetRect do.
    Transform* target = anchor.target.Get();
    Transform* parent = transform()->parent();
    // Without a parent, world space takes the place of the parent's space.
    const auto toParent = [parent](const Vector3& world) { return parent ? parent->InverseTransformPoint(world) : world; };
    const Widget* targetWidget = target->sceneObject()->GetComponent<Widget>();
    // A target that is no widget has no extent, so its position serves as the side and the
    // anchor's relative part has no effect.
    if (!targetWidget)
        return Axis(toParent(target->position()), axis);
    const std::array<Vector3, 4> corners = targetWidget->worldCorners();
    const float low = Axis(toParent(corners[0]), axis);
    const float high = Axis(toParent(corners[2]), axis);
    // Corners 0 and 2 are the lower left and upper right. With sides at 10 and 110, a relative 0.5
    // gives 60; values outside 0 to 1 reach beyond the target.
    return Mathf::LerpUnclamped(low, high, anchor.relative);
}

float Widget::AnchorSide(const WidgetAnchorPoint& anchor, int axis) const
{
    return TargetSide(anchor, axis) + static_cast<float>(anchor.absolute);
}

void Widget::UpdateAnchors()
{
    if (!isAnchored())
        return;
    const std::array<Vector3, 4> corners = localCorners();
    const Vector3 position = transform()->localPosition();
    // Starts from the sides as they are now, so an axis without anchors passes through axisSides
    // unchanged.
    float left = position.x + corners[0].x;
    float bottom = position.y + corners[0].y;
    float right = position.x + corners[2].x;
    float top = position.y + corners[2].y;

    const auto axisSides = [this](const WidgetAnchorPoint& low, const WidgetAnchorPoint& high, int axis, int size,
                                  float& lowSide, float& highSide) {
        // Two anchors stretch the axis, one only moves it: a lone right anchor at 300 with width
        // 100 puts the left side at 200.
        if (low.isSet() && high.isSet()) {
            lowSide = AnchorSide(low, axis);
            highSide = AnchorSide(high, axis);
        } else if (low.isSet()) {
            lowSide = AnchorSide(low, axis);
            highSide = lowSide + static_cast<float>(size);
        } else if (high.isSet()) {
            highSide = AnchorSide(high, axis);
            lowSide = highSide - static_cast<float>(size);
        }
    };
    axisSides(leftAnchor, rightAnchor, 0, width_, left, right);
    axisSides(bottomAnchor, topAnchor, 1, height_, bottom, top);
    Place(left, bottom, right, top);
}

void Widget::Place(float left, float bottom, float right, float top)
{
    const Vector2 offset = pivotOffset();
    // The size is set first because the position below uses the rounded width_ and height_. Sides
    // at 10 and 110.4 give width 100 and, with a pivot offset of 0.5, x = 60 and not 60.2, so the
    // lower left corner stays exact.
    SetWidth(PixelSize(right - left, *this));
    SetHeight(PixelSize(top - bottom, *this));
    Transform* t = transform();
    const Vector3 next{Mathf::LerpUnclamped(left, left + static_cast<float>(width_), offset.x),
                       Mathf::LerpUnclamped(bottom, bottom + static_cast<float>(height_), offset.y),
                       t->localPosition().z};
    // Anchored widgets come through here every frame; one already in place does not touch its
    // transform.
    if (next != t->localPosition())
        t->SetLocalPosition(next);
}

void Widget::SetRect(float x, float y, float width, float height)
{
    Place(x, y, x + width, y + height);
    // Offsets that keep the anchored sides where they are now, so that the next anchor
    // update leaves the rectangle in place.
    const float right = x + static_cast<float>(width_);
    const float top = y + static_cast<float>(height_);
    const auto keep = [this](WidgetAnchorPoint& anchor, int axis, float side) {
        if (anchor.isSet())
            anchor.absolute = Mathf::RoundToInt(side - TargetSide(anchor, axis));
    };
    // If the target's side is at 60 and x is 52, the offset becomes -8. The right and top sides
    // use the size after rounding, as Place left it.
    keep(leftAnchor, 0, x);
    keep(rightAnchor, 0, right);
    keep(bottomAnchor, 1, y);
    keep(topAnchor, 1, top);
}

std::array<Vector3, 4> Widget::localCorners() const
{
    const Vector2 offset = pivotOffset();
    // With an offset of 0.5 and width 100, the corners run from -50 to 50 around the pivot.
    const float x0 = -offset.x * static_cast<float>(width_);
    const float y0 = -offset.y * static_cast<float>(height_);
    const float x1 = x0 + static_cast<float>(width_);
    const float y1 = y0 + static_cast<float>(height_);
    return {Vector3{x0, y0, 0.0f}, Vector3{x0, y1, 0.0f}, Vector3{x1, y1, 0.0f}, Vector3{x1, y0, 0.0f}};
}

Rect Widget::localRect() const
{
    const Vector2 offset = pivotOffset();
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    return {-offset.x * w, -offset.y * h, w, h};
}

std::array<Vector3, 4> Widget::worldCorners() const
{
    std::array<Vector3, 4> corners = localCorners();
    const Transform* t = transform();
    for (Vector3& corner : corners)
        corner = t->TransformPoint(corner);
    return corners;
}

bool Widget::FillGeometry()
{
    if (!changed_)
        return false;
    // Cleared before the fill, so a MarkAsChanged from OnFill or a callback survives and leads to
    // another fill next time.
    changed_ = false;
    geometry_.Clear();
    OnFill(geometry_);
    // Runs before the mesh is written, so what the handlers alter reaches the mesh too.
    onPostFill.Invoke(*this, geometry_);
    // The mesh is made once and refilled afterwards, so mesh() keeps giving the same object while
    // it lives.
    if (!mesh_) {
        Mesh* mesh = DataAsset::Create<Mesh>();
        mesh->SetName("Widget Mesh");
        mesh_ = Handle<Mesh>(mesh);
    }
    geometry_.FillMesh(mesh_.Get());
    return true;
}

void Widget::Update() { UpdateAnchors(); }

void Widget::OnDestroy()
{
    // The widget created this mesh itself, so it has to destroy it too.
    if (Mesh* mesh = mesh_.Get())
        Object::Destroy(mesh);
}

} // namespace Engine::Widgets
