#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// A renderer with two shared materials, each red, of the test shader "Test/Lit".
class RendererMaterialsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/rendering/content");
        first_ = MakeRed("First");
        second_ = MakeRed("Second");
        renderer_ = SceneObject::Create("Cat")->AddComponent<MeshRenderer>();
        renderer_->sharedMaterials = {first_, second_};
    }
    void TearDown() override { Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }

    Material* MakeRed(const std::string& name)
    {
        Material* material = Material::Create(Shader::Find("Test/Lit"));
        material->SetName(name);
        material->SetColor("_Color", Color::red);
        return material;
    }

    Material* first_ = nullptr;
    Material* second_ = nullptr;
    Renderer* renderer_ = nullptr;
};

TEST_F(RendererMaterialsTest, TheOwnInstanceIsMadeOnceOnFirstUseAndLeavesTheSharedMaterialAlone)
{
    EXPECT_EQ(renderer_->sharedMaterial(), first_);
    Material* own = renderer_->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, first_);
    EXPECT_EQ(own->name(), "First (Instance)");
    EXPECT_EQ(own->GetColor("_Color"), Color::red); // a copy of the shared values
    EXPECT_EQ(renderer_->material(), own);
    EXPECT_EQ(renderer_->sharedMaterial(), own); // the renderer draws with it now
    EXPECT_EQ(renderer_->sharedMaterials[1], second_);

    own->SetColor("_Color", Color::blue);
    EXPECT_EQ(first_->GetColor("_Color"), Color::red);

    // Another renderer of the same shared material gets an instance of its own.
    Renderer* other = SceneObject::Create("Other")->AddComponent<MeshRenderer>();
    other->SetSharedMaterial(first_);
    EXPECT_NE(other->material(), own);
    EXPECT_EQ(other->material()->GetColor("_Color"), Color::red);

    // A shared material put in its place is copied anew at the next use.
    renderer_->SetSharedMaterial(second_);
    EXPECT_NE(renderer_->material(), second_);
    EXPECT_EQ(second_->name(), "Second");

    Renderer* empty = SceneObject::Create("Empty")->AddComponent<MeshRenderer>();
    EXPECT_EQ(empty->material(), nullptr);
    EXPECT_TRUE(empty->materials().empty());
}

TEST_F(RendererMaterialsTest, TheCopiedArrayChangesTheRendererOnlyOnceAssignedBack)
{
    std::vector<Material*> copy = renderer_->materials();
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy, renderer_->materials()); // the instances are made once
    copy[1]->SetColor("_Color", Color::green);
    EXPECT_EQ(renderer_->materials()[1]->GetColor("_Color"), Color::green);
    EXPECT_EQ(renderer_->materials()[0]->GetColor("_Color"), Color::red);
    EXPECT_EQ(second_->GetColor("_Color"), Color::red);

    Material* replacement = MakeRed("Replacement");
    copy[1] = replacement;
    EXPECT_THAT(renderer_->sharedMaterials, ElementsAre(copy[0], renderer_->materials()[1]));
    EXPECT_NE(renderer_->sharedMaterials[1], replacement); // not assigned back: unchanged

    renderer_->SetMaterials(copy);
    EXPECT_EQ(renderer_->sharedMaterials[0], copy[0]);
    EXPECT_EQ(renderer_->sharedMaterials[1], replacement);
    EXPECT_EQ(renderer_->materials()[0], copy[0]); // still its own: not copied again
}

} // namespace
