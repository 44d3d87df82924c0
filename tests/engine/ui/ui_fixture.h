/*
 * Gives the UI tests a short way to build rectangles and to compare vectors and rectangles with a
 * tolerance. A test describes a rectangle as a Layout, MakeRect creates the object and applies the
 * values, and Near compares what the engine computed with what was expected. Near returns an
 * assertion result instead of a bool, so a failing EXPECT_TRUE prints both values.
 */
#pragma once

#include "engine/core/scene_object.h"
#include "engine/math/math_expect.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

#include <cmath>
#include <string>

namespace UiTest {

inline ::testing::AssertionResult Near(const Engine::Vector2& actual, const Engine::Vector2& expected,
                                       float tolerance = 1e-3f)
{
    // The limit is inclusive and holds for x and y separately; a NaN fails the comparison and so
    // counts as not near.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not near " << expected.ToString();
}

// Position and size are compared rather than the four edges, so a far edge may be off by up to
// twice the tolerance.
inline ::testing::AssertionResult Near(const Engine::Rect& actual, const Engine::Rect& expected, float tolerance = 1e-3f)
{
    if (Near(actual.position(), expected.position(), tolerance) && Near(actual.size(), expected.size(), tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                         << actual.height << ") is not near (" << expected.x << ", " << expected.y
                                         << ", " << expected.width << ", " << expected.height << ")";
}

// Tests fill this by position in braces, so reordering the members would silently change their
// rectangles.
struct Layout {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 sizeDelta{100.0f, 100.0f};
    Engine::Vector2 anchoredPosition{0.0f, 0.0f};
};

// A fresh runtime with helpers for UI objects.
class UiFixture : public TestSupport::EngineTest {
protected:
    Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, const Layout& layout = {})
    {
        Engine::RectTransform* rect = Engine::RectTransform::CreateObject(name, parent);
        // All five values are set, so the result does not rest on what a new object starts with.
        rect->SetAnchorMin(layout.anchorMin);
        rect->SetAnchorMax(layout.anchorMax);
        rect->SetPivot(layout.pivot);
        rect->SetSizeDelta(layout.sizeDelta);
        rect->SetAnchoredPosition(layout.anchoredPosition);
        return rect;
    }
    // A 200 x 100 rectangle centred on its origin, with no rect transform above it.
    Engine::RectTransform* MakeParent(const std::string& name = "Parent")
    {
        return MakeRect(name, nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, 100.0f}, {0.0f, 0.0f}});
    }
};

} // namespace UiTest
