#pragma once

#include "engine/math/vector2.h"
#include "engine/rendering/renderer.h"
#include "foundation/singletons/cached_component.h"

#include <string>

namespace Qor::Animation {

// Scrolls a texture of its renderer's shared material at a constant speed. The offset is kept
// within one repeat of the main texture's scale, keeping its sign; a scale component of 0
// leaves that component of the offset as it is.
class AnimatedTexture : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    Engine::Vector2 speed{0.0f, 0.0f}; // texture units per second
    bool useMainTexture = true;
    std::string texture = "_MainTex"; // the property scrolled without useMainTexture
    Engine::Vector2 offset{0.0f, 0.0f};
    Engine::Handle<Engine::Renderer> cachedRenderer;

    void Awake() override;
    void Update() override;
};

} // namespace Qor::Animation
