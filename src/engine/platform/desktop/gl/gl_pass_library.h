#pragma once

#include "engine/platform/desktop/gl/gl_program.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Engine::Desktop {

// The full-screen programs of the blits, under the names of the shaders they stand for, so a
// material's shader picks the same pass on the GPU as on the CPU. Every pass reads its source
// as "_MainTex" with "_MainTex_TexelSize" (1 / width, 1 / height) and the taps of a multi-tap
// blit as "_Taps" (up to maxTaps, in source texels) with "_TapCount"; a material's own
// properties reach the uniforms of the same name.
class GlPassLibrary {
public:
    static constexpr int maxTaps = 16;
    // The plain copies, for blits without a material.
    static constexpr std::string_view copyPass = "Blit";
    static constexpr std::string_view multiTapPass = "Blit/MultiTap";

    GlPassLibrary();
    ~GlPassLibrary();
    GlPassLibrary(const GlPassLibrary&) = delete;
    GlPassLibrary& operator=(const GlPassLibrary&) = delete;

    // The pass of the name, or null (with one warning per name) for a name with no GL pass;
    // the blitter then copies, as the CPU does for a shader without a program.
    GlProgram* Find(std::string_view name);

    // A triangle over the whole viewport; its vertices come from gl_VertexID alone.
    void DrawFullScreen() const;

private:
    std::map<std::string, std::unique_ptr<GlProgram>, std::less<>> passes_;
    std::set<std::string, std::less<>> warned_;
    unsigned int vertexArray_ = 0;
};

} // namespace Engine::Desktop
