#include "engine/platform/desktop/gl/gl_pass_library.h"

#include "engine/core/log.h"

#include <epoxy/gl.h>

namespace Engine::Desktop {
namespace {

// Vertex i of 0, 1, 2 at uv (0, 0), (2, 0), (0, 2): one triangle covering the viewport, so
// each fragment's uv is the centre of its destination texel.
const char* const fullScreenVertexSource = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const copySource = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUv);
}
)";

// The mean of the source at the taps; the cone-tap blur is this mean.
const char* const multiTapSource = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec2 _MainTex_TexelSize;
uniform vec2 _Taps[16]; // GlPassLibrary::maxTaps
uniform int _TapCount;
out vec4 fragColor;
void main() {
    vec4 sum = vec4(0.0);
    for (int i = 0; i < _TapCount; ++i)
        sum += texture(_MainTex, vUv + _Taps[i] * _MainTex_TexelSize);
    fragColor = _TapCount > 0 ? sum / float(_TapCount) : texture(_MainTex, vUv);
}
)";

// The image smeared along the velocity buffer: the velocity (red and green, in uv units) times
// VelocityScale, its length in source pixels at most MaxVelocity, sampled NumberOfSamples
// times along the vector centred on the texel. Still texels and a single sample keep the
// texel; without a velocity buffer (read clear) nothing moves.
const char* const motionBlurSource = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _VelocityBuffer;
uniform vec2 _MainTex_TexelSize;
uniform float VelocityScale;
uniform float MaxVelocity;
uniform int NumberOfSamples;
out vec4 fragColor;
void main() {
    vec2 velocity = texture(_VelocityBuffer, vUv).rg * VelocityScale;
    float speed = length(velocity / _MainTex_TexelSize);
    float limit = max(0.0, MaxVelocity);
    if (speed > limit)
        velocity *= limit / speed;
    int samples = max(NumberOfSamples, 1);
    if (samples == 1 || dot(velocity, velocity) == 0.0) {
        fragColor = texture(_MainTex, vUv);
        return;
    }
    vec4 sum = vec4(0.0);
    for (int i = 0; i < samples; ++i)
        sum += texture(_MainTex, vUv + velocity * (float(i) / float(samples - 1) - 0.5));
    fragColor = sum / float(samples);
}
)";

} // namespace

GlPassLibrary::GlPassLibrary()
{
    const auto add = [this](std::string_view name, const char* fragmentSource) {
        passes_.emplace(std::string(name), std::make_unique<GlProgram>(std::string(name), fullScreenVertexSource, fragmentSource));
    };
    add(copyPass, copySource);
    add(multiTapPass, multiTapSource);
    add("Hidden/BlurEffectConeTap", multiTapSource);
    add("Hidden/MotionBlur/SSVBMotionBlur", motionBlurSource);
    // GL core draws nothing without a vertex array bound, even one without attributes.
    glGenVertexArrays(1, &vertexArray_);
}

GlPassLibrary::~GlPassLibrary() { glDeleteVertexArrays(1, &vertexArray_); }

GlProgram* GlPassLibrary::Find(std::string_view name)
{
    if (auto it = passes_.find(name); it != passes_.end() && it->second->valid())
        return it->second.get();
    if (warned_.emplace(name).second)
        Log::Warning("GL renderer: the shader '" + std::string(name) + "' has no full-screen pass; its blits copy the source");
    return nullptr;
}

void GlPassLibrary::DrawFullScreen() const
{
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Engine::Desktop
