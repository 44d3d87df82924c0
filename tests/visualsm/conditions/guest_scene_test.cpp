#include "visualsm/core/scene_object_runtime.h"
#include "visualsm/core/state_machine_runtime.h"
#include "ui/framework/window/abstract_modal_dialog.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/gestures/gesture_fixture.h"
#include "engine/input/input.h"
#include "engine/reflection/registration.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace VisualSmTests {

// The visit's question: a dialog without transitions, shown at once.
class GuestQuestion : public Qor::UI::Window::AbstractModalDialog<GuestQuestion> {
    RTTR_ENABLE(Qor::UI::Window::ModalDialog)
public:
    void UpdateData() override {}
    bool Show() { return ShowInternal(nullptr, nullptr); }
};

namespace {

using Qor::SceneObjectStateMachine::SceneObjectRuntime;

// A state the guest entered, and the frame in which the engine had it there.
struct Entered {
    std::string state;
    int frame = 0;
    bool operator==(const Entered&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Entered& e) { return out << e.state << "@" << e.frame; }

// The shipped sample "statemachines/Guest" in the test scene GuestVisit: the guest cat with
// the runtime and a trigger box, a kinematic toy away from it, and a menu manager with one
// hidden dialog. Every frame is one fixed physics step, with the fingers on the phone screen.
class GuestSceneTest : public TestSupport::EngineTest {
protected:
    static constexpr float kFrame = 0.02f;

    // Builds the scene in the current runtime and lets it wake.
    void LoadVisit()
    {
        runtime().time().fixedDeltaTime = kFrame;
        GestureTests::UseScreen(GestureTests::kPhone);
        std::ifstream file(std::string(MEWSLY_TEST_DATA_DIR) + "/visualsm/guest/scenes/GuestVisit.json");
        ASSERT_TRUE(file) << "the test scene is missing";
        Engine::Scene& scene = *runtime().CreateScene("GuestVisit");
        ASSERT_TRUE(Engine::SceneLoader::Build(scene, nlohmann::json::parse(file), "GuestVisit"));
        for (Engine::SceneObject* root : scene.GetRootObjects()) {
            if (root->name() == "Guest")
                guest = root->GetComponent<SceneObjectRuntime>();
            if (root->name() == "Toy")
                toy = root;
        }
        ASSERT_NE(guest, nullptr);
        ASSERT_NE(toy, nullptr);
        entered.clear();
        Frame();
    }

    std::string State() const
    {
        const Qor::StateMachine::StateMachineRuntime* machine = guest->Runtime();
        return machine && machine->State() ? machine->State()->name() : std::string("(none)");
    }
    // One frame; a change of state is noted with the frame it showed in.
    void Frame()
    {
        Step(kFrame);
        const std::string now = State();
        if (entered.empty() || entered.back().state != now)
            entered.push_back({now, Engine::Time::frameCount()});
    }
    // Runs what the player does and expects the guest to have moved on to `next` in one of
    // the frames it took, and not before.
    void Expect(const std::string& next, const std::function<void()>& act)
    {
        const int before = Engine::Time::frameCount();
        act();
        ASSERT_FALSE(entered.empty());
        EXPECT_EQ(entered.back().state, next);
        EXPECT_GT(entered.back().frame, before) << next;
    }
    void Tap() { Stroke({{0, 0}}); }
    void Swipe() { Stroke({{20, 0}, {45, 0}, {70, 0}}); }
    void Stroke(const std::vector<Engine::Vector2>& path)
    {
        GestureTests::Stroke(path, [this] { Frame(); });
    }
    void Press(Engine::KeyCode key)
    {
        Engine::InputFrame down;
        down.keys = {key};
        Engine::Input::Enqueue(down);
        Frame();
        Engine::Input::Enqueue(Engine::InputFrame{});
        Frame();
    }
    void MoveToy(const Engine::Vector3& at)
    {
        toy->transform()->SetPosition(at);
        Frame();
    }

    // The whole visit, in order, with a few of the later steps tried too early.
    std::vector<Entered> Visit()
    {
        LoadVisit();
        EXPECT_EQ(State(), "Waiting");
        Press(Engine::KeyCode::Escape);
        Swipe();
        EXPECT_EQ(State(), "Waiting") << "a swipe or the Cancel button is no tap";

        Expect("Noticed", [this] { Tap(); });
        Expect("Stroked", [this] { Swipe(); });
        Press(Engine::KeyCode::Escape);
        EXPECT_EQ(State(), "Stroked");
        Expect("Playing", [this] {
            MoveToy({0, 0, 0});
            MoveToy({-5, 0, 0});
        });
        Tap();
        EXPECT_EQ(State(), "Playing");
        Expect("Dismissed", [this] { Press(Engine::KeyCode::Escape); });
        Expect("Asked", [this] {
            EXPECT_TRUE(GuestQuestion::Instance()->Show());
            for (int i = 0; i < 3; ++i)
                Frame();
        });
        for (int i = 0; i < 10; ++i)
            Frame();
        EXPECT_EQ(State(), "Asked");
        return entered;
    }

    Engine::ScopedPlayMode playing_{true};
    SceneObjectRuntime* guest = nullptr;
    Engine::SceneObject* toy = nullptr;
    std::vector<Entered> entered;
};

// Each of the sample's waits is passed by its own input only, in order; a second run from a
// fresh engine takes the same states in the same frames.
TEST_F(GuestSceneTest, TheGuestMovesThroughItsStatesInOrderAndTwoRunsAgree)
{
    const std::vector<Entered> first = Visit();
    std::vector<std::string> states;
    for (const Entered& e : first)
        states.push_back(e.state);
    EXPECT_EQ(states, (std::vector<std::string>{"Waiting", "Noticed", "Stroked", "Playing", "Dismissed", "Asked"}));
    EXPECT_FALSE(log_.Contains(Engine::LogType::Error, ""));
    EXPECT_FALSE(log_.Contains(Engine::LogType::Warning, ""));

    runtime_.reset(); // a new run
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    guest = nullptr;
    toy = nullptr;
    EXPECT_EQ(Visit(), first);
}

} // namespace
} // namespace VisualSmTests

RTTR_REGISTRATION
{
    Engine::Reflection::Class<VisualSmTests::GuestQuestion>("VisualSmTests.GuestQuestion");
}
