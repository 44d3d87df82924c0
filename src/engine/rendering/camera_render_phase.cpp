/*
 * Renders the cameras once per frame: constructing the state hooks it into the runtime's render
 * phase, and each run counts up, drops the old records and goes through the enabled cameras.
 */
#include "engine/rendering/camera_render_phase.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_render_pass.h"

#include <vector>

namespace Engine {
namespace {

struct PhaseState {
    PhaseState()
    {
        Runtime::Current().AddPhaseHook(FramePhase::Render, [this] { Run(); });
    }
    void Run()
    {
        // Raised before the first render, so renderers seen in this phase are marked with its
        // number.
        ++serial;
        CameraRenderPass::ClearRecords();
        // Handles first: a render's hooks may destroy a camera still to come.
        std::vector<Handle<Camera>> cameras;
        for (Camera* camera : Camera::allCameras())
            cameras.emplace_back(camera);
        for (const Handle<Camera>& handle : cameras)
            if (Camera* camera = handle.Get(); camera && camera->isActiveAndEnabled() && !camera->IsDestroyRequested())
                RunLogged([camera] { camera->Render(); }, camera);
    }
    std::uint64_t serial = 0;
};

PhaseState& State() { return Runtime::Current().Service<PhaseState>(); }

} // namespace

void CameraRenderPhase::Ensure() { State(); }

std::uint64_t CameraRenderPhase::serial()
{
    Runtime* runtime = Runtime::TryCurrent();
    // Without a runtime the answer is 0, the same as before the first phase.
    return runtime ? runtime->Service<PhaseState>().serial : 0;
}

} // namespace Engine
