/*
 * Checks how SceneObjectTemplates turns a name into a shared template object, and how copies of it
 * come alive. Load is called repeatedly with the same name to show that both a success and a
 * failure are remembered. The last test reaches the same template through a JSON reference.
 */
#include "engine/core/scene_object_templates.h"

#include "engine/core/asset.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/particle_system.h"
#include "support/engine_fixture.h"
#include "support/test_content_root.h"

#include <nlohmann/json.hpp>

namespace {

class SceneObjectTemplatesTest : public TestSupport::EngineTest {
protected:
    // As a member it is constructed after the engine fixture base and destroyed before it, so it
    // is in place for the whole test body.
    TestSupport::TestContentRoot content{"templates"};
};

TEST_F(SceneObjectTemplatesTest, ATemplateIsBuiltOnceAsleepInThePersistentSceneAndItsCopiesRun)
{
    Engine::SceneObject* box = Engine::SceneObjectTemplates::Load("nested/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Box");
    EXPECT_TRUE(box->activeSelf());
    // The template's own flag stays on although it is inactive in the hierarchy, so a copy placed
    // in a scene runs without being switched on first.
    EXPECT_FALSE(box->activeInHierarchy());
    EXPECT_EQ(box->scene(), runtime().dontDestroyOnLoadScene());
    EXPECT_EQ(box->transform()->childCount(), 1);
    EXPECT_EQ(Engine::SceneObjectTemplates::Load("nested/Box"), box);

    Engine::SceneObject* copy = Engine::Instantiate(box);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    ASSERT_NE(copy->GetComponent<Engine::ParticleSystem>(), nullptr);
    EXPECT_TRUE(copy->GetComponent<Engine::ParticleSystem>()->isPlaying());
}

TEST_F(SceneObjectTemplatesTest, MissingBrokenOrEscapingNamesGiveNoneWithOneErrorEach)
{
    for (const char* name : {"Missing", "NotAnObject", "../templates/nested/Box", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        log_.Clear();
        EXPECT_EQ(Engine::SceneObjectTemplates::Load(name), nullptr);
        // The second call must fail silently: the failure is remembered, so the log still holds
        // one message. Names that climb with ".." or start at the filesystem root get the same
        // null as a missing file.
        EXPECT_EQ(Engine::SceneObjectTemplates::Load(name), nullptr);
        ASSERT_EQ(log_.Messages().size(), 1u);
        EXPECT_EQ(log_.Messages().front().type, Engine::LogType::Error);
    }
}

TEST_F(SceneObjectTemplatesTest, AuthoredFilesNameATemplateInASceneObjectField)
{
    const auto reference = nlohmann::json::parse(R"({"template": "nested/Box"})");
    const rttr::variant handle = Engine::Resources::ResolveAssetReference(
        rttr::type::get<Engine::Handle<Engine::SceneObject>>(), reference);
    // This has to stop the test, since reading an rttr variant as a type it does not hold is
    // undefined.
    ASSERT_TRUE(handle.is_type<Engine::Handle<Engine::SceneObject>>());
    EXPECT_EQ(handle.get_value<Engine::Handle<Engine::SceneObject>>().Get(), Engine::SceneObjectTemplates::Load("nested/Box"));
}

} // namespace
