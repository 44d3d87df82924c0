/*
 * Feeds JSON built in code to SceneLoader and checks both the objects that result and the messages
 * logged on the way. The fixture wraps an array of objects into a scene document, builds it into a
 * scene named "Probe" and steps once, after which tests look up roots by name. Malformed values,
 * excessive nesting and sibling order are covered. The fixture's log is shared by everything in a
 * test, so a loop over several inputs must clear it in each round.
 */
#include "test_components.h"

#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using nlohmann::json;

namespace {

class SceneLoaderTest : public TestSupport::EngineTest {
protected:
    // Builds the objects into a scene of their own and lets it run a frame.
    Scene& Build(json objects)
    {
        Scene& scene = *runtime().CreateScene("Probe");
        SceneLoader::Build(scene, json{{"objects", std::move(objects)}}, "Probe");
        Step();
        return scene;
    }
    // Joins the captured messages one per line, so that a failed match prints what was really
    // logged.
    std::string LogText() const
    {
        std::string text;
        for (const LogMessage& line : log_.Messages())
            text += line.message + "\n";
        return text;
    }
    // Searches only the roots of the given scene, so a child with the same name is not found. The
    // first match wins, and null means there is none.
    SceneObject* Root(Scene& scene, const std::string& name)
    {
        for (SceneObject* root : scene.GetRootObjects())
            if (root->name() == name)
                return root;
        return nullptr;
    }
};

// A value of the wrong type is the file's error, logged with its place; only that value,
// component or object is skipped, and the rest of the scene loads.
TEST_F(SceneLoaderTest, AValueOfTheWrongTypeSkipsOnlyItself)
{
    // The object under test is placed first in the scene, which is why the expected messages say
    // objects[0]. The logged text needs to be only a part of a message, and check then looks at
    // what was still built.
    struct Case {
        const char* name;
        json object;
        const char* logged;
        std::function<void(Scene&)> check;
    };
    // A valid entry that is put next to broken ones, to show that a bad neighbour does not take it
    // down.
    const json recorder = {{"type", "Tests.Recorder"}};
    const std::vector<Case> cases = {
        {"name is a number", {{"name", 7}, {"active", false}}, "Scene 'Probe', objects[0]: field 'name': expected a string",
         [&](Scene& scene) {
             // A refused name leaves the default "New Object", and the lookup has to use that.
             SceneObject* unnamed = Root(scene, "New Object");
             ASSERT_NE(unnamed, nullptr);
             EXPECT_FALSE(unnamed->activeSelf()) << "the object's other values still apply";
         }},
        {"active is a text", {{"name", "Cat"}, {"active", "yes"}},
         "object 'Cat' (objects[0]): field 'active': expected true or false",
         [&](Scene& scene) { EXPECT_TRUE(Root(scene, "Cat")->activeSelf()); }},
        {"enabled is a number", {{"name", "Cat"}, {"components", {{{"type", "Tests.Recorder"}, {"enabled", 0}}}}},
         "component 'Tests.Recorder': field 'enabled': expected true or false",
         [&](Scene& scene) {
             auto* component = Root(scene, "Cat")->GetComponent<Recorder>();
             ASSERT_NE(component, nullptr);
             // The number 0 is not read as false: the field is refused and the component keeps its
             // enabled default.
             EXPECT_TRUE(component->isActiveAndEnabled());
         }},
        {"type is a number", {{"name", "Cat"}, {"components", {{{"type", 12}}, recorder}}},
         "object 'Cat' (objects[0]), components[0]: the component needs a text \"type\"",
         [&](Scene& scene) { EXPECT_NE(Root(scene, "Cat")->GetComponent<Recorder>(), nullptr); }},
        {"component entry is a text", {{"name", "Cat"}, {"components", {"Tests.Recorder", recorder}}},
         "components[0]: a component entry is not a JSON object",
         [&](Scene& scene) { EXPECT_NE(Root(scene, "Cat")->GetComponent<Recorder>(), nullptr); }},
        {"components is an object", {{"name", "Cat"}, {"components", recorder}}, "\"components\" must be an array",
         [&](Scene& scene) { EXPECT_NE(Root(scene, "Cat"), nullptr); }},
        {"children is a text", {{"name", "Cat"}, {"children", "Kitten"}}, "\"children\" must be an array",
         [&](Scene& scene) { EXPECT_EQ(Root(scene, "Cat")->childCount(), 0); }},
        {"child entry is a number", {{"name", "Cat"}, {"children", {5, {{"name", "Kitten"}}}}},
         "Scene 'Probe', objects[0].children[0]: an object entry is not a JSON object",
         [&](Scene& scene) {
             // The refused 5 leaves no gap, so Kitten, entry 1 in the array, becomes child 0.
             ASSERT_EQ(Root(scene, "Cat")->childCount(), 1);
             EXPECT_EQ(Root(scene, "Cat")->GetChild(0)->name(), "Kitten");
         }},
        {"id and tag are numbers", {{"name", "Cat"}, {"id", 1}, {"tag", 2}}, "field 'tag': expected a string",
         [&](Scene& scene) { EXPECT_EQ(Root(scene, "Cat")->tag(), "Untagged"); }},
        {"layer out of range", {{"name", "Cat"}, {"layer", 1e12}}, "field 'layer': expected an integer",
         [&](Scene& scene) { EXPECT_EQ(Root(scene, "Cat")->layer(), 0); }},
        // A float conversion of an out-of-range double is undefined; the value is refused.
        {"position out of float range", {{"name", "Cat"}, {"position", {1, 1e300, 3}}},
         "field 'position': number out of range",
         [&](Scene& scene) { EXPECT_EQ(Root(scene, "Cat")->transform()->localPosition(), Vector3::zero); }},
        {"scale of two numbers", {{"name", "Cat"}, {"scale", {1, 2}}}, "field 'scale': expected an array of 3 numbers",
         [&](Scene& scene) { EXPECT_EQ(Root(scene, "Cat")->transform()->localScale(), Vector3::one); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the "loaded with errors" line of an earlier case would satisfy the check
        // for a later one.
        log_.Clear();
        // "Rest" comes after the broken object, so finding it shows that loading went on past the
        // error.
        Scene& scene = Build({c.object, {{"name", "Rest"}, {"components", {recorder}}}});
        EXPECT_TRUE(log_.Contains(c.logged)) << LogText();
        EXPECT_TRUE(log_.Contains("Scene 'Probe' was loaded with errors"));
        SceneObject* rest = Root(scene, "Rest");
        ASSERT_NE(rest, nullptr) << "the rest of the scene still loads";
        EXPECT_TRUE(rest->GetComponent<Recorder>()->isActiveAndEnabled());
        c.check(scene);
        // Every case builds a scene under the same name, so the old one is unloaded before the
        // next round.
        runtime().UnloadScene(&scene);
        Step();
    }
}

// Loading keeps its own stack: a file nested deeper than the bound loads to the bound and
// refuses the rest with an error, instead of exhausting the call stack.
TEST_F(SceneLoaderTest, NestingDeeperThanTheBoundIsRefused)
{
    json node = {{"name", "Leaf"}};
    // Wraps the tree from the inside out, giving 20000 "Level" objects above one "Leaf". Moving
    // node into its new parent avoids copying the whole tree in every round. json::array is
    // spelled out so that a single element still makes a list.
    for (int level = 0; level < 20000; ++level)
        node = json{{"name", "Level"}, {"children", json::array({std::move(node)})}};
    Scene& scene = Build(json::array({std::move(node), {{"name", "Rest"}}}));

    EXPECT_TRUE(log_.Contains(LogType::Error, "objects are nested deeper than 256 levels"));
    EXPECT_NE(Root(scene, "Rest"), nullptr);
    // Counts the root as 1 and adds 1 for each step down the first child, so the result is the
    // number of levels kept and can be compared with MaxDepth directly.
    int depth = 1;
    for (SceneObject* object = Root(scene, "Level"); object->childCount() > 0; object = object->GetChild(0))
        ++depth;
    EXPECT_EQ(depth, SceneLoader::MaxDepth);
    // The thousands of levels below the cut must not each report an error of their own.
    EXPECT_EQ(log_.Count(LogType::Error), 1) << "one error for the refused branch";
}

// A loader that works from a last-in, first-out stack can easily hand siblings out backwards. Two
// siblings at each of three depths would reveal that: A before B, A0 before A1, A00 before A01.
TEST_F(SceneLoaderTest, ObjectsKeepTheFileOrderAtEveryLevel)
{
    Scene& scene = Build({{{"name", "A"},
                           {"children",
                            {{{"name", "A0"}, {"children", {{{"name", "A00"}}, {{"name", "A01"}}}}}, {{"name", "A1"}}}}},
                          {{"name", "B"}}});
    const auto roots = scene.GetRootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "A");
    EXPECT_EQ(roots[1]->name(), "B");
    EXPECT_EQ(roots[0]->GetChild(0)->name(), "A0");
    EXPECT_EQ(roots[0]->GetChild(1)->name(), "A1");
    EXPECT_EQ(roots[0]->GetChild(0)->GetChild(0)->name(), "A00");
    EXPECT_EQ(roots[0]->GetChild(0)->GetChild(1)->name(), "A01");
    // Well-formed input must load without a single error or warning.
    EXPECT_EQ(log_.Count(LogType::Error) + log_.Count(LogType::Warning), 0);
}

} // namespace
