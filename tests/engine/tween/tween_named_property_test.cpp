/*
 * Tweens members of a component that are looked up at run time by registered name, either behind a
 * getter and setter or directly as fields. The registration block ties the names to the members,
 * the fixture puts the component on the target, and Build wraps a named property in a one-second
 * linear tween owned by that component. One test moves three values side by side; the other asks
 * for a wrong name and a wrong type.
 */
#include "tween_fixture.h"

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/reflection/registration.h"

#include <string>

namespace TweenTests {

// A component with an "alpha" behind a getter and setter, a colour field and an int field,
// as the canvas and widget components offer their values to tweens.
class Fader : public Engine::Component {
    // RTTR needs this in a polymorphic class to find the real type behind a base pointer. The
    // argument names the base class.
    RTTR_ENABLE(Engine::Component)
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = value; }

    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int count = 0;

private:
    float alpha_ = 1.0f;
};

} // namespace TweenTests

// Runs during static initialisation, so the names exist before a test starts. They are plain
// strings: renaming one here breaks a lookup at run time, not at compile time.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using TweenTests::Fader;
    Class<Fader>("TweenTests.Fader")
        .Property("alpha", &Fader::alpha, &Fader::SetAlpha)
        .Field("color", &Fader::color)
        .Field("count", &Fader::count);
}

namespace {

using namespace Engine;
using TweenTests::Fader;
using TweenTests::TweenTest;

class TweenNamedPropertyTest : public TweenTest {
protected:
    std::shared_ptr<Tween> Build(std::unique_ptr<TweenProperty> property)
    {
        auto tween = Tween::Create(fader, 1.0f, {.ease = TweenEaseType::Linear});
        tween->Add(std::move(property));
        Count(*tween);
        return tween;
    }

    // The base fixture has already created `target` when this initialiser runs.
    Fader* fader = target->AddComponent<Fader>();
};

TEST_F(TweenNamedPropertyTest, DrivesRegisteredValuesByName)
{
    Build(TweenProperties::Named<float>("alpha", 0.0f));
    Build(TweenProperties::Named<Color>("color", Color{0.0f, 0.0f, 0.0f, 0.0f}));
    Build(TweenProperties::Named<int>("count", 5, true));
    Run(2);
    EXPECT_FLOAT_EQ(fader->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(fader->color.g, 0.5f);
    EXPECT_EQ(fader->count, 2) << "2.5 rounds to the even neighbour";
    Run(2);
    EXPECT_FLOAT_EQ(fader->alpha(), 0.0f);
    EXPECT_EQ(fader->count, 5);
    // An empty log shows that the three names and types were all accepted.
    EXPECT_TRUE(log_.Messages().empty());
}

struct BadName {
    const char* name;
    bool asVector; // asks for a Vector3 instead of the registered float
    // A fragment to look for in the log, enough to tell the two failures apart.
    const char* logged;
};

const BadName kBadNames[] = {
    {"alpah", false, "has no property \"alpah\""},
    {"alpha", true, "is not a writable Engine::Vector3"},
};

// The fixture already derives from gtest's Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class TweenBadNameTest : public TweenNamedPropertyTest, public ::testing::WithParamInterface<BadName> {};

TEST_P(TweenBadNameTest, IsLoggedAndLeavesAnInertTween)
{
    const BadName& c = GetParam();
    Build(c.asVector ? TweenProperties::Named<Vector3>(c.name, Vector3::zero)
                     : TweenProperties::Named<float>(c.name, 0.0f));
    // No frame has run yet: the name and type are judged while the tween is being built, not at
    // its first step.
    EXPECT_TRUE(log_.Contains(LogType::Error, c.logged)) << c.logged;
    Run(4);
    EXPECT_FLOAT_EQ(fader->alpha(), 1.0f) << "nothing on the target moves";
    EXPECT_EQ(completions, 1) << "the tween still runs out, so whoever waits for it hears of it";
}

INSTANTIATE_TEST_SUITE_P(Names, TweenBadNameTest, ::testing::ValuesIn(kBadNames),
                         [](const auto& c) { return c.param.asVector ? std::string("WrongType") : std::string("Unknown"); });

} // namespace
