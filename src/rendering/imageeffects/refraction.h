#pragma once

#include "engine/rendering/camera_event.h"
#include "engine/rendering/command_buffer.h"
#include "foundation/singletons/cached_component.h"

#include <map>
#include <string>

namespace Engine {
class Camera;
class Material;
class Shader;
} // namespace Engine

namespace Qor::Rendering {

// Lets a refracting material sample what lies behind its object: every camera about to draw
// the object gets a command list "Grab screen" that copies its current target into the
// global texture samplerName first. One list per camera, dropped when the component is
// disabled.
class Refraction : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    Engine::CameraEvent cameraEvent = Engine::CameraEvent::AfterSkybox;
    std::string samplerName = "_GrabTexture";
    Engine::Handle<Engine::Shader> shader; // when set, the copy goes through a material of it
    Engine::BuiltinRenderTextureType target = Engine::BuiltinRenderTextureType::CurrentActive;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The renderer's "about to be rendered" message, with the camera current.
    void OnWillRenderObject();

    // The list of the camera, or null.
    Engine::CommandBuffer* CommandBufferOf(const Engine::Camera* camera) const;
    int cameraCount() const { return static_cast<int>(cameras_.size()); }
    Engine::Material* material() const { return material_.Get(); }

private:
    // Detaches every list from its camera (cameras gone are skipped) and forgets them.
    void Cleanup();

    struct Entry {
        Engine::Handle<Engine::Camera> camera;
        Engine::Handle<Engine::CommandBuffer> buffer;
    };
    std::map<int, Entry> cameras_; // by camera instance id
    Engine::Handle<Engine::Material> material_;
};

} // namespace Qor::Rendering
