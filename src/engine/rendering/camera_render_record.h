#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/rendering/camera_clear_flags.h"

#include <string>
#include <vector>

namespace Engine {

class Camera;
class Material;
class RenderTexture;
class Renderer;

// One renderer a render would draw, and the shader it would draw with.
struct RecordedDraw {
    Handle<Renderer> renderer;
    std::string shader;
};

// What one camera render did: where and how it cleared, what it would draw and with which
// state. Renders are recorded, never rasterized.
struct CameraRenderRecord {
    Handle<Camera> camera;
    std::string cameraName;
    Handle<RenderTexture> target; // none: the screen
    int cubemapFace = -1;         // 0..5 (+x, -x, +y, -y, +z, -z) in a cube map render
    int width = 0;
    int height = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color clearColor;
    Handle<Material> skybox; // the sky cleared to, for Skybox clears
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    bool invertCulling = false;
    std::string replacementShader;
    std::string replacementTag;
    std::vector<RecordedDraw> draws;
    std::vector<std::string> commandBuffers; // the names of the lists run, in order
    int imageEffects = 0;
};

} // namespace Engine
