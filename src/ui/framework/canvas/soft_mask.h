#pragma once

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector4.h"
#include "foundation/singletons/cached_component.h"

#include <rttr/registration_friend>

#include <string>
#include <vector>

namespace Engine {
class Graphic;
class Material;
class RectTransform;
class Texture;
} // namespace Engine

namespace Qor::UI::Canvas {

// Fades the graphics below it through a mask texture laid over a clip area: when it
// starts, they all draw with one material of the shader "UI/SoftMask", and the mask, its
// cut-off and the area go to the shader's global values. The values are global, so the
// last soft mask to start sets them for every graphic that uses the shader.
class SoftMask : public CachedComponent {
    RTTR_ENABLE(CachedComponent)
    RTTR_REGISTRATION_FRIEND
public:
    static inline const std::string shaderName = "UI/SoftMask";
    static inline const std::string cutOffProperty = "_SoftAlphaCutOff";
    static inline const std::string clipRangeProperty = "_SoftAlphaClipRange";
    static inline const std::string maskProperty = "_SoftAlphaMask";

    // Its own rect transform when empty.
    Engine::Handle<Engine::RectTransform> clipArea;
    Engine::Handle<Engine::Texture> alphaMask;
    float cutOff = 0.0f;

    const std::vector<Engine::Handle<Engine::Graphic>>& graphics() const { return graphics_; }
    // (−xMin / width, −yMin / height, 1 / width, 1 / height) of the clip rectangle; an
    // empty width or height gives 0 in its place.
    const Engine::Vector4& clipVector() const { return clipVector_; }
    const Engine::Rect& clipRect() const { return clipRect_; }
    Engine::Material* softMaskMaterial() const;

    void Start() override;

private:
    std::vector<Engine::Handle<Engine::Graphic>> graphics_;
    Engine::Vector4 clipVector_{};
    Engine::Rect clipRect_{};
    Engine::Handle<Engine::Material> softMaskMaterial_;
};

} // namespace Qor::UI::Canvas
