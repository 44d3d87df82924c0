#include "engine/platform/desktop/gl/gl_canvas_text.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/text/font.h"
#include "engine/ui/ui_text.h"

#include <string_view>
#include <vector>

namespace Engine::Desktop {
namespace {

// The characters of UTF-8 text, one entry per UTF-16 unit: a character beyond the basic
// plane takes two, the second of them none (0), as the text's mesh counts them.
std::vector<char32_t> Units(std::string_view text)
{
    std::vector<char32_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        units.push_back(c);
        if (c > 0xFFFF)
            units.push_back(0);
    }
    return units;
}

} // namespace

GlCanvasText::TextMesh::~TextMesh()
{
    if (Mesh* m = mesh.Get(); m && Runtime::TryCurrent())
        Object::Destroy(m);
}

std::optional<GlCanvasText::Textured> GlCanvasText::For(const CanvasDraw& draw)
{
    Component* renderer = draw.renderer.Get();
    const Mesh* source = draw.mesh.Get();
    const auto* text = renderer ? renderer->sceneObject()->GetComponent<UIText>() : nullptr;
    Font* font = text ? text->font() : nullptr;
    if (!source || !font)
        return std::nullopt;
    const std::filesystem::path face = font->FacePath(FontStyle::Normal);
    if (face.empty())
        return std::nullopt;
    const int size = std::max(text->fontSizeUsedForBestFit(), 1);
    std::unique_ptr<GlGlyphAtlas>& atlas = atlases_[{face.string(), size}];
    if (!atlas)
        atlas = std::make_unique<GlGlyphAtlas>(face, size);
    if (!atlas->ok())
        return std::nullopt;

    TextMesh* entry = meshes_.Find(renderer);
    if (!entry)
        entry = &meshes_.Add(renderer, TextMesh{});
    if (!entry->mesh) {
        entry->mesh = Handle<Mesh>(DataAsset::Create<Mesh>());
        entry->mesh->SetName(renderer->sceneObject()->name() + " (glyphs)");
    }
    const std::vector<Vector3>& vertices = source->vertices();
    const std::vector<char32_t> units = Units(text->text());
    std::vector<Vector2> uv(vertices.size(), Vector2(0.0f, 0.0f));
    // As laid out, four vertices a quad. A mesh effect (shadow, outline) gives a stream of
    // triangles instead, (0, 1, 2) and (2, 3, 0) of each quad, copy after copy.
    const bool stream = vertices.size() > units.size() * 4;
    const std::size_t perQuad = stream ? 6 : 4;
    static constexpr int streamCorners[6] = {0, 1, 2, 2, 3, 0};
    for (std::size_t quadIndex = 0; !units.empty() && (quadIndex + 1) * perQuad <= vertices.size(); ++quadIndex) {
        const std::size_t unit = quadIndex % units.size();
        const std::size_t first = quadIndex * perQuad;
        if (units[unit] == 0 || vertices[first] == vertices[first + 2])
            continue; // tags, spaces and breaks sit at the pen with no size
        const std::optional<Rect> glyph = atlas->Glyph(units[unit]);
        if (!glyph)
            continue;
        // Corners top left, top right, bottom right, bottom left.
        const Vector2 corners[4] = {{glyph->xMin(), glyph->yMax()}, {glyph->xMax(), glyph->yMax()},
                                    {glyph->xMax(), glyph->yMin()}, {glyph->xMin(), glyph->yMin()}};
        for (std::size_t k = 0; k < perQuad; ++k)
            uv[first + k] = corners[stream ? streamCorners[k] : static_cast<int>(k)];
    }
    atlas->Apply();
    Mesh* mesh = entry->mesh.Get();
    mesh->SetVertices(vertices);
    mesh->SetColors(source->colors());
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(source->triangles());
    return Textured{mesh, atlas->texture()};
}

} // namespace Engine::Desktop
