/*
 * Builds the scene that the reflection tests share: a tagged main camera carrying a ReflectionFx,
 * and flat floors carrying a ReflectiveObject. Both helpers use the one floorMaterial, so a
 * texture the effect puts into its material list shows up on the floors and in the tests' checks.
 * A test makes the camera and its floors, steps the engine, then reads the effect's state and the
 * material's texture.
 */
#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/device/quality_settings.h"
#include "engine/device/system_info.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_render_pass.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/primitive_mesh.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture_2d.h"
#include "rendering/imageeffects/reflection_fx.h"
#include "rendering/imageeffects/reflective_object.h"
#include "support/engine_fixture.h"
#include "support/test_content_root.h"

#include <string>

namespace ReflectionTests {

// A 1280 x 720 screen, the test shaders and quality settings: level 0 has no planar
// reflection, levels 1 to 5 have it at Medium, Low, Ultra, High and Medium.
class ReflectionTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Engine::Screen::SetResolution(1280, 720);
        Engine::QualitySettings::SetQualityLevel(1);
    }
    // The device profile outlives a test and SetUp does not set it, so a test that removes formats
    // or render textures would otherwise pass that on to the next one.
    void TearDown() override { Engine::SystemInfo::SetProfile(Engine::SystemInfo::Desktop()); }

    // The main camera 2 units above the origin looking down at 30 degrees along +z, its
    // ReflectionFx woken after the fields are set.
    Qor::Rendering::ReflectionFx* MakeMainCamera(const Engine::Vector3& position = {0, 2, -4})
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
        // Adding ReflectionFx to an active object would wake it at once, before its material list
        // is filled.
        object->SetActive(false);
        object->SetTag("MainCamera");
        object->transform()->SetPosition(position);
        // Positive pitch looks down, so a camera below zero gets -30 to face the surface from
        // beneath. From the default height 2, the view centre meets y = 0 about 3.46 ahead, at z =
        // -0.54, well inside the floor.
        object->transform()->SetEulerAngles({position.y >= 0 ? 30.0f : -30.0f, 0, 0});
        object->AddComponent<Engine::Camera>();
        auto* reflection = object->AddComponent<Qor::Rendering::ReflectionFx>();
        reflection->reflectiveMaterials.emplace_back(floorMaterial);
        object->SetActive(true);
        return reflection;
    }

    // A flat reflective floor at the height, 10 x 10, with the reflective material.
    Engine::SceneObject* MakeFloor(float height = 0.0f, const std::string& name = "Floor")
    {
        Engine::SceneObject* floor = Engine::SceneObject::Create(name);
        floor->transform()->SetPosition({0, height, 0});
        floor->transform()->SetLocalScale({10, 0.01f, 10});
        floor->AddComponent<Engine::MeshFilter>()->sharedMesh = Engine::Handle<Engine::Mesh>(cube);
        floor->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(floorMaterial);
        // The object is already active, so the surface registers during this call and a test can
        // count it without a Step.
        floor->AddComponent<Qor::Rendering::ReflectiveObject>();
        return floor;
    }

    static Engine::Camera* ReflectionCameraObjectCamera(const std::string& name)
    {
        Engine::SceneObject* object = Engine::Runtime::Current().FindSceneObject(name);
        return object ? object->GetComponent<Engine::Camera>() : nullptr;
    }

    TestSupport::TestContentRoot content{"rendering/reflections"};
    Engine::Mesh* cube = Engine::PrimitiveMesh::Create(Engine::PrimitiveShape::Cube);
    // Serves as a marker: finding this pointer in the material again shows that the effect left or
    // restored the original texture.
    Engine::Texture2D* authored = Engine::Texture2D::Create(2, 2);
    // Members initialise in declaration order, so this must stay below authored, which the lambda
    // reads.
    Engine::Material* floorMaterial = [this] {
        Engine::Material* material = Engine::Material::Create(Engine::Shader::Find("Test/Reflective"));
        material->SetTexture("_ReflectionTex", authored);
        return material;
    }();
};

} // namespace ReflectionTests
