#pragma once

#include "engine/platform/desktop/gl/gl_glyph_atlas.h"
#include "engine/platform/desktop/gl/gl_resource_cache.h"
#include "engine/rendering/canvas_draw_list.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Engine::Desktop {

// Canvas text on the glyph atlas. The text's mesh holds four vertices per UTF-16 unit of its
// text, its glyph's box (after a shadow or an outline, six a quad, as triangles, copy after
// copy); this gives a copy of it whose glyph quads sample the character's bitmap in the
// atlas of the font's normal face at the text's laid-out size.
class GlCanvasText {
public:
    struct Textured {
        Mesh* mesh = nullptr;
        Texture* texture = nullptr;
    };
    // Nothing for a draw that is not of a canvas text with a usable font.
    std::optional<Textured> For(const CanvasDraw& draw);
    void Prune() { meshes_.Prune(); }

private:
    struct TextMesh {
        TextMesh() = default;
        TextMesh(TextMesh&&) noexcept = default;
        TextMesh& operator=(TextMesh&&) noexcept = default;
        ~TextMesh();
        Handle<Mesh> mesh;
    };

    GlResourceCache<Component, TextMesh> meshes_; // by canvas renderer
    std::map<std::pair<std::string, int>, std::unique_ptr<GlGlyphAtlas>> atlases_;
};

} // namespace Engine::Desktop
