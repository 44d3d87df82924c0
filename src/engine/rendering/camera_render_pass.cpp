/*
 * Turns one camera and a pair of matrices into a CameraRenderRecord. RenderView does the work for
 * screen, texture and cube face renders alike: it culls, sends messages, clears, records draws,
 * then runs command lists and image effects. Those steps call user code that may destroy objects
 * or start another render, so objects are held by handle and looked up again after each such call.
 * The stack of rendering cameras and the finished records live in a service of the current
 * runtime.
 */
#include "engine/rendering/camera_render_pass.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_event.h"
#include "engine/rendering/camera_render_phase.h"
#include "engine/rendering/command_buffer.h"
#include "engine/rendering/gl.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/image_effect.h"
#include "engine/rendering/render_settings.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/skybox.h"
#include "engine/rendering/view_frustum.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

const std::string willRenderMessage = "OnWillRenderObject";

struct PassState {
    // A stack, because a hook may call Render on another camera while this one is still rendering.
    // Handles let an entry outlive its camera.
    std::vector<Handle<Camera>> rendering; // the cameras rendering now, innermost last
    // A record is added when its render ends, so a render nested in another one stands before it.
    std::vector<CameraRenderRecord> records;
};

PassState& State() { return Runtime::Current().Service<PassState>(); }

// Where and how one render looks.
struct View {
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    RenderTexture* target = nullptr; // the camera's target; null: the screen
    // -1 outside cube map renders; otherwise 0..5, the index into faces and the face that is
    // cleared.
    int face = -1;
    bool full = true; // command lists and image effects run
};

// Pushes the camera as the current one for the scope.
class CurrentCamera {
public:
    explicit CurrentCamera(Camera& camera) { State().rendering.emplace_back(&camera); }
    ~CurrentCamera() { State().rendering.pop_back(); }
    // A copy would pop the stack a second time, so copying is ruled out.
    CurrentCamera(const CurrentCamera&) = delete;
    CurrentCamera& operator=(const CurrentCamera&) = delete;
};

// Makes the texture the active target for the scope.
class ActiveTarget {
public:
    // The initializer reads the old target before the body replaces it. It is kept as a handle
    // because code in the scope may destroy that texture; null is then made active at the end.
    explicit ActiveTarget(RenderTexture* target) : previous_(RenderTexture::active()) { RenderTexture::SetActive(target); }
    ~ActiveTarget() { RenderTexture::SetActive(previous_.Get()); }
    ActiveTarget(const ActiveTarget&) = delete;
    ActiveTarget& operator=(const ActiveTarget&) = delete;

private:
    Handle<RenderTexture> previous_;
};

bool Sees(const Camera& camera, const Renderer& renderer, const ViewFrustum& frustum)
{
    if (!renderer.isActiveAndEnabled() || renderer.IsDestroyRequested())
        return false;
    const int layer = renderer.sceneObject()->layer();
    // The range is tested before the shift, since shifting an int by a negative count or by 32 and
    // more is undefined. With a mask of 5 (bits 0 and 2), layer 2 gives 4 and passes, layer 1
    // gives 2 and is left out.
    if (layer < 0 || layer >= 32 || (camera.cullingMask & (1 << layer)) == 0)
        return false;
    return frustum.Overlaps(renderer.bounds());
}

// A null shader counts as having an empty tag value, so renderers without a material can still be
// compared.
std::string TagOf(const Shader* shader, const std::string& tag)
{
    return shader ? shader->GetTag(tag) : std::string();
}

// With a replacement shader whose value for the tag is "Opaque", a renderer whose material's
// shader also says "Opaque" is recorded under the replacement's name, and one that says
// "Transparent" is left out.
void RecordDraws(const Camera& camera, const std::vector<Handle<Renderer>>& seen, CameraRenderRecord& record)
{
    const Shader* replacement = camera.replacementShader();
    const std::string wanted = replacement ? TagOf(replacement, camera.replacementTag()) : std::string();
    for (const Handle<Renderer>& handle : seen) {
        const Renderer* renderer = handle.Get();
        // Tested again although Sees did so: the messages sent since then may have disabled or
        // destroyed the renderer.
        if (!renderer || !renderer->isActiveAndEnabled() || renderer->IsDestroyRequested())
            continue;
        const Material* material = renderer->sharedMaterial();
        if (!replacement) {
            // A renderer without a material is still recorded, with an empty shader name.
            record.draws.push_back({handle, material ? material->shaderName() : std::string()});
            continue;
        }
        if (!camera.replacementTag().empty() && TagOf(material ? material->shader() : nullptr, camera.replacementTag()) != wanted)
            continue;
        record.draws.push_back({handle, replacement->name()});
    }
}

void Clear(const Camera& camera, RenderTexture* target, int face)
{
    if (!target || !Graphics::cpuPixels())
        return;
    if (camera.clearFlags != CameraClearFlags::SolidColor && camera.clearFlags != CameraClearFlags::Skybox)
        return; // the colour stays; only depth (which is not kept) would be cleared
    // No sky is drawn: a sky clear fills the background colour, as on the desktop.
    target->Fill(camera.backgroundColor, std::max(face, 0));
}

Material* SkyOf(const Camera& camera)
{
    if (camera.clearFlags != CameraClearFlags::Skybox)
        return nullptr;
    // The camera's own sky wins over the scene-wide one, but a disabled component or one without a
    // material falls through to it.
    if (const auto* sky = camera.sceneObject()->GetComponent<Skybox>(); sky && sky->enabled() && sky->material)
        return sky->material.Get();
    return RenderSettings::skybox();
}

// The lists to run, by event, each event's lists in the order they were added.
std::vector<std::pair<CameraEvent, Handle<CommandBuffer>>> ListsOf(const Camera& camera)
{
    // A snapshot taken before the first list runs: lists that a running one adds or removes count
    // from the next render on. The loop relies on the events being numbered without gaps in render
    // order.
    std::vector<std::pair<CameraEvent, Handle<CommandBuffer>>> lists;
    for (int e = static_cast<int>(CameraEvent::BeforeDepthTexture); e <= static_cast<int>(CameraEvent::AfterEverything); ++e)
        for (CommandBuffer* buffer : camera.GetCommandBuffers(static_cast<CameraEvent>(e)))
            lists.emplace_back(static_cast<CameraEvent>(e), Handle<CommandBuffer>(buffer));
    return lists;
}

// Both ends of the range are included. RenderView asks for events up to 18 and then from 19 on, so
// an entry runs in just one of the two calls.
void RunLists(const std::vector<std::pair<CameraEvent, Handle<CommandBuffer>>>& lists, CameraEvent from,
              CameraEvent to, CommandBuffer::Context& context, CameraRenderRecord& record)
{
    for (const auto& [event, handle] : lists) {
        CommandBuffer* buffer = handle.Get();
        if (!buffer || event < from || event > to)
            continue;
        // Noted before the run, so the name is in the record even if executing the list fails.
        record.commandBuffers.push_back(buffer->name());
        RunLogged([&] { buffer->Execute(context); }, buffer);
    }
}

std::vector<Handle<Component>> ImageEffectsOf(const Camera& camera)
{
    std::vector<Handle<Component>> effects;
    for (Component* component : camera.sceneObject()->components())
        if (dynamic_cast<ImageEffect*>(component) && component->isActiveAndEnabled() && !component->IsDestroyRequested())
            effects.emplace_back(component);
    return effects;
}

// The effects in order, each from the image before it; the last writes the camera's target.
void RunImageEffects(const std::vector<Handle<Component>>& effects, RenderTexture* image, RenderTexture* target)
{
    // Three effects go image to A, A to B, B to target; a single effect goes straight from image
    // to target and needs no temporary. They are released after the loop because each one is the
    // next effect's source.
    std::vector<RenderTexture*> temporaries;
    RenderTexture* source = image;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        RenderTexture* destination = target;
        if (i + 1 < effects.size()) {
            destination = RenderTexture::GetTemporary(image->width(), image->height());
            temporaries.push_back(destination);
        }
        // Looked up again, since an effect that ran earlier may have disabled or destroyed this
        // one.
        if (Component* component = effects[i].Get(); component && component->isActiveAndEnabled()) {
            ActiveTarget active(destination);
            RunLogged([&] { dynamic_cast<ImageEffect*>(component)->OnRenderImage(source, destination); }, component);
        } else {
            // Without the copy the next effect would read a temporary that nothing had written.
            Graphics::Blit(source, destination); // a gone effect passes the image on
        }
        source = destination;
    }
    for (RenderTexture* temporary : temporaries)
        RenderTexture::ReleaseTemporary(temporary);
}

void RenderView(Camera& camera, const View& view)
{
    const Handle<Camera> alive(&camera);
    CurrentCamera current(camera);

    // 1. The renderers it sees hear of it first; they may change what is drawn.
    const ViewFrustum frustum(view.projection * view.worldToCamera);
    // Collected in full before the first message goes out, because a message may enable or disable
    // renderers and so change the list being walked.
    std::vector<Handle<Renderer>> seen;
    const std::uint64_t phase = CameraRenderPhase::serial();
    for (Renderer* renderer : Renderer::allEnabled())
        if (Sees(camera, *renderer, frustum)) {
            CameraRenderPass::MarkSeen(*renderer, phase);
            seen.emplace_back(renderer);
        }
    for (const Handle<Renderer>& renderer : seen)
        if (renderer && renderer->sceneObject()->activeInHierarchy())
            renderer->sceneObject()->SendMessage(willRenderMessage);
    // A message may have destroyed the camera, and everything below reads it. Such a render leaves
    // no record.
    if (!alive)
        return;

    // 2. The render itself, into an image of its own when image effects follow.
    const std::vector<Handle<Component>> effects = view.full ? ImageEffectsOf(camera) : std::vector<Handle<Component>>{};
    RenderTexture* image = view.target;
    if (!effects.empty())
        image = RenderTexture::GetTemporary(camera.pixelWidth(), camera.pixelHeight(), 24);

    // The matrices were computed before the messages, so a hook that moves the camera does not
    // change this render's view. Clear flags, colour and replacement shader are read here, so
    // changes to them do count.
    CameraRenderRecord record;
    record.camera = alive;
    record.cameraName = camera.name();
    record.target = Handle<RenderTexture>(view.target);
    record.cubemapFace = view.face;
    record.width = view.target ? view.target->width() : camera.pixelWidth();
    record.height = view.target ? view.target->height() : camera.pixelHeight();
    record.clearFlags = camera.clearFlags;
    record.clearColor = camera.backgroundColor;
    record.skybox = Handle<Material>(SkyOf(camera));
    record.worldToCamera = view.worldToCamera;
    record.projection = view.projection;
    record.invertCulling = GL::invertCulling();
    if (const Shader* replacement = camera.replacementShader()) {
        record.replacementShader = replacement->name();
        record.replacementTag = camera.replacementTag();
    }
    record.imageEffects = static_cast<int>(effects.size());
    {
        ActiveTarget active(image);
        Clear(camera, image, view.face);
        RecordDraws(camera, seen, record);
        if (view.full) {
            const auto lists = ListsOf(camera);
            CommandBuffer::Context context(camera, view.target);
            RunLists(lists, CameraEvent::BeforeDepthTexture, CameraEvent::BeforeImageEffects, context, record);
            // 3. The image effects, then the lists that come after them.
            if (!effects.empty()) {
                RunImageEffects(effects, image, view.target);
                RenderTexture::ReleaseTemporary(image);
            }
            RunLists(lists, CameraEvent::AfterImageEffects, CameraEvent::AfterEverything, context, record);
        }
    }
    // The state is fetched anew rather than held from the start, and the record is complete by
    // now: it keeps the camera's name even if a list or effect destroyed the camera.
    State().records.push_back(std::move(record));
}

struct Face {
    Vector3 forward;
    Vector3 up;
};
// The cube map's faces in their order, each looking along its axis.
constexpr std::array<Face, 6> faces{{{{1, 0, 0}, {0, -1, 0}},
                                     {{-1, 0, 0}, {0, -1, 0}},
                                     {{0, 1, 0}, {0, 0, 1}},
                                     {{0, -1, 0}, {0, 0, -1}},
                                     {{0, 0, 1}, {0, -1, 0}},
                                     {{0, 0, -1}, {0, -1, 0}}}};

} // namespace

void CameraRenderPass::Render(Camera& camera)
{
    RenderView(camera, {camera.worldToCameraMatrix(), camera.projectionMatrix(), camera.targetTexture.Get(), -1, true});
}

void CameraRenderPass::RenderCubemap(Camera& camera, RenderTexture& cubemap)
{
    const Handle<Camera> alive(&camera);
    const Handle<RenderTexture> target(&cubemap);
    // Read once, so all six faces share one centre even if a hook moves the camera between them.
    const Vector3 position = camera.transform()->position();
    // At 90 degrees and aspect 1 a face is as wide as twice its distance (10 units at distance 5),
    // so the six views meet edge to edge without overlapping.
    const Matrix4x4 projection = Matrix4x4::Perspective(90.0f, 1.0f, camera.nearClipPlane, camera.farClipPlane);
    // The handles are tested before each face, as the hooks of the previous one may have destroyed
    // the camera or the texture.
    for (int f = 0; f < 6 && alive && target; ++f) {
        const Face& face = faces[static_cast<std::size_t>(f)];
        const Matrix4x4 eye = Matrix4x4::TRS(position, Quaternion::LookRotation(face.forward, face.up), Vector3::one);
        // The inverse gives a space with z growing forward, while the projection expects the
        // camera to look along -z: a point 5 units ahead has z 5, and -5 after the flip.
        RenderView(camera, {Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * eye.Inverse(), projection, &cubemap, f, false});
    }
}

// Goes from the innermost render outwards and skips destroyed cameras: if B, rendered from a hook
// of A, is destroyed during its render, the answer is A.
Camera* CameraRenderPass::current()
{
    auto& rendering = State().rendering;
    for (auto it = rendering.rbegin(); it != rendering.rend(); ++it)
        if (Camera* camera = it->Get())
            return camera;
    return nullptr;
}

// The reference is to the live list, which grows with further renders and is emptied at the next
// phase; copy what must last longer.
const std::vector<CameraRenderRecord>& CameraRenderPass::records() { return State().records; }

// A render still running is unaffected, as its record is local until it ends.
void CameraRenderPass::ClearRecords() { State().records.clear(); }

} // namespace Engine
