#pragma once

#include "engine/platform/desktop/gl/gl_program.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine::Desktop {

// How a registered shader name is drawn on the desktop.
enum class GlShading {
    Unlit, // texture × vertex colour × material colour
    Lit,   // the same, lit by the ambient light and the scene's directional lights
};

// The GL programs behind the shader table's names. Every name the game draws with is
// registered to the unlit or the lit program; a name that is not gets the unlit one and one
// warning, the first time it is drawn.
class GlShaderLibrary {
public:
    GlShaderLibrary();

    void Register(const std::string& shaderName, GlShading shading);
    GlShading ShadingOf(const std::string& shaderName);
    GlProgram& Program(GlShading shading) { return shading == GlShading::Lit ? *lit_ : *unlit_; }
    GlProgram& ProgramFor(const std::string& shaderName) { return Program(ShadingOf(shaderName)); }

private:
    std::unique_ptr<GlProgram> unlit_;
    std::unique_ptr<GlProgram> lit_;
    std::map<std::string, GlShading, std::less<>> shadings_;
    std::set<std::string, std::less<>> warned_;
};

} // namespace Engine::Desktop
