/*
 * Checks that copying an object redirects handles that point into its own hierarchy to the
 * matching parts of the copy, and leaves handles to outside objects alone. Links holds such
 * handles in several kinds of container, and the test fills them all before copying. A
 * ContainerCase then picks one container and reads it from both the original and the copy. The
 * expected value of an entry is worked out from the original's entry, so one test body serves
 * every kind.
 */
#include "test_components.h"

#include "engine/core/transform.h"
#include "engine/reflection/registration.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

using namespace Engine;

namespace {

// References to objects of its own hierarchy and outside it, held in every container kind.
class Links : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    Handle<SceneObject> single;
    std::vector<Handle<SceneObject>> list;
    std::vector<std::vector<Handle<SceneObject>>> nested;
    // This map and groups hold component handles, so redirection must work for components as well
    // as for scene objects.
    std::map<std::string, Handle<Recorder>> byName;
    std::unordered_map<int, Handle<SceneObject>> byId;
    std::optional<Handle<SceneObject>> maybe;
    // Left unset by the test, to check that copying does not create a value in an empty optional.
    std::optional<Handle<SceneObject>> none;
    std::map<std::string, std::vector<Handle<Component>>> groups;
};

struct ContainerCase {
    const char* name;
    // The two references the container holds: (inside the template, outside it).
    std::function<std::vector<Object*>(const Links&)> read;
};

// Gives GoogleTest a readable name to print for the parameter.
void PrintTo(const ContainerCase& c, std::ostream* os) { *os << c.name; }

class InstantiateContainersTest : public TestSupport::EngineTest,
                                  public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(InstantiateContainersTest, HandlesIntoTheTemplatePointAtTheCopyAndOthersStay)
{
    SceneObject* original = SceneObject::Create("Template");
    SceneObject* child = SceneObject::Create("Part");
    // Parenting makes the child and its recorder part of the template; the outside object has no
    // parent and stays apart.
    child->SetParent(original);
    auto* part = child->AddComponent<Recorder>();
    SceneObject* outside = SceneObject::Create("Outside");
    auto* outsider = outside->AddComponent<Recorder>();

    auto* links = original->AddComponent<Links>();
    links->single = child;
    links->list = {child, outside};
    links->nested = {{child}, {outside}};
    links->byName = {{"in", part}, {"out", outsider}};
    links->byId = {{1, child}, {2, outside}};
    links->maybe = Handle<SceneObject>(child);
    links->groups = {{"in", {part}}, {"out", {outsider}}};

    SceneObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The template has one child, so index 0 is the counterpart of "Part".
    SceneObject* copiedChild = copy->GetChild(0);
    auto* copied = copy->GetComponent<Links>();
    ASSERT_NE(copied, nullptr);

    const std::vector<Object*> seen = GetParam().read(*copied);
    const std::vector<Object*> inTemplate = GetParam().read(*links);
    // Checked before the loop, which indexes both lists with the same i.
    ASSERT_EQ(seen.size(), inTemplate.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The child maps to the copied child, its recorder to the copied recorder, and anything
        // else to itself. For "Map" the entries (part, outsider) are expected as (the copied
        // recorder, outsider).
        Object* expected = inTemplate[i];
        if (expected == child)
            expected = copiedChild;
        else if (expected == part)
            expected = copiedChild->GetComponent<Recorder>();
        EXPECT_EQ(seen[i], expected) << "entry " << i;
    }
    EXPECT_FALSE(copied->none.has_value()) << "an empty optional stays empty";
}

// The handles give different pointer types; the initializer list converts them to Object*, so the
// readers share one return type.
std::vector<Object*> Objects(std::initializer_list<Object*> list) { return list; }

// The readers use at(), so a container that lost an entry in the copy throws and fails the test
// instead of reading out of range.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InstantiateContainersTest,
    ::testing::Values(
        ContainerCase{"Field", [](const Links& l) { return Objects({l.single.Get()}); }},
        ContainerCase{"Vector", [](const Links& l) { return Objects({l.list.at(0).Get(), l.list.at(1).Get()}); }},
        ContainerCase{"NestedVector",
                      [](const Links& l) { return Objects({l.nested.at(0).at(0).Get(), l.nested.at(1).at(0).Get()}); }},
        ContainerCase{"Map",
                      [](const Links& l) { return Objects({l.byName.at("in").Get(), l.byName.at("out").Get()}); }},
        ContainerCase{"UnorderedMap", [](const Links& l) { return Objects({l.byId.at(1).Get(), l.byId.at(2).Get()}); }},
        ContainerCase{"Optional",
                      [](const Links& l) { return Objects({l.maybe.has_value() ? l.maybe->Get() : nullptr}); }},
        ContainerCase{"MapOfVectors", [](const Links& l) {
                          return Objects({l.groups.at("in").at(0).Get(), l.groups.at("out").at(0).Get()});
                      }}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace

// RTTR runs this block during static initialisation, so Links is registered before the first test
// starts. The fields are listed one by one, including the optional that stays empty.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    Class<Links>("Tests.Links")
        .Field("single", &Links::single)
        .Field("list", &Links::list)
        .Field("nested", &Links::nested)
        .Field("byName", &Links::byName)
        .Field("byId", &Links::byId)
        .Field("maybe", &Links::maybe)
        .Field("none", &Links::none)
        .Field("groups", &Links::groups);
}
