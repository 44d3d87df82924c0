/*
 * Runs the material actions against a renderer that holds two red materials and checks which
 * material objects change, which stay shared and which are put in their place. The fixture builds
 * the materials and the renderer, and its log starts empty, so that later log checks see only what
 * the actions say. Loose actions are entered by hand with OnEnter. Cases about several frames,
 * random draws or missing inputs put the action into the state graph instead and drive it with
 * Start and Step. The last case looks only at the reflected type and field names.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/material_actions.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/content.h"
#include "engine/core/random.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture_2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;
using namespace StateMachine::Action::EngineMaterial;
using Engine::Color;
using Engine::Material;

// A renderer with two shared red materials of the test shader "Test/Lit".
class MaterialActionsTest : public SceneObjectActionTest {
protected:
    void SetUp() override
    {
        SceneObjectActionTest::SetUp();
        // Red() looks its shader up by name, so the root must point at the test data before the
        // first material is made.
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/rendering/content");
        first = Red("First");
        second = Red("Second");
        renderer = Object("Vase")->AddComponent<Engine::MeshRenderer>();
        // The order fixes the indices used below: first is entry 0 and second is entry 1.
        renderer->sharedMaterials = {first, second};
        log_.Clear(); // the test shader table's own warnings
    }
    // The content root is static state, so it is put back for tests that run later in the same
    // process.
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }

    // Red is the mark of an untouched material: the tests write blue or another property and then
    // look for what is still red.
    static Material* Red(const std::string& name)
    {
        Material* material = Material::Create(Engine::Shader::Find("Test/Lit"));
        material->SetName(name);
        material->SetColor("_Color", Color::red);
        return material;
    }
    // SetColor of "_Color" to blue on the vase's material at the index.
    SetColor* Blue(int index)
    {
        // The action is only built here. The caller runs OnEnter itself and may first swap an
        // input, as the test with unknown property names does.
        auto* action = Make<SetColor>();
        action->sceneObject = Holding(renderer->sceneObject());
        action->index = Constant<IntParameter>(index);
        action->propertyName = Constant<StringParameter>(std::string("_Color"));
        action->color = Constant<ColorParameter>(Color::blue);
        return action;
    }

    // Both pointers keep naming the materials as created, so comparing them with the renderer's
    // list tells a shared material from an instance or a replacement.
    Material* first = nullptr;
    Material* second = nullptr;
    Engine::Renderer* renderer = nullptr;
};

TEST_F(MaterialActionsTest, ALaterIndexChangesOnlyThatMaterialThroughACopiedList)
{
    SetColor* action = Blue(1);
    action->OnEnter();
    EXPECT_TRUE(action->finished);
    // Read from the list after the run, because the action replaces the entry; the pointer in
    // second still leads to the shared material.
    Material* changed = renderer->sharedMaterials[1].Get();
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, second); // the renderer's own instance, assigned back
    EXPECT_EQ(changed->GetColor("_Color"), Color::blue);
    EXPECT_EQ(second->GetColor("_Color"), Color::red);
    // Entry 0 is compared by colour and not by pointer, so the check holds whether or not that
    // entry became an instance too.
    EXPECT_EQ(renderer->sharedMaterials[0]->GetColor("_Color"), Color::red);
    EXPECT_EQ(first->GetColor("_Color"), Color::red);
}

TEST_F(MaterialActionsTest, IndexZeroChangesTheRenderersOwnInstanceOfItsFirstMaterial)
{
    // Index 0 goes another way than later indices: the write lands on what material() returns, and
    // entry 1 keeps its very pointer.
    Blue(0)->OnEnter();
    Material* own = renderer->material();
    EXPECT_NE(own, first);
    EXPECT_EQ(own->GetColor("_Color"), Color::blue);
    EXPECT_EQ(first->GetColor("_Color"), Color::red); // the shared one is untouched
    EXPECT_EQ(renderer->sharedMaterials[1], second);  // no copy of the list was needed
}

TEST_F(MaterialActionsTest, AnIndexPastTheMaterialsChangesNothingAndSaysNothing)
{
    // Index 5 lies past a list of two. The action still finishes, so a state that holds it can go
    // on.
    SetColor* action = Blue(5);
    action->OnEnter();
    EXPECT_TRUE(action->finished);
    EXPECT_EQ(renderer->sharedMaterials[0], first);
    EXPECT_EQ(renderer->sharedMaterials[1], second);
    EXPECT_EQ(second->GetColor("_Color"), Color::red);
    EXPECT_TRUE(log_.Messages().empty());

    // Nor does index 0 on a renderer without materials.
    renderer->sharedMaterials.clear();
    // In an empty list index 0 is already past the end, and the action must not add an entry to
    // make room for its colour.
    Blue(0)->OnEnter();
    EXPECT_TRUE(renderer->sharedMaterials.empty());
    EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(MaterialActionsTest, ANegativeIndexIsAnErrorThatEndsTheStep)
{
    // Below zero is treated unlike past the end: the entry throws, and the action stays unfinished
    // instead of finishing quietly.
    SetColor* action = Blue(-1);
    EXPECT_THROW(action->OnEnter(), StateMachineError);
    EXPECT_FALSE(action->finished);
    EXPECT_EQ(renderer->sharedMaterials[0], first);

    // In a graph the error is logged and the action is tried again in the next frame.
    auto* running = Append<SetColor>();
    // This one is run by the graph, which catches the exception and logs it, whereas the direct
    // call above lets it reach the test.
    running->sceneObject = Holding(renderer->sceneObject());
    running->index = Constant<IntParameter>(-2);
    Start();
    Step();
    EXPECT_EQ(log_.Count(Engine::LogType::Exception), 1);
    // The action never finished, so the second frame enters the same error again and the count
    // goes from 1 to 2.
    Step();
    EXPECT_EQ(log_.Count(Engine::LogType::Exception), 2);
}

TEST_F(MaterialActionsTest, EachPropertyActionSetsItsValueOnTheChosenMaterial)
{
    Engine::Texture2D* image = Engine::Texture2D::Create(2, 2);
    Material* replacement = Red("Replacement");
    // One row per action. make sets only the inputs peculiar to that action, since the loop adds
    // the object and the index; expect is handed the material found at that index after the run.
    struct Case {
        const char* name;
        std::function<MaterialAction*()> make;
        std::function<void(const Material&)> expect;
    };
    const Case cases[] = {
        {"SetFloat",
         [] {
             auto* action = Make<SetFloat>();
             action->propertyName = Constant<StringParameter>(std::string("_Glossiness"));
             // 0.75 has an exact binary form, as have the vector parts used below, so the values
             // can be compared for equality without a tolerance.
             action->value = Constant<FloatParameter>(0.75f);
             return action;
         },
         [](const Material& m) { EXPECT_EQ(m.GetFloat("_Glossiness"), 0.75f); }},
        {"SetTexture",
         [&] {
             auto* action = Make<SetTexture>();
             action->propertyName = Constant<StringParameter>(std::string("_MainTex"));
             action->texture = Holding(image);
             return action;
         },
         [&](const Material& m) { EXPECT_EQ(m.GetTexture("_MainTex"), image); }},
        {"SetTextureOffset",
         [] {
             auto* action = Make<SetTextureOffset>();
             action->propertyName = Constant<StringParameter>(std::string("_Detail"));
             action->offset = Constant<Vector2Parameter>(Engine::Vector2(0.5f, 0.25f));
             return action;
         },
         [](const Material& m) { EXPECT_EQ(m.GetTextureOffset("_Detail"), Engine::Vector2(0.5f, 0.25f)); }},
        {"SetTextureScale",
         [] {
             auto* action = Make<SetTextureScale>();
             action->propertyName = Constant<StringParameter>(std::string("_MainTex"));
             action->scale = Constant<Vector2Parameter>(Engine::Vector2(2.0f, 3.0f));
             return action;
         },
         [](const Material& m) { EXPECT_EQ(m.GetTextureScale("_MainTex"), Engine::Vector2(2.0f, 3.0f)); }},
        {"SetMaterial",
         [&] {
             auto* action = Make<SetMaterial>();
             action->material = Holding(replacement);
             // Here the check is on identity: the given material itself must end up in the list,
             // not a copy of it.
             return action;
         },
         [&](const Material& m) { EXPECT_EQ(&m, replacement); }},
    };
    for (const Case& c : cases)
        for (int index : {0, 1}) {
            // Five rows at two indices make ten runs, so a failure has to say which one it came
            // from.
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(index));
            // Starting again from the shared pair drops the instances and replacements of the run
            // before, which could otherwise satisfy or spoil this one.
            renderer->sharedMaterials = {first, second};
            MaterialAction* action = c.make();
            action->sceneObject = Holding(renderer->sceneObject());
            action->index = Constant<IntParameter>(index);
            action->OnEnter();
            // The next line dereferences the entry, so a null one has to stop the test here.
            ASSERT_NE(renderer->sharedMaterials[index], nullptr);
            c.expect(*renderer->sharedMaterials[index]);
            // 1 - index is the other entry: a run at 0 checks entry 1, and a run at 1 checks entry
            // 0.
            EXPECT_EQ(renderer->sharedMaterials[1 - index]->GetColor("_Color"), Color::red);
        }
}

TEST_F(MaterialActionsTest, APropertyTheShaderLacksOrOfAnotherKindIsIgnored)
{
    // The first name is absent from the shader; the second exists there as a float, as the
    // SetFloat case shows, and so cannot take a colour.
    for (const char* property : {"_Missing", "_Glossiness"}) {
        SetColor* action = Blue(1);
        action->propertyName = Constant<StringParameter>(std::string(property));
        action->OnEnter();
        EXPECT_FALSE(renderer->sharedMaterials[1]->HasProperty("_Missing"));
        // White is what GetColor answers for a name that has no colour. Blue here would mean that
        // the write was stored after all.
        EXPECT_EQ(renderer->sharedMaterials[1]->GetColor(property), Color::white) << property;
        EXPECT_EQ(renderer->sharedMaterials[1]->GetColor("_Color"), Color::red) << property;
    }
}

TEST_F(MaterialActionsTest, AnObjectOfAnotherKindIsAnError)
{
    auto* texture = Make<SetTexture>();
    texture->sceneObject = Holding(renderer->sceneObject());
    texture->propertyName = Constant<StringParameter>(std::string("_MainTex"));
    // The object slot accepts any kind of object, so the mismatch comes to light only when the
    // action runs.
    texture->texture = Holding(first);
    EXPECT_THROW(texture->OnEnter(), StateMachineError);

    auto* material = Make<SetMaterial>();
    material->sceneObject = Holding(renderer->sceneObject());
    material->index = Constant<IntParameter>(1);
    material->material = Holding(Engine::Texture2D::Create(1, 1));
    EXPECT_THROW(material->OnEnter(), StateMachineError);
    // The kind is checked before the list is assigned, so the failed run leaves the entry as it
    // was.
    EXPECT_EQ(renderer->sharedMaterials[1], second);
}

TEST_F(MaterialActionsTest, SetRandomMaterialDrawsAnewAtEveryRun)
{
    // A fixed seed gives the same draws in every run. Even with fair random draws, 20 in a row
    // from two materials would all be the same only about once in 524288 times.
    Engine::Random::InitState(7);
    Material* blue = Red("Blue");
    Material* green = Red("Green");
    auto* random = Append<SetRandomMaterial>();
    random->sceneObject = Holding(renderer->sceneObject());
    random->index = Constant<IntParameter>(1);
    random->materials = {blue, green};
    // Without the repeat the action would draw once and the loop would see a single material.
    random->everyFrame = true;
    Start();
    std::set<const Material*> drawn;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        const Material* now = renderer->sharedMaterials[1].Get();
        // Pointers are compared, so the drawn material has to be assigned itself and not as an
        // instance.
        EXPECT_TRUE(now == blue || now == green);
        drawn.insert(now);
    }
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials[0]->GetColor("_Color"), Color::red);
}

TEST_F(MaterialActionsTest, SetRandomMaterialWithAnEmptyListIsSwitchedOffAtEntry)
{
    auto* random = Make<SetRandomMaterial>();
    random->sceneObject = Holding(renderer->sceneObject());
    random->index = Constant<IntParameter>(0);
    random->OnEnter();
    // An empty list leaves nothing to draw from, so the entry disables the action before it
    // touches the renderer, and says so with a plain log entry rather than a warning.
    EXPECT_FALSE(random->enabled);
    EXPECT_EQ(renderer->sharedMaterials[0], first);
    const auto messages = log_.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, Engine::LogType::Log);
    EXPECT_EQ(messages[0].message, "SetRandomMaterial requires at least one meterial in the list. Action disabled!");
}

TEST_F(MaterialActionsTest, AMissingObjectOrRendererSwitchesTheActionOffWithItsWarning)
{
    auto* noObject = Append<SetColor>();
    // The parameter exists but holds no object, which is the case the first warning is about.
    noObject->sceneObject = Constant<ObjectParameter>();
    auto* noRenderer = Append<SetFloat>();
    // The graph's own object carries no renderer, so this action gets past the object check and
    // fails at the next one.
    noRenderer->sceneObject = Owner();
    Start();
    Step();
    // The flag is read from the action that the running graph holds, not from the authored pointer
    // above.
    EXPECT_FALSE(RunningAction<SetColor>()->enabled);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "[Values]SceneObject paramter in action StateMachine.Action.EngineMaterial.SetColor is "
                              "null. If you assigned the parameter in the same state, create a new state, transition "
                              "to it and execute this action. Action disabled!"));
    EXPECT_FALSE(RunningAction<SetFloat>()->enabled);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "Missing Component! StateMachine.Action.EngineMaterial.SetFloat requires the Renderer "
                              "component on the SceneObject. Action disabled!"));
    // One warning for each action: switching the first off did not keep the second from being
    // entered, and neither warned twice.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 2);
}

TEST_F(MaterialActionsTest, GraphFilesNameTheActionsAndTheirFields)
{
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"StateMachine.Action.MaterialAction", {"sceneObject", "index"}},
        {"StateMachine.Action.EngineMaterial.SetColor", {"sceneObject", "index", "color", "propertyName", "everyFrame"}},
        {"StateMachine.Action.EngineMaterial.SetFloat", {"value", "propertyName"}},
        {"StateMachine.Action.EngineMaterial.SetTexture", {"texture", "propertyName"}},
        {"StateMachine.Action.EngineMaterial.SetTextureOffset", {"propertyName", "offset"}},
        {"StateMachine.Action.EngineMaterial.SetTextureScale", {"propertyName", "scale"}},
        {"StateMachine.Action.EngineMaterial.SetMaterial", {"material"}},
        {"StateMachine.Action.EngineMaterial.SetRandomMaterial", {"materials", "everyFrame"}},
    };
    for (const auto& [name, fields] : cases) {
        // An unknown name gives an invalid type rather than an error, hence the validity check
        // that follows.
        const rttr::type type = rttr::type::get_by_name(name);
        EXPECT_TRUE(type.is_valid() && type.is_derived_from<StateAction>()) << name;
        // The lookup also finds properties registered on base classes, so a row may name inherited
        // fields such as sceneObject beside the action's own.
        for (const char* field : fields)
            EXPECT_TRUE(type.get_property(field).is_valid()) << name << "." << field;
    }
}

} // namespace
