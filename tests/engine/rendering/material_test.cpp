/*
 * Checks Material and Shader against a small shader table in the test content. A material accepts
 * a value only if its shader has a property of that name and kind, and otherwise a read gives the
 * default for the kind. The tests go through each kind of property, texture offsets and scales,
 * the main texture shortcuts, and materials loaded from content. The content root must point to
 * the test data before a shader or material is looked up.
 */
#include "engine/core/asset.h"
#include "engine/core/content.h"
#include "engine/math/math_expect.h"
#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture_2d.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// The test shader table: "Test/Lit" with the colour "_Color", the textures "_MainTex" and
// "_Detail" and the float "_Glossiness", and entries the table must drop.
class MaterialTest : public TestSupport::EngineTest {
protected:
    // The root is global state, so TearDown has to put the default back, or later tests in the
    // same process would look for their content here.
    void SetUp() override { Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/rendering/content"); }
    void TearDown() override { Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }

    Material* MakeLit() { return Material::Create(Shader::Find("Test/Lit")); }
};

TEST_F(MaterialTest, ShadersComeFromTheTableWhichKeepsTheFirstOfRepeatedNames)
{
    Shader* lit = Shader::Find("Test/Lit");
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->name(), "Test/Lit");
    // Finding a shader twice gives the same object, so shaders can be compared by pointer, as
    // later tests do.
    EXPECT_EQ(Shader::Find("Test/Lit"), lit);
    EXPECT_EQ(Shader::Find("Test/Missing"), nullptr);
    EXPECT_EQ(lit->PropertyType("_Color"), ShaderPropertyType::Color); // not the later float of that name
    EXPECT_EQ(lit->properties().size(), 4u);
    // The repeated property, the repeated shader (whose empty list would win otherwise), the
    // unnamed one, and the missing name asked for.
    EXPECT_EQ(log_.Count(LogType::Warning), 4);
    // Asking again for the missing name still gives null, but the warning count stays at 4.
    EXPECT_EQ(Shader::Find("Test/Missing"), nullptr);
    EXPECT_EQ(log_.Count(LogType::Warning), 4); // a name is reported once
}

TEST_F(MaterialTest, PropertiesAreSetAndReadByNameAndThoseTheShaderLacksAreIgnored)
{
    Material* material = MakeLit();
    Texture2D* texture = Texture2D::Create(1, 1);
    material->SetColor("_Color", Color::red);
    material->SetFloat("_Glossiness", 0.75f);
    material->SetTexture("_MainTex", texture);
    EXPECT_EQ(material->GetColor("_Color"), Color::red);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.75f);
    EXPECT_EQ(material->GetTexture("_MainTex"), texture);
    EXPECT_EQ(material->GetTexture("_Detail"), nullptr);

    // Unknown names and names of another kind are ignored: nothing changes, reads give defaults.
    material->SetColor("_Tint", Color::green);
    // The name exists but belongs to a colour. Storing a float under it must not disturb the red
    // set above.
    material->SetFloat("_Color", 3.0f);
    material->SetColor("_Glossiness", Color::blue);
    material->SetTexture("_Glossiness", texture);
    // The defaults for a refused read are white for a colour, 0 for a float and null for a
    // texture.
    EXPECT_EQ(material->GetColor("_Tint"), Color::white);
    EXPECT_EQ(material->GetColor("_Color"), Color::red);
    EXPECT_FLOAT_EQ(material->GetFloat("_Color"), 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.75f);
    EXPECT_EQ(material->GetTexture("_Glossiness"), nullptr);

    // HasProperty asks only about the name, whatever its kind and whether or not a value has been
    // set: "_Detail" was never given a texture.
    for (const char* name : {"_Color", "_MainTex", "_Detail", "_Glossiness"})
        EXPECT_TRUE(material->HasProperty(name)) << name;
    EXPECT_FALSE(material->HasProperty("_Tint"));
    EXPECT_FALSE(material->HasProperty(""));

    // A material without a shader has no properties at all. Setting is harmless and reading gives
    // defaults, with no error logged.
    Material* bare = Material::Create(nullptr);
    bare->SetColor("_Color", Color::red);
    EXPECT_FALSE(bare->HasProperty("_Color"));
    EXPECT_EQ(bare->GetColor("_Color"), Color::white);
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(MaterialTest, EachTexturePropertyHasItsOwnOffsetAndScale)
{
    Material* material = MakeLit();
    Texture2D* texture = Texture2D::Create(1, 1);
    material->SetTexture("_MainTex", texture);
    // Offset 0 and scale 1 leave texture coordinates unchanged, so these are the values for a
    // property whose offset and scale were never set.
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0, 0));
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(1, 1));

    material->SetTextureOffset("_MainTex", {0.5f, 0.25f});
    // The scale is set while "_Detail" has no texture yet. It has to be kept until one arrives,
    // which the end of this test checks.
    material->SetTextureScale("_Detail", {3, 4});
    material->SetTextureOffset("_Glossiness", {9, 9}); // a float: ignored
    material->SetTextureScale("_Tint", {9, 9});        // unknown: ignored
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0.5f, 0.25f));
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(1, 1));
    EXPECT_EQ(material->GetTexture("_MainTex"), texture); // the offset kept the texture
    EXPECT_EQ(material->GetTextureOffset("_Detail"), Vector2(0, 0));
    EXPECT_EQ(material->GetTextureScale("_Detail"), Vector2(3, 4));
    EXPECT_EQ(material->GetTextureOffset("_Glossiness"), Vector2(0, 0));
    EXPECT_EQ(material->GetTextureScale("_Tint"), Vector2(1, 1));

    material->SetTexture("_Detail", texture);
    EXPECT_EQ(material->GetTextureScale("_Detail"), Vector2(3, 4)); // the texture kept the scale
}

TEST_F(MaterialTest, AuthoredMaterialsLoadByNameAndWarnOfWhatTheirShaderCannotTake)
{
    auto* material = Resources::Load<Material>("Painted");
    ASSERT_NE(material, nullptr);
    // The pointer comparison shows that loading links the material to the shader in the table and
    // does not make a second one.
    EXPECT_EQ(material->shader(), Shader::Find("Test/Lit"));
    EXPECT_EQ(material->GetColor("_Color"), Color::red);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(2, 2));
    auto* checker = dynamic_cast<Texture2D*>(material->GetTexture("_MainTex"));
    ASSERT_NE(checker, nullptr);
    // The texture named in the material is the very object that loading it by name returns, so the
    // two share one instance.
    EXPECT_EQ(checker, Resources::Load<Texture2D>("Checker"));
    EXPECT_EQ(material->GetColor("_Tint"), Color::white);
    EXPECT_TRUE(log_.Contains("Material 'Painted': the shader 'Test/Lit' has no colour property '_Tint'"));

    // A material whose shader is not found still loads. It behaves like one without properties,
    // but remembers the shader name it asked for.
    auto* lost = Resources::Load<Material>("Lost");
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(log_.Contains("Material 'Lost': the shader 'Test/Missing' is not in the shader table"));
    EXPECT_FALSE(lost->HasProperty("_Color"));
    EXPECT_EQ(lost->shaderName(), "Test/Missing"); // kept, should the table learn it later
}

} // namespace

namespace {

TEST_F(MaterialTest, TheMainTextureIsTheMainTexProperty)
{
    Material* material = MakeLit();
    Texture2D* texture = Texture2D::Create(1, 1);
    // Set through the shortcut and read by name, then cleared by name and read through the
    // shortcut, so both must reach the same value.
    material->SetMainTexture(texture);
    EXPECT_EQ(material->GetTexture("_MainTex"), texture);
    material->SetTexture("_MainTex", nullptr);
    EXPECT_EQ(material->mainTexture(), nullptr);

    // A shader without the property takes no main texture.
    Material* bare = Material::Create(nullptr);
    bare->SetMainTexture(texture);
    EXPECT_EQ(bare->mainTexture(), nullptr);
}

} // namespace

namespace {

// Compares all sixteen elements exactly. That suits these tests because a matrix is only stored
// and read back, never computed with.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (a(row, column) != b(row, column))
                return false;
    return true;
}

TEST_F(MaterialTest, IntVectorAndMatrixPropertiesAreTakenByKindWithTheirDefaults)
{
    Material* material = Material::Create(Shader::Find("Test/Values"));
    const Matrix4x4 moved = Matrix4x4::Translate({1, 2, 3});
    // Before anything is set, an int reads 0, a vector all zeros and a matrix the identity, so an
    // unset matrix transforms nothing.
    EXPECT_EQ(material->GetInt("_Steps"), 0);
    EXPECT_EQ(material->GetVector("_Wind"), Vector4(0, 0, 0, 0));
    EXPECT_TRUE(SameMatrix(material->GetMatrix("_Frame"), Matrix4x4::identity));

    material->SetInt("_Steps", 7);
    material->SetVector("_Wind", {1, -2, 3, 0.5f});
    material->SetMatrix("_Frame", moved);
    // Another kind's name, or one the shader lacks, is ignored.
    material->SetInt("_Wind", 4);
    material->SetVector("_Steps", {9, 9, 9, 9});
    // The zero matrix is used because it differs from the identity default. Had it been stored,
    // the read at the end of this block would show it.
    material->SetMatrix("_Steps", Matrix4x4::zero);
    material->SetInt("_Missing", 3);
    EXPECT_EQ(material->GetInt("_Steps"), 7);
    EXPECT_EQ(material->GetVector("_Wind"), Vector4(1, -2, 3, 0.5f));
    EXPECT_TRUE(SameMatrix(material->GetMatrix("_Frame"), moved));
    EXPECT_EQ(material->GetInt("_Wind"), 0);
    EXPECT_EQ(material->GetInt("_Missing"), 0);
    EXPECT_TRUE(SameMatrix(material->GetMatrix("_Steps"), Matrix4x4::identity));

    // The main texture's offset and scale are the "_MainTex" property's.
    material->SetMainTextureOffset({0.25f, 0.5f});
    material->SetMainTextureScale({2, 3});
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
    EXPECT_EQ(material->mainTextureScale(), Vector2(2, 3));
}

TEST_F(MaterialTest, ShadersCarryTheirAuthoredTags)
{
    EXPECT_EQ(Shader::Find("Test/Values")->GetTag("RenderType"), "Transparent");
    // A tag the shader does not carry reads as an empty string, so callers can compare the result
    // without checking for its presence first.
    EXPECT_EQ(Shader::Find("Test/Values")->GetTag("Queue"), "");
    EXPECT_EQ(Shader::Find("Test/Lit")->GetTag("RenderType"), "");
}

} // namespace
