/*
 * Walks the recorded passes in order and hands the runnable ones to the blitter. The set of drawn
 * targets links the passes: one that runs makes its destination readable for later ones, and one
 * that is skipped withdraws it, so a chain stops where its source has no picture.
 */
#include "engine/platform/desktop/gl/gl_pass_replay.h"

#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture_2d.h"

namespace Engine::Desktop {

bool GlPassReplay::HoldsAPicture(Texture* texture) const
{
    if (!IsAlive(texture))
        return false;
    if (auto* target = dynamic_cast<RenderTexture*>(texture))
        return drawn_.contains(target->GetInstanceID()); // its CPU pixels, if any, are no camera's picture
    auto* pixels = dynamic_cast<Texture2D*>(texture);
    return pixels && !pixels->pixels().empty();
}

int GlPassReplay::Run(std::span<const GraphicsCall> calls)
{
    // Pictures count for one run only; the materials are kept across runs.
    drawn_.clear();
    int ran = 0;
    for (const GraphicsCall& call : calls) {
        Texture* source = call.source.Get();
        RenderTexture* destination = call.destination.Get();
        // A null destination alone is ambiguous, as a dead target also reads null. Only a handle
        // that never referred to a target means the screen.
        const bool toScreen = !call.destination.life(); // a destroyed target is no screen
        if ((!toScreen && !destination) || !HoldsAPicture(source)) {
            // What it would have drawn is no picture either.
            if (destination)
                drawn_.erase(destination->GetInstanceID());
            continue;
        }
        Material* material = call.material.Get();
        if (Shader* shader = call.shader.Get(); shader && !material) {
            // Made on first use and kept under the shader's ID, so repeated passes share one
            // material.
            Handle<Material>& made = materials_[shader->GetInstanceID()];
            if (!made)
                made = Handle<Material>(Material::Create(shader));
            material = made.Get();
        }
        if (call.kind == GraphicsCall::Kind::BlitMultiTap)
            blitter_.BlitMultiTap(source, destination, material, call.recordedTaps());
        else
            blitter_.Blit(source, destination, material);
        // With a Texture2D blitted to A and then A to B, this entry for A is what lets the second
        // pass run.
        if (destination)
            drawn_.insert(destination->GetInstanceID());
        ++ran;
    }
    return ran;
}

} // namespace Engine::Desktop
