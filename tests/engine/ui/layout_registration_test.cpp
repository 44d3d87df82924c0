/*
 * Checks the layout components through their registered names instead of their C++ setters. One
 * test builds a column from scene JSON and expects a single Step() to size and place everything.
 * The other looks up two ScrollRect members through reflection.
 */
#include "layout_fixture.h"

#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/reflection/registry.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using UiTest::Near;
using UiTest::PlacedInParent;

namespace {

class LayoutRegistrationTest : public UiTest::LayoutFixture {};

TEST_F(LayoutRegistrationTest, AnAuthoredFittedColumnIsLaidOutInTheFirstFrame)
{
    // The fitter replaces the authored 10 x 10 size, taking the width from the preferred sizes and
    // the height from the minimum ones. Loose ignores the layout; if it counted, the height would
    // grow by another spacing of 5.
    const nlohmann::json objects = nlohmann::json::parse(R"([
      {"name": "Column", "components": [
         {"type": "Engine.RectTransform", "fields": {"sizeDelta": [10, 10]}},
         {"type": "Engine.VerticalLayoutGroup", "fields": {
            "padding": {"left": 4, "right": 6, "top": 2, "bottom": 8}, "spacing": 5,
            "childAlignment": "UpperCenter", "childForceExpandWidth": false}},
         {"type": "Engine.ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize", "verticalFit": "MinSize"}}],
       "children": [
         {"name": "Wide", "components": [
            {"type": "Engine.RectTransform"},
            {"type": "Engine.LayoutElement", "fields": {"minHeight": 20, "preferredWidth": 60}}]},
         {"name": "Narrow", "components": [
            {"type": "Engine.RectTransform"},
            {"type": "Engine.LayoutElement", "fields": {"minHeight": 10, "preferredWidth": 30}}]},
         {"name": "Loose", "components": [
            {"type": "Engine.RectTransform"},
            {"type": "Engine.LayoutElement", "fields": {"ignoreLayout": true}}]}]}
    ])");
    Scene& scene = *runtime().CreateScene("Probe");
    // Asserted, since the lines below take the first root object without checking that it exists.
    ASSERT_TRUE(SceneLoader::Build(scene, nlohmann::json{{"objects", objects}}, "Probe"));
    SceneObject* column = scene.GetRootObjects().at(0);
    Step();

    auto* rect = dynamic_cast<RectTransform*>(column->transform());
    EXPECT_TRUE(Near(rect->rect().size(), {70, 45})); // 60 + padding 10; 20 + 5 + 10 + padding 10
    // Wide begins at the left padding 4 and the top padding 2.
    EXPECT_TRUE(Near(PlacedInParent(*dynamic_cast<RectTransform*>(column->GetChild(0)->transform())),
                     {4, 2, 60, 20}));
    // Narrow's left edge is 4 + (60 - 30) / 2 = 19, and its top is 2 + 20 + 5 = 27, below Wide and
    // the spacing.
    EXPECT_TRUE(Near(PlacedInParent(*dynamic_cast<RectTransform*>(column->GetChild(1)->transform())),
                     {19, 27, 30, 10})); // centred in the 60 between the paddings
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(LayoutRegistrationTest, TheNormalizedPositionsAreReachableByTheirNames)
{
    RectTransform* view = MakeRect("Scroll", nullptr);
    RectTransform* content = MakeRect("Content", view, {{0, 1}, {0, 1}, {0, 1}, {300, 400}, {0, 0}});
    auto* scroll = view->sceneObject()->AddComponent<ScrollRect>();
    scroll->content = Handle<RectTransform>(content);

    const Reflection::ClassInfo* info = Reflection::FindClass(typeid(ScrollRect));
    // Both lookups are asserted because their results are dereferenced right after.
    ASSERT_NE(info, nullptr);
    for (const char* name : {"horizontalNormalizedPosition", "verticalNormalizedPosition"}) {
        SCOPED_TRACE(name);
        void* object = scroll;
        const Reflection::MemberInfo* member = Reflection::FindMember(*info, name, object);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->type, rttr::type::get<float>());
        // The positions can be found by name as floats, yet must not be marked as serialized.
        EXPECT_FALSE(member->serialized);
    }
}

} // namespace
