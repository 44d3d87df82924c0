/*
 * Redraws a textured widget on demand: setters that really change a value mark the widget as
 * changed, and the next FillGeometry calls OnFill, which builds the vertices from the current
 * rectangle, UV rectangle and colour.
 */
#include "engine/ui/widgets/texture_widget.h"

#include "engine/ui/raw_image_geometry.h"

namespace Engine::Widgets {

void TextureWidget::SetMainTexture(Texture* texture)
{
    if (texture == texture_.Get())
        return;
    texture_ = Handle<Texture>(texture);
    MarkAsChanged();
}

void TextureWidget::SetMaterial(Material* material)
{
    if (material == material_.Get())
        return;
    material_ = Handle<Material>(material);
    MarkAsChanged();
}

void TextureWidget::SetUvRect(const Rect& uvRect)
{
    if (uvRect == uvRect_)
        return;
    uvRect_ = uvRect;
    MarkAsChanged();
}

void TextureWidget::OnFill(VertexHelper& geometry) { FillRawImage(geometry, localRect(), uvRect_, color()); }

} // namespace Engine::Widgets
