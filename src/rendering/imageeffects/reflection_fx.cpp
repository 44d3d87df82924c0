/*
 * Renders a planar mirror image of the scene into a texture that the reflective materials sample.
 * While enabled, a coroutine picks the nearest visible surface at the end of the frame and passes
 * it with the component's camera through ObjectBeingRendered and RenderHelpCameras to
 * RenderReflectionFor. The reflection camera and its texture are set up at the first such render
 * and shared by later ones. OnEnable remembers the materials' textures before they are replaced,
 * and OnDisable puts them back before it destroys the camera and texture. The main instance is
 * held in a service of the current runtime.
 */
#include "rendering/imageeffects/reflection_fx.h"

#include "device/settings/runtime_quality_settings.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/device/system_info.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/gl.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "foundation/utilities/qor_tools.h"
#include "rendering/imageeffects/reflective_object.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Qor::Rendering {

using namespace Engine;

namespace {

struct ReflectionFxState {
    Handle<ReflectionFx> main;
};

ReflectionFxState& State() { return Runtime::Current().Service<ReflectionFxState>(); }

const std::string replacementTag = "RenderType";
} // namespace

ReflectionFx* ReflectionFx::Main() { return State().main.Get(); }
void ReflectionFx::SetMain(ReflectionFx* reflection) { State().main = Handle<ReflectionFx>(reflection); }

void ReflectionFx::SetQualitySetting(Quality value)
{
    quality = value;
    updateQuality = true;
}

float ReflectionFx::TextureScale(Quality value)
{
    switch (value) {
    case Quality::Low: return 0.25f;
    case Quality::Medium: return 0.5f;
    case Quality::High: return 0.75f;
    case Quality::Ultra: return 1.0f;
    }
    // Reached when the value lies outside the enum, which the cast from custom data in
    // CreateTextureFor allows; it then counts as Medium.
    return 0.5f;
}

Camera* ReflectionFx::reflectionCamera() const { return reflectionCamera_.Get(); }
Camera* ReflectionFx::cachedCamera() const { return cachedCamera_.Get(); }
Transform* ReflectionFx::reflectiveSurfaceHeight() const { return reflectiveSurfaceHeight_.Get(); }

// ----- surfaces ------------------------------------------------------------

void ReflectionFx::AddReflectiveObject(Transform* surface)
{
    if (!surface)
        return;
    std::erase_if(reflectiveObjects_, [](const Handle<Transform>& t) { return !t; });
    if (std::find(reflectiveObjects_.begin(), reflectiveObjects_.end(), surface) == reflectiveObjects_.end())
        reflectiveObjects_.emplace_back(surface);
}

void ReflectionFx::RemoveReflectiveObject(Transform* surface)
{
    std::erase_if(reflectiveObjects_, [surface](const Handle<Transform>& t) { return !t || t.Get() == surface; });
}

std::vector<Transform*> ReflectionFx::reflectiveObjects() const
{
    // Callers get a copy of the live entries, so adding or removing surfaces while they walk it
    // doesn't disturb them.
    std::vector<Transform*> out;
    for (const Handle<Transform>& t : reflectiveObjects_)
        if (t)
            out.push_back(t.Get());
    return out;
}

// ----- lifecycle -------------------------------------------------------------

void ReflectionFx::Awake()
{
    CachedComponent::Awake();
    cachedCamera_ = Handle<Camera>(sceneObject()->GetComponent<Camera>());
}

void ReflectionFx::OnEnable()
{
    CachedComponent::OnEnable();
    if (!Platform::RuntimeQualitySettings::GetCustomData<bool>("planarReflection", true) ||
        !SystemInfo::supportsRenderTextures()) {
        SetEnabled(false);
        return;
    }
    // This has to happen before the first render puts the reflection texture into the materials;
    // otherwise OnDisable would restore that one instead of the originals.
    initialReflectionTextures_.clear();
    for (const Handle<Material>& material : reflectiveMaterials)
        if (material)
            initialReflectionTextures_.emplace_back(material, Handle<Texture>(material->GetTexture(reflectionSampler)));
    if (cachedCamera_ && cachedCamera_.Get() == Camera::main())
        SetMain(this);
    // The list is rebuilt from the ReflectiveObject components found now, so surfaces added by
    // hand before enabling are dropped.
    reflectiveObjects_.clear();
    for (ReflectiveObject* surface : Runtime::Current().FindObjectsOfType<ReflectiveObject>())
        AddReflectiveObject(surface->transform());
    afterFrame_ = StartCoroutine(AfterEveryFrame());
}

void ReflectionFx::OnDisable()
{
    StopCoroutine(afterFrame_);
    RestoreTextures();
    if (Camera* camera = reflectionCamera_.Get())
        General::QORTools::DestroyImmediate(camera->sceneObject());
    reflectionCamera_ = nullptr;
    // The texture goes with its camera: the materials have theirs back.
    if (RenderTexture* texture = madeTexture_.Get())
        Object::Destroy(texture);
    madeTexture_ = nullptr;
    helperCameras_.clear();
    if (Main() == this) {
        Camera* main = Camera::main();
        SetMain(main ? main->sceneObject()->GetComponent<ReflectionFx>() : nullptr);
    }
}

void ReflectionFx::RestoreTextures()
{
    // Only what was remembered: a component that switched itself off at once took over nothing.
    for (const auto& [material, texture] : initialReflectionTextures_)
        if (Material* m = material.Get())
            m->SetTexture(reflectionSampler, texture.Get());
    initialReflectionTextures_.clear();
}

Routine ReflectionFx::AfterEveryFrame()
{
    for (;;) {
        // The loop has no exit of its own; OnDisable ends it through the stored coroutine.
        co_yield WaitForEndOfFrame{};
        AfterFrame();
    }
}

void ReflectionFx::AfterFrame()
{
    if (!isActiveAndEnabled())
        return;
    const Vector3 here = transform()->position();
    Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Transform* surface : reflectiveObjects()) {
        const Renderer* renderer = surface->sceneObject()->GetComponent<Renderer>();
        if (!renderer || !renderer->isVisible())
            continue;
        // Squared distances give the same order without a square root. On a tie the surface listed
        // first stays.
        const float distance = (surface->position() - here).SqrMagnitude();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = surface;
        }
    }
    if (nearest)
        ObjectBeingRendered(nearest, cachedCamera_.Get());
    // Opens the next round: a camera renders at most once between two clears.
    helperCameras_.clear();
}

void ReflectionFx::ObjectBeingRendered(Transform* surface, Camera* camera)
{
    if (!surface)
        return;
    reflectiveSurfaceHeight_ = Handle<Transform>(surface);
    RenderHelpCameras(camera);
}

void ReflectionFx::RenderHelpCameras(Camera* camera)
{
    if (!camera)
        return;
    // A camera already served since the last clear is skipped, so a second surface reported for it
    // changes reflectiveSurfaceHeight_ but causes no second render.
    if (helperCameras_.contains(camera->GetInstanceID()))
        return;
    // Set up for the first camera that asks, whose name and pixel size are used; other cameras
    // then render through the same one.
    if (!reflectionCamera_) {
        reflectionCamera_ = Handle<Camera>(CreateReflectionCameraFor(camera));
        Texture* texture = reflectionCamera_ ? reflectionCamera_->targetTexture.Get() : nullptr;
        for (const Handle<Material>& material : reflectiveMaterials)
            if (material)
                material->SetTexture(reflectionSampler, texture);
    }
    if (Camera* reflection = reflectionCamera_.Get())
        RenderReflectionFor(camera, reflection);
    helperCameras_[camera->GetInstanceID()] = true;
}

// ----- the reflection camera and its texture ----------------------------------------

Camera* ReflectionFx::CreateReflectionCameraFor(Camera* camera)
{
    const std::string reflectionName = sceneObject()->name() + "Reflection" + camera->name();
    Log::Info("ReflectionFx: created internal reflection camera " + reflectionName);
    SceneObject* object = Runtime::Current().FindSceneObject(reflectionName);
    if (object && object->IsDestroyRequested())
        object = nullptr; // the one of an earlier enable, on its way out
    Camera* reflection = nullptr;
    if (object) {
        // An object of that name may carry no camera: it gets one.
        reflection = object->GetComponent<Camera>();
        if (!reflection)
            reflection = object->AddComponent<Camera>();
    } else {
        object = SceneObject::Create(reflectionName);
        object->SetHideFlags(HideAndDontSave);
        reflection = object->AddComponent<Camera>();
    }
    reflection->clearFlags = CameraClearFlags::SolidColor;
    SetStandardCameraParameter(reflection, reflectionMask);
    // A texture that a found camera already has is kept unless a new quality was asked for. Only a
    // texture made here goes into madeTexture_, the one OnDisable destroys.
    if (!reflection->targetTexture || updateQuality) {
        RenderTexture* texture = CreateTextureFor(camera);
        reflection->targetTexture = Handle<RenderTexture>(texture);
        madeTexture_ = Handle<RenderTexture>(texture);
        updateQuality = false;
    }
    return reflection;
}

RenderTexture* ReflectionFx::CreateTextureFor(Camera* camera)
{
    const RenderTextureFormat format = SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::RGB565)
                                           ? RenderTextureFormat::RGB565
                                           : RenderTextureFormat::Default;
    quality = static_cast<Quality>(
        Platform::RuntimeQualitySettings::GetCustomData<int>("planarReflectionQuality", static_cast<int>(quality)));
    const float scale = TextureScale(quality);
    // At Medium, a camera of 1921 × 1080 pixels gets 960 × 540: 960.5 is rounded down.
    const int width = static_cast<int>(std::floor(static_cast<float>(camera->pixelWidth()) * scale));
    const int height = static_cast<int>(std::floor(static_cast<float>(camera->pixelHeight()) * scale));
    RenderTexture* texture = RenderTexture::Create(width, height, 24, format);
    texture->dontSave = true;
    texture->SetName(sceneObject()->name() + "Reflection" + camera->name());
    return texture;
}

void ReflectionFx::SetStandardCameraParameter(Camera* camera, int mask)
{
    camera->backgroundColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
    // Switched off, the camera draws only when RenderReflectionFor calls Render.
    camera->SetEnabled(false);
    camera->cullingMask = mask;
}

void ReflectionFx::SaneCameraSettings(Camera* camera)
{
    camera->depthTextureMode = DepthTextureMode::None;
    camera->backgroundColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->renderingPath = RenderingPath::Forward;
}

// ----- the mirrored render -------------------------------------------------------------

void ReflectionFx::RenderReflectionFor(Camera* camera, Camera* reflectCamera)
{
    Transform* surface = reflectiveSurfaceHeight_.Get();
    if (!camera || !reflectCamera || !surface)
        return;
    // This call comes first because it sets a black, solid-colour clear, which the next two lines
    // replace with clearColor and the viewing camera's flags.
    SaneCameraSettings(reflectCamera);
    reflectCamera->backgroundColor = clearColor;
    reflectCamera->clearFlags = camera->clearFlags;

    // A mirrored view reverses the winding of triangles, so without the inversion the front faces
    // would be culled. The earlier state is remembered and put back after the render, for whatever
    // is drawn next.
    const bool culling = GL::invertCulling();
    GL::SetInvertCulling(true);

    Transform* eye = camera->transform();
    Transform* mirror = reflectCamera->transform();
    const Vector3 euler = eye->eulerAngles();
    mirror->SetEulerAngles({-euler.x, euler.y, euler.z});
    mirror->SetPosition(eye->position());

    Vector3 point = surface->position();
    Vector3 normal = surface->up();
    // The normal must face the eye: an eye beneath the surface has a negative local y, and the
    // normal is flipped for it.
    if (surface->InverseTransformPoint(eye->position()).y < 0.0f)
        normal = -normal;
    RaycastHit hit;
    // Looks up to 100 units along the eye's own down direction for a collider on the surface's
    // layer. A hit supplies both point and normal, so the plane follows the ground under the eye
    // rather than the surface's pivot; the collider may belong to another object of that layer.
    if (Physics::Raycast(Ray(eye->position(), -eye->up()), hit, 100.0f, 1 << surface->sceneObject()->layer())) {
        point = hit.point;
        normal = hit.normal;
    }
    const Vector3 reflected = Vector3::Reflect(eye->forward(), normal);

    // Shifts the plane along the normal by the offset that CameraSpacePlane adds too, so mirror
    // and clip plane coincide. With normal (0, 1, 0), a point at height 2 and an offset of 0.5, d
    // is -2.5, the plane y = 2.5.
    const float d = -Vector3::Dot(normal, point) - clipPlaneOffset;
    const Matrix4x4 reflection = CalculateReflectionMatrix({normal.x, normal.y, normal.z, d});
    oldPosition = eye->position();
    const Vector3 mirroredPosition = reflection.MultiplyPoint(oldPosition);
    // Read from the right: the world is mirrored first and then seen through the viewing camera.
    reflectCamera->SetWorldToCameraMatrix(camera->worldToCameraMatrix() * reflection);

    // Needs the mirrored matrix set above, since the plane is expressed in the reflection camera's
    // space. Used as the near plane, it keeps geometry behind the mirror out of the reflection.
    const Vector4 clipPlane = CameraSpacePlane(reflectCamera, point, normal, 1.0f);
    reflectCamera->SetProjectionMatrix(CalculateObliqueMatrix(camera->projectionMatrix(), clipPlane));

    mirror->SetPosition(mirroredPosition);
    mirror->SetRotation(Quaternion::LookRotation(reflected, eye->up()));

    if (Shader* shader = replacementShader.Get()) {
        reflectCamera->SetReplacementShader(shader, replacementTag);
        reflectCamera->Render();
        reflectCamera->ResetReplacementShader();
    } else {
        reflectCamera->Render();
    }
    GL::SetInvertCulling(culling);
}

// Mirrors points across the plane, whose normal must have length 1. For the plane (0, 1, 0, -2)
// the second row is (0, -1, 0, 4), so height 5 goes to -5 + 4 = -1, as far below 2 as it was
// above.
Matrix4x4 ReflectionFx::CalculateReflectionMatrix(const Vector4& plane)
{
    Matrix4x4 m = Matrix4x4::identity;
    const float p[4] = {plane.x, plane.y, plane.z, plane.w};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            m(row, column) = (row == column ? 1.0f : 0.0f) - 2.0f * p[row] * p[column];
    return m;
}

Vector4 ReflectionFx::CameraSpacePlane(const Camera* camera, const Vector3& pos, const Vector3& normal,
                                       float sideSign) const
{
    const Vector3 offsetPosition = pos + normal * clipPlaneOffset;
    const Matrix4x4 m = camera->worldToCameraMatrix();
    const Vector3 cameraPosition = m.MultiplyPoint(offsetPosition);
    const Vector3 cameraNormal = m.MultiplyVector(normal).Normalized() * sideSign;
    // The last component makes the plane equation 0 at the offset point and positive on the side
    // the normal faces; a sideSign of -1 swaps the sides.
    return {cameraNormal.x, cameraNormal.y, cameraNormal.z, -Vector3::Dot(cameraPosition, cameraNormal)};
}

Matrix4x4 ReflectionFx::CalculateObliqueMatrix(const Matrix4x4& projection, const Vector4& clipPlane)
{
    // q is the camera-space point that the projection sends to the far corner on the side the
    // plane's normal leans to.
    const Vector4 q = projection.Inverse() * Vector4(Sign(clipPlane.x), Sign(clipPlane.y), 1.0f, 1.0f);
    // The scale makes the dot product of c and q equal 2. Row 2 plus row 3 is then c, which puts
    // the near plane (depth -1) on the clip plane; at q the new depth is 2 - 1 = 1, so the far
    // plane still passes through that corner.
    const Vector4 c = clipPlane * (2.0f / Vector4::Dot(clipPlane, q));
    Matrix4x4 oblique = projection;
    oblique.SetRow(2, c - projection.GetRow(3));
    return oblique;
}

float ReflectionFx::Sign(float value)
{
    if (value > 0.0f)
        return 1.0f;
    if (value < 0.0f)
        return -1.0f;
    // Zero stays 0, so a plane without tilt in x or y aims at the middle of the far side there,
    // not at a corner.
    return 0.0f;
}

} // namespace Qor::Rendering
