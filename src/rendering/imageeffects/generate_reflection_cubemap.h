#pragma once

#include "engine/math/color.h"
#include "engine/rendering/camera_clear_flags.h"
#include "engine/rendering/rendering_path.h"
#include "foundation/singletons/cached_component.h"

#include <vector>

namespace Engine {
class Camera;
class Material;
class RenderTexture;
class Renderer;
class Texture;
class Transform;
} // namespace Engine

namespace Qor::Rendering {

// Renders the surroundings of a point into a cube map that the listed renderers' materials
// sample as "_Cube": once at start, or in every frame while the quality level allows
// real-time reflections. Otherwise, and once disabled, they sample the static cube map.
class GenerateReflectionCubemap : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static inline const std::string cubeProperty = "_Cube";

    bool useRealtimeReflection = false;
    int textureSize = 128; // 0 or less: the quality level's size
    bool useMipmaps = true;
    int mask = -1;
    Engine::Handle<Engine::Texture> staticCubemap;
    std::vector<Engine::Handle<Engine::Renderer>> renderers;
    Engine::CameraClearFlags clearFlags = Engine::CameraClearFlags::Skybox;
    Engine::Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Handle<Engine::Material> skyBox;
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000.0f;
    bool runOnlyOnce = false;
    Engine::Handle<Engine::Transform> target; // where the cube camera sits; none: here
    Engine::RenderingPath renderingPath = Engine::RenderingPath::UsePlayerSettings;

    Engine::Camera* CubeMapCamera() const;
    Engine::RenderTexture* renderTexture() const;
    int currentTextureSize() const { return currentTextureSize_; }

    // With render-texture support: the cube texture of the wanted size (made anew when the
    // size changed) and the cube camera, made when missing, then the six faces rendered.
    void UpdateReflection();

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void GiveMaterials(Engine::Texture* cubemap);

    Engine::Handle<Engine::Camera> cubemapCamera_;
    Engine::Handle<Engine::RenderTexture> renderTexture_;
    int currentTextureSize_ = 0;
};

} // namespace Qor::Rendering
