#pragma once

#include "engine/ui/shadow.h"

#include <vector>

namespace Engine {

// Four shadows of the whole mesh under the graphic, at (x, y), (x, −y), (−x, y) and
// (−x, −y) for the style's distance (x, y), drawn in that order and the graphic last: the
// mesh grows to five times its vertices. The stream is working storage, as for AddShadow.
void AddOutline(VertexHelper& mesh, const ShadowStyle& style, std::vector<UIVertex>& stream);

// An outline round the graphic, of the shadow's colour and distance.
class Outline : public Shadow {
    RTTR_ENABLE(Shadow)
public:
    void ModifyMesh(VertexHelper& mesh) override;
};

} // namespace Engine
