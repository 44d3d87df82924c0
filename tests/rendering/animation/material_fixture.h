#pragma once

#include "engine/core/scene_object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "support/engine_fixture.h"
#include "support/test_content_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace AnimationTests {

inline ::testing::AssertionResult Near(const Engine::Vector2& actual, const Engine::Vector2& expected)
{
    if (std::fabs(actual.x - expected.x) <= 1e-5f && std::fabs(actual.y - expected.y) <= 1e-5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not near " << expected.ToString();
}

// Objects drawn with a material of the test shader "Test/Lit" (textures "_MainTex" and
// "_Detail"), stepped by hand.
class MaterialTest : public TestSupport::EngineTest {
protected:
    TestSupport::TestContentRoot content_{"rendering/content"};
    Engine::Material* material_ = Engine::Material::Create(Engine::Shader::Find("Test/Lit"));

    // A drawn object, inactive so that its components wake when it is activated.
    Engine::SceneObject* Drawn(const std::string& name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material_);
        return object;
    }
    Engine::Vector2 MainOffset() const { return material_->GetTextureOffset(Engine::Material::mainTextureProperty); }
    Engine::Vector2 MainScale() const { return material_->GetTextureScale(Engine::Material::mainTextureProperty); }
};

} // namespace AnimationTests
