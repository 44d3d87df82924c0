/*
 * Checks the static shader globals: floats, vectors and textures are set and read by name, with
 * each kind kept apart. A value never set reads as zero or null without a warning, and so does a
 * texture destroyed after it was set. An empty name is refused with a warning.
 */
#include "engine/math/math_expect.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture_2d.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

using ShaderGlobalsTest = TestSupport::EngineTest;

TEST_F(ShaderGlobalsTest, GlobalValuesAreKeptByNameAndKindAndReadTheirDefaultWhenNeverSet)
{
    Texture2D* mask = Texture2D::Create(2, 2);
    Shader::SetGlobalFloat("_SoftAlphaCutOff", 0.25f);
    Shader::SetGlobalVector("_SoftAlphaClipRange", {0.5f, 0.25f, 0.01f, 0.02f});
    Shader::SetGlobalTexture("_SoftAlphaMask", mask);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SoftAlphaCutOff"), 0.25f);
    EXPECT_EQ(Shader::GetGlobalVector("_SoftAlphaClipRange"), Vector4(0.5f, 0.25f, 0.01f, 0.02f));
    EXPECT_EQ(Shader::GetGlobalTexture("_SoftAlphaMask"), mask);

    // The last value set wins; kinds do not share names.
    Shader::SetGlobalFloat("_SoftAlphaCutOff", 0.75f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SoftAlphaCutOff"), 0.75f);
    // This name was set as a vector, so as a float it is still unset and reads 0; the texture read
    // below crosses kinds the same way.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SoftAlphaClipRange"), 0.0f);
    EXPECT_EQ(Shader::GetGlobalVector("_Unset"), Vector4::zero);
    EXPECT_EQ(Shader::GetGlobalTexture("_SoftAlphaCutOff"), nullptr);
    EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

TEST_F(ShaderGlobalsTest, ADestroyedGlobalTextureReadsAsNoneAndNamelessValuesAreRefused)
{
    Texture2D* mask = Texture2D::Create(2, 2);
    Shader::SetGlobalTexture("_SoftAlphaMask", mask);
    // The global must not keep the texture alive or return a dangling pointer.
    Object::DestroyImmediate(mask);
    EXPECT_EQ(Shader::GetGlobalTexture("_SoftAlphaMask"), nullptr);

    Shader::SetGlobalFloat("", 1.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(""), 0.0f);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Shader: a global float needs a name; the value is ignored"));
}

} // namespace
