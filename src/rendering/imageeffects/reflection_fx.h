#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "foundation/singletons/cached_component.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Camera;
class RenderTexture;
class Material;
class Shader;
class Texture;
class Transform;
} // namespace Engine

namespace Qor::Rendering {

// Planar reflections for the camera on its object: the mirrored view about the nearest
// reflective surface, rendered into a texture that the reflective materials sample. The
// quality levels switch it on or off and set its quality.
//
// After every frame it picks, among the registered surfaces whose renderer a camera saw, the
// one nearest to its object, and renders the reflection for its camera through a hidden
// reflection camera, made once (named after this object and the camera) and destroyed when
// the component is disabled. One reflection is rendered per camera and frame.
class ReflectionFx : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The reflection texture's size as a share of the camera's pixel size.
    enum class Quality { Low = 0, Medium = 1, High = 2, Ultra = 3 };

    int reflectionMask = -1; // the layers the reflection camera sees
    std::vector<Engine::Handle<Engine::Material>> reflectiveMaterials;
    // When set, the reflection renders with it, matched on the tag "RenderType".
    Engine::Handle<Engine::Shader> replacementShader;
    Quality quality = Quality::Medium;
    Engine::Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::string reflectionSampler = "_ReflectionTex";
    float clipPlaneOffset = 0.07f;
    // The reflection texture must be made anew (its size follows the quality).
    bool updateQuality = false;
    Engine::Vector3 oldPosition;

    // The ReflectionFx of the main camera; none once that component is destroyed.
    static ReflectionFx* Main();
    static void SetMain(ReflectionFx* reflection);

    Quality QualitySetting() const { return quality; }
    // Stores the quality; the texture is made anew the next time one is needed.
    void SetQualitySetting(Quality value);

    // 0.25, 0.5, 0.75 and 1 of the camera's pixel size; 0.5 for a value outside the list.
    static float TextureScale(Quality value);

    void AddReflectiveObject(Engine::Transform* surface);
    void RemoveReflectiveObject(Engine::Transform* surface);
    // The registered surfaces still alive, in the order they were added.
    std::vector<Engine::Transform*> reflectiveObjects() const;

    void ObjectBeingRendered(Engine::Transform* surface, Engine::Camera* camera);
    void RenderHelpCameras(Engine::Camera* camera);
    void RenderReflectionFor(Engine::Camera* camera, Engine::Camera* reflectCamera);
    Engine::Camera* CreateReflectionCameraFor(Engine::Camera* camera);
    Engine::RenderTexture* CreateTextureFor(Engine::Camera* camera);
    void SetStandardCameraParameter(Engine::Camera* camera, int mask);
    static void SaneCameraSettings(Engine::Camera* camera);

    // The reflection about the plane (a, b, c, d), a·x + b·y + c·z + d = 0 with a unit normal.
    static Engine::Matrix4x4 CalculateReflectionMatrix(const Engine::Vector4& plane);
    // The plane through pos + normal × clipPlaneOffset in the camera's space, facing along
    // the normal times sideSign.
    Engine::Vector4 CameraSpacePlane(const Engine::Camera* camera, const Engine::Vector3& pos,
                                     const Engine::Vector3& normal, float sideSign) const;
    // The projection with its near plane moved onto the clip plane (in camera space).
    static Engine::Matrix4x4 CalculateObliqueMatrix(const Engine::Matrix4x4& projection, const Engine::Vector4& clipPlane);
    // 1 for positive, -1 for negative, 0 for zero.
    static float Sign(float value);

    Engine::Camera* reflectionCamera() const;
    Engine::Camera* cachedCamera() const;
    Engine::Transform* reflectiveSurfaceHeight() const;

    // The nearest visible surface gets its reflection; then the served cameras are forgotten.
    void AfterFrame();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine AfterEveryFrame();
    void RestoreTextures();

    Engine::Handle<Engine::Camera> cachedCamera_;
    Engine::Handle<Engine::Camera> reflectionCamera_;
    Engine::Handle<Engine::RenderTexture> madeTexture_; // the texture this component made, if any
    std::map<int, bool> helperCameras_; // by camera instance id: served in this frame
    // Each material with the texture it had before this component took over.
    std::vector<std::pair<Engine::Handle<Engine::Material>, Engine::Handle<Engine::Texture>>> initialReflectionTextures_;
    Engine::Handle<Engine::Transform> reflectiveSurfaceHeight_;
    std::vector<Engine::Handle<Engine::Transform>> reflectiveObjects_;
    Engine::RoutineHandle afterFrame_;
};

} // namespace Qor::Rendering
