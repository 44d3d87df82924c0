/*
 * Checks that ready-made transform properties bring their value half way after half of a
 * one-second linear tween. A table row carries a factory for the property, a reader for the value
 * it drives and the expected midpoint; the test sets up the objects and compares the two by
 * distance. The parent's offset keeps world and local positions apart, so a property that drives
 * the wrong one gives a different midpoint.
 */
#include "tween_fixture.h"

#include "engine/tween/tween_rect_access.h"
#include "engine/ui/rect_transform.h"

#include <functional>
#include <string>

namespace {

using namespace Engine;
using TweenTests::TweenTest;

// The target sits at the origin of a parent placed at (10, 0, 0); the rect cases tween a
// rect transform that starts at the anchored position (0, 0) with the size (100, 100).
struct BuiltIn {
    const char* name;
    // Set where the property needs a RectTransform; the test then tweens that component instead of
    // the plain transform.
    bool rect;
    // A factory, because a tween takes ownership of its property through a unique_ptr, which a
    // copyable table row could not hold.
    std::function<std::unique_ptr<TweenProperty>()> make;
    std::function<Vector3(const Transform&)> read;
    Vector3 halfWay;
};

Vector3 Flat(const Vector2& v) { return {v.x, v.y, 0.0f}; }
// Casting a reference throws std::bad_cast on a plain transform, so a rect reader in a row without
// the `rect` flag fails loudly.
const RectTransform& Rect(const Transform& t) { return dynamic_cast<const RectTransform&>(t); }

// World position starts at 10 through the parent and ends at 20, hence 15. A relative change of
// (100, 200) on a size of (100, 100) is half done at (150, 200), and a scale from 1 to 3 at 2.
const BuiltIn kBuiltIns[] = {
    {"WorldPosition", false, [] { return TweenProperties::Position({20, 0, 0}); },
     [](const Transform& t) { return t.position(); }, {15, 0, 0}},
    {"LocalPosition", false, [] { return TweenProperties::LocalPosition({0, 4, 0}); },
     [](const Transform& t) { return t.localPosition(); }, {0, 2, 0}},
    {"WorldRotation", false, [] { return TweenProperties::Rotation(Quaternion::Euler(0, 90, 0)); },
     [](const Transform& t) { return t.rotation().EulerAngles(); }, {0, 45, 0}},
    {"RelativeLocalRotation", false, [] { return TweenProperties::LocalRotation(Quaternion::Euler(0, 0, 90), true); },
     [](const Transform& t) { return t.localRotation().EulerAngles(); }, {0, 0, 45}},
    {"LocalScale", false, [] { return TweenProperties::LocalScale({3, 3, 3}); },
     [](const Transform& t) { return t.localScale(); }, {2, 2, 2}},
    {"AnchoredPosition", true, [] { return TweenProperties::AnchoredPosition({100, 50}); },
     [](const Transform& t) { return Flat(TweenReadRect(Rect(t), TweenRectValue::AnchoredPosition)); }, {50, 25, 0}},
    {"RelativeSizeDelta", true, [] { return TweenProperties::SizeDelta({100, 200}, true); },
     [](const Transform& t) { return Flat(TweenReadRect(Rect(t), TweenRectValue::SizeDelta)); }, {150, 200, 0}},
};

class TweenBuiltInTest : public TweenTest, public ::testing::WithParamInterface<BuiltIn> {};

TEST_P(TweenBuiltInTest, DrivesTheTransformValueHalfWay)
{
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    // The target's local position stays zero, which puts it at (10, 0, 0) in the world.
    target->transform()->SetParent(parent->transform(), false);
    Transform* driven = GetParam().rect ? target->AddComponent<RectTransform>() : target->transform();
    auto tween = Tween::Create(driven, 1.0f, {.ease = TweenEaseType::Linear});
    tween->Add(GetParam().make());
    Run(2);
    // Rotations go through a quaternion and back to angles, so an exact comparison would fail on
    // rounding.
    EXPECT_LT(Vector3::Distance(GetParam().read(*driven), GetParam().halfWay), 1e-3f)
        << GetParam().read(*driven).ToString();
    EXPECT_TRUE(log_.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Properties, TweenBuiltInTest, ::testing::ValuesIn(kBuiltIns),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TweenTest, ARectValueOnAPlainTransformIsLoggedAndLeftOut)
{
    auto tween = Tween::Create(target, 1.0f);
    // The error comes from this call; no frame is needed to find the mismatch.
    tween->Add(TweenProperties::AnchoredPosition({5, 5}));
    EXPECT_TRUE(log_.Contains(LogType::Error, "\"Target\" has no rect transform to tween"));
}

} // namespace
