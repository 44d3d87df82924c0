/*
 * Builds one unlit and one lit GL program and maps the engine's shader names onto them. Both share
 * a vertex shader, so they take the same matrices and texture transform; only the lit fragment
 * shader adds ambient and directional light. A name is resolved to a shading first, and the
 * shading then picks the program. Construction compiles shaders, so it needs a current GL context.
 */
#include "engine/platform/desktop/gl/gl_shader_library.h"

#include "engine/core/log.h"

namespace Engine::Desktop {
namespace {

// Vertex attributes: 0 position, 1 normal, 2 uv, 3 colour (GlMeshCache's layout).
const char* const vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uMainTexST; // scale in xy, offset in zw
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
}
)";

// The factors multiply, so a white texture and white vertices leave the material's colour as it
// is. The normal is not read here, so the linker may drop uNormalMatrix, which GlProgram's setters
// then skip.
const char* const unlitFragmentSource = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uMainTex, vUv) * vColor * uColor;
}
)";

// Interpolation between vertices changes a normal's length, hence the normalize. Lights behind the
// surface count as 0, and alpha is left unlit. With ambient 0.2, a white light at 60 degrees adds
// 0.5 and the base colour is scaled by 0.7. uLightCount must not exceed the arrays' 4 elements.
const char* const litFragmentSource = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDirection[4]; // GlDrawer::maxLights // towards each light, normalized
uniform vec3 uLightColor[4];
out vec4 fragColor;
void main() {
    vec4 base = texture(uMainTex, vUv) * vColor * uColor;
    vec3 normal = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i)
        light += uLightColor[i] * max(dot(normal, uLightDirection[i]), 0.0);
    fragColor = vec4(base.rgb * light, base.a);
}
)";

} // namespace

GlShaderLibrary::GlShaderLibrary()
    : unlit_(std::make_unique<GlProgram>("Unlit", vertexSource, unlitFragmentSource)),
      lit_(std::make_unique<GlProgram>("Lit", vertexSource, litFragmentSource))
{
    // The shader table's drawable shaders; the effects' hidden shaders never reach a renderer.
    for (const char* name : {"Mewsly/Unlit/Color", "Mewsly/Unlit/Texture", "Mewsly/Unlit/Fur", "Mewsly/Unlit/Fur Fins",
                             "Mewsly/Skybox", "UI/SoftMask"})
        Register(name, GlShading::Unlit);
    Register("Mewsly/Lit", GlShading::Lit);
    // The floor's reflection is a camera render, recorded and not rasterized: the floor draws lit.
    Register("Mewsly/Reflective", GlShading::Lit);
}

// Registering a name again replaces its earlier shading.
void GlShaderLibrary::Register(const std::string& shaderName, GlShading shading) { shadings_[shaderName] = shading; }

GlShading GlShaderLibrary::ShadingOf(const std::string& shaderName)
{
    if (auto it = shadings_.find(shaderName); it != shadings_.end())
        return it->second;
    // The insert succeeds only the first time a name is seen, which limits the warning to one per
    // name.
    if (warned_.insert(shaderName).second)
        Log::Warning("GL renderer: the shader '" + shaderName + "' has no desktop program; it is drawn unlit");
    return GlShading::Unlit;
}

} // namespace Engine::Desktop
