/*
 * Takes four kinds of transition through the same trip, out to the authored end and back in, and
 * reads from the target what it shows after the way out and after the way back. A row of the
 * parameter table brings what differs by kind, a function that builds the object and one that
 * reads it, so the test body knows nothing of canvas groups or images. Two further tests cover a
 * missing target component and an animator transition, whose order of events is kept in the
 * fixture's journal. Time moves on in frames through the fixture's Advance.
 */
#include "ui/framework/window/transition/abstract_animator_transition.h"
#include "ui/framework/window/transition/canvas_group_alpha_transition.h"
#include "ui/framework/window/transition/graphic_color_transition.h"
#include "ui/framework/window/transition/image_fill_amount_transition.h"
#include "ui/framework/window/transition/scale_transition.h"
#include "ui/framework/window/window_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/reflection/registration.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Qor::UI::Transition;
namespace Canvas = Qor::UI::Canvas::Transitions;

// An animator transition that notes its action instead of setting a trigger.
class NotingAnimatorTransition : public AbstractAnimatorTransition {
    RTTR_ENABLE(Qor::UI::Transition::AbstractAnimatorTransition)
public:
    // Borrowed from the test, which must set it before the action can run, as PerformAction uses
    // it without a null check.
    std::vector<std::string>* journal = nullptr;
    void PerformAction() override { journal->push_back("action"); }
};

class TransitionKindsTest : public WindowTests::WindowTest {};

// Each kind tweens its value to the authored end going out and back to the shown value
// coming in.
struct KindCase {
    // Also ends the generated test's name, so it has to be unique among the rows and made of
    // letters, digits and underscores.
    const char* name;
    // Adds the target and the transition to the object; reads the value.
    std::function<AbstractTransition*(Engine::SceneObject&)> make;
    std::function<float(Engine::SceneObject&)> read;
    float shown;
    float hidden;
};

class TransitionKindTest : public TransitionKindsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TransitionKindTest, TweensOutToItsEndAndInBackToTheShownValue)
{
    const KindCase& c = GetParam();
    Engine::SceneObject* object = Object("Part");
    // Inactive while its parts are added, so that the type is in place before the object becomes
    // active with the transition on it.
    object->SetActive(false);
    AbstractTransition* transition = c.make(*object);
    transition->type = AbstractTransition::Out; // shown while it waits
    object->SetActive(true);
    EXPECT_NEAR(c.read(*object), c.shown, 1e-4f);
    // The -1 passes no new delay, so the transition keeps the one it has; the nulls leave out the
    // start and end callbacks.
    transition->TweenOut(-1.0f, nullptr, nullptr);
    // No row sets a time, so the checks rely on the default tween being over within this one
    // second.
    Advance(1.0f);
    EXPECT_NEAR(c.read(*object), c.hidden, 1e-4f);
    transition->TweenIn(-1.0f, nullptr, nullptr);
    Advance(1.0f);
    EXPECT_NEAR(c.read(*object), c.shown, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TransitionKindTest,
    ::testing::Values(
        KindCase{"CanvasGroupAlpha",
                 [](Engine::SceneObject& o) -> AbstractTransition* {
                     o.AddComponent<Engine::CanvasGroup>();
                     return o.AddComponent<Canvas::CanvasGroupAlphaTransition>();
                 },
                 [](Engine::SceneObject& o) { return o.GetComponent<Engine::CanvasGroup>()->alpha(); }, 1.0f, 0.0f},
        KindCase{"ImageFillAmount",
                 [](Engine::SceneObject& o) -> AbstractTransition* {
                     o.AddComponent<Engine::Image>();
                     auto* fill = o.AddComponent<Canvas::ImageFillAmountTransition>();
                     fill->fillAmount = 0.25f;
                     return fill;
                 },
                 [](Engine::SceneObject& o) { return o.GetComponent<Engine::Image>()->fillAmount(); }, 1.0f, 0.25f},
        KindCase{"GraphicColorOnlyAlphaKeepsTheColourItWasMadeWith",
                 [](Engine::SceneObject& o) -> AbstractTransition* {
                     // Coloured before the transition is added, as that is the colour it must
                     // keep. The reading adds green and alpha: 0.5 + 1.0 = 1.5 when shown and 0.5
                     // + 0.5 = 1.0 when hidden, so a change of green would miss both sums.
                     o.AddComponent<Engine::Image>()->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
                     auto* tint = o.AddComponent<Canvas::GraphicColorTransition>();
                     tint->onlyAlpha = true;
                     tint->alpha = 0.5f;
                     return tint;
                 },
                 [](Engine::SceneObject& o) {
                     const Engine::Color& color = o.GetComponent<Engine::Image>()->color();
                     return color.g + color.a; // 0.5 of green stays throughout
                 },
                 1.5f, 1.0f},
        KindCase{"Scale",
                 [](Engine::SceneObject& o) -> AbstractTransition* {
                     auto* scaling = o.AddComponent<ScaleTransition>();
                     // An offset, not an end value: 1.0 + (-0.5) gives the hidden scale of 0.5.
                     scaling->scale = {-0.5f, -0.5f, -0.5f};
                     return scaling;
                 },
                 [](Engine::SceneObject& o) { return o.transform()->localScale().x; }, 1.0f, 0.5f}),
    [](const ::testing::TestParamInfo<KindCase>& param) { return std::string(param.param.name); });

TEST_F(TransitionKindsTest, AKindWithoutItsTargetSaysSoAndStillCompletes)
{
    Engine::SceneObject* object = Object("Part");
    // No canvas group is added, so there is nothing to fade. The end callback must come all the
    // same, or a caller waiting for it would be stuck.
    auto* transition = object->AddComponent<Canvas::CanvasGroupAlphaTransition>();
    int done = 0;
    transition->TweenOut(-1.0f, nullptr, [&done](AbstractTransition&) { ++done; });
    Advance(1.0f);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "CanvasGroupAlphaTransition: the object Part has no canvas group"));
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionKindsTest, AnAnimatorTransitionActsWhenItsTweenStartsInEitherDirection)
{
    Engine::SceneObject* object = Object("Part");
    auto* transition = object->AddComponent<NotingAnimatorTransition>();
    transition->journal = &journal;
    transition->SetDelay(0.5f);
    transition->TweenOut(-1.0f, [this](AbstractTransition&) { journal.push_back("start"); },
                         [this](AbstractTransition&) { journal.push_back("done"); });
    // Four frames of 1/16 s, half of the delay: neither the action nor the start callback may have
    // come yet.
    Advance(0.25f);
    EXPECT_TRUE(journal.empty()) << "after the delay";
    // The clock is now at 1.75 s, past the 0.5 s delay and the tween behind it, so the end
    // callback has come too.
    Advance(1.5f);
    transition->TweenIn(-1.0f, nullptr, nullptr);
    Advance(2.0f);
    // The action comes ahead of the start callback. The way in was given no callbacks, so the
    // action is all it adds.
    EXPECT_EQ(journal, (std::vector<std::string>{"action", "start", "done", "action"}));
}

} // namespace

RTTR_REGISTRATION
{
    Engine::Reflection::Class<NotingAnimatorTransition>("TransitionTests.NotingAnimatorTransition");
}
