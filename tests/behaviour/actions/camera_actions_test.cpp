/*
 * Drives the camera setters, the main-camera lookup and the two screen fades, and checks camera
 * fields, stored values, finished and enabled flags, warnings and raised events. Plain setters are
 * made loose, given a target object and entered by hand through OnEnter, so they need no running
 * machine. Behaviour that depends on frames goes through a state graph: parameters and actions are
 * added first, Start makes the running copy, and Step or Frames advances it, with the first Step
 * entering the state. The fade tests share one cover colour, one GUI colour and a list of the
 * frames in which the finish event arrived.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/camera_actions.h"
#include "behaviour/actions/fade_actions.h"
#include "behaviour/on_custom_event.h"
#include "engine/core/time.h"
#include "engine/reflection/json_fields.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/gui.h"
#include "engine/rendering/gui_recorder.h"
#include "engine/rendering/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;
using namespace StateMachine::Action::EngineCamera;
using Engine::Color;

class CameraActionsTest : public SceneObjectActionTest {
protected:
    Engine::Camera* CameraOn(const std::string& name)
    {
        return Object(name)->AddComponent<Engine::Camera>();
    }
};

TEST_F(CameraActionsTest, EachSetterChangesItsSettingAndFinishesByItsPattern)
{
    struct Case {
        const char* name;
        // Builds the action with just its own setting; the loop fills in sceneObject afterwards,
        // which works because each of these setters is a CameraAction.
        std::function<CameraAction*()> make;
        std::function<void(const Engine::Camera&)> expect;
        // True for field of view and background colour, which finish on entry. The other six stay
        // unfinished after OnEnter although their value has already reached the camera.
        bool finishes;
    };
    const Case cases[] = {
        {"SetFieldOfView",
         [] {
             auto* action = Make<SetFieldOfView>();
             action->fieldOfView = Constant<FloatParameter>(35.0f);
             return action;
         },
         [](const Engine::Camera& camera) { EXPECT_EQ(camera.fieldOfView, 35.0f); }, true},
        {"SetBackgroundColor",
         [] {
             auto* action = Make<SetBackgroundColor>();
             action->color = Constant<ColorParameter>(Color::magenta);
             return action;
         },
         [](const Engine::Camera& camera) { EXPECT_EQ(camera.backgroundColor, Color::magenta); }, true},
        {"SetClippingPlanes",
         [] {
             auto* action = Make<SetClippingPlanes>();
             action->nearClippingPlane = Constant<FloatParameter>(0.5f);
             action->farClippingPlane = Constant<FloatParameter>(80.0f);
             return action;
         },
         [](const Engine::Camera& camera) {
             EXPECT_EQ(camera.nearClipPlane, 0.5f);
             EXPECT_EQ(camera.farClipPlane, 80.0f);
         },
         false},
        {"SetDepth",
         [] {
             auto* action = Make<SetDepth>();
             // A negative depth is a legal value and has to arrive unclamped.
             action->depth = Constant<FloatParameter>(-2.0f);
             return action;
         },
         [](const Engine::Camera& camera) { EXPECT_EQ(camera.depth, -2.0f); }, false},
        {"SetCullingMask",
         [] {
             auto* action = Make<SetCullingMask>();
             // The mask is a plain integer field, not a parameter. Bits 1 and 3 are set, so the
             // camera must end up with 10.
             action->cullingMask = 0b1010;
             return action;
         },
         [](const Engine::Camera& camera) { EXPECT_EQ(camera.cullingMask, 0b1010); }, false},
        {"SetRenderingPath",
         [] {
             auto* action = Make<SetRenderingPath>();
             action->renderingPath = Engine::RenderingPath::Deferred;
             return action;
         },
         [](const Engine::Camera& camera) { EXPECT_EQ(camera.renderingPath, Engine::RenderingPath::Deferred); }, false},
        {"SetViewportRect",
         [] {
             auto* action = Make<SetViewportRect>();
             // The fields are x, y, width and height, so this is the right half at full height.
             // Like the mask, it is a plain value rather than a parameter.
             action->rect = {0.5f, 0.0f, 0.5f, 1.0f};
             return action;
         },
         [](const Engine::Camera& camera) { EXPECT_EQ(camera.rect, Engine::Rect(0.5f, 0.0f, 0.5f, 1.0f)); }, false},
        {"UseOcclusionCulling",
         [] {
             auto* action = Make<UseOcclusionCulling>();
             action->value = Constant<BoolParameter>(false);
             return action;
         },
         [](const Engine::Camera& camera) { EXPECT_FALSE(camera.useOcclusionCulling); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Camera* camera = CameraOn(c.name);
        CameraAction* action = c.make();
        action->sceneObject = Holding(camera->sceneObject());
        // The target must be set before this call: the action looks up the camera from sceneObject
        // on entry and keeps it in its camera field, which is compared below.
        action->OnEnter();
        EXPECT_TRUE(action->enabled);
        EXPECT_EQ(action->camera, camera);
        c.expect(*camera);
        EXPECT_EQ(action->finished, c.finishes);
    }
}

TEST_F(CameraActionsTest, AStandardSetterRepeatsEveryFrameWithTheLatestValue)
{
    Param<FloatParameter>("Zoom", 40.0f);
    auto* zoom = Append<SetFieldOfView>();
    zoom->sceneObject = Owner();
    zoom->fieldOfView = Ref<FloatParameter>("Zoom");
    zoom->everyFrame = true;
    Start();
    // The camera is added after Start and still found, because the state is not entered before the
    // first Step.
    auto* camera = Cat()->AddComponent<Engine::Camera>();
    Step();
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    // Changes the running machine's parameter, not the one in the graph. Getting 20 in the next
    // frame shows that the action reads the parameter again instead of repeating the 40 it saw on
    // entry.
    Running<FloatParameter>("Zoom")->SetValue(20.0f);
    Step();
    EXPECT_EQ(camera->fieldOfView, 20.0f);
    // With everyFrame set the setter must stay unfinished, whereas the table above expects the
    // same action to finish on entry.
    EXPECT_FALSE(RunningAction<SetFieldOfView>()->finished);
}

TEST_F(CameraActionsTest, GetMainCameraStoresTheMainCamerasObjectOrNone)
{
    Object("Stray");
    // The output starts on another object, so reading null afterwards proves that the action wrote
    // null and did not merely leave the output alone.
    Param<ObjectParameter>("Seen", Engine::Handle<Engine::Object>(Object("Stale")));
    Append<GetMainCamera>()->store = Ref<ObjectParameter>("Seen");
    Start();
    Step(); // no camera is tagged as the main one
    EXPECT_EQ(Running<ObjectParameter>("Seen")->Value(), nullptr);
    // Finding no main camera is not an end: the action stays unfinished and leaves no error state
    // behind.
    EXPECT_FALSE(RunningAction<GetMainCamera>()->finished);

    Engine::Camera* other = CameraOn("Other");
    Engine::Camera* main = CameraOn("Main");
    main->sceneObject()->SetTag("MainCamera");
    auto* get = Make<GetMainCamera>();
    // The output starts on the untagged camera's object. Ending on Main therefore shows that the
    // tag decides, not the order of creation or an old value.
    get->store = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(other->sceneObject()));
    get->OnEnter();
    EXPECT_EQ(get->store->Value(), main->sceneObject());
}

TEST_F(CameraActionsTest, AMissingObjectOrCameraSwitchesTheActionOffWithItsWarning)
{
    auto* noObject = Make<SetDepth>();
    // The parameter itself exists and its value is null, which is the case the first warning is
    // about.
    noObject->sceneObject = Constant<ObjectParameter>();
    noObject->depth = Constant<FloatParameter>(3.0f);
    noObject->OnEnter();
    EXPECT_FALSE(noObject->enabled);
    // The text carries the action's full registered name and the whole sentence, so a change of
    // wording in the action has to be made here as well.
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "SceneObject paramter in action StateMachine.Action.EngineCamera.SetDepth is null. If "
                              "you assigned the parameter in the same state, create a new state, transition to it and "
                              "execute this action. Action disabled!"));
    for (const Engine::LogMessage& message : log_.Messages())
        EXPECT_NE(message.message.front(), '[') << "the camera actions name no machine";

    auto* noCamera = Make<SetFieldOfView>();
    noCamera->sceneObject = Holding(Object("Lamp"));
    noCamera->fieldOfView = Constant<FloatParameter>(10.0f);
    noCamera->OnEnter();
    EXPECT_FALSE(noCamera->enabled);
    // Field of view finishes on entry when it has a camera. Here it is switched off but not
    // finished, so a state waiting for the finished flag would not take this failure for success.
    EXPECT_FALSE(noCamera->finished);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "Missing Component! StateMachine.Action.EngineCamera.SetFieldOfView requires the Camera "
                              "component on the SceneObject. Action disabled! If you added the component in the same "
                              "state, create a new state to run this action."));
}

TEST_F(CameraActionsTest, GraphFilesNameTheActionsAndReadTheirPlainFields)
{
    for (const char* name :
         {"StateMachine.Action.EngineCamera.CameraAction", "StateMachine.Action.EngineCamera.SetFieldOfView",
          "StateMachine.Action.EngineCamera.SetBackgroundColor", "StateMachine.Action.EngineCamera.SetClippingPlanes",
          "StateMachine.Action.EngineCamera.SetDepth", "StateMachine.Action.EngineCamera.SetCullingMask",
          "StateMachine.Action.EngineCamera.SetRenderingPath", "StateMachine.Action.EngineCamera.SetViewportRect",
          "StateMachine.Action.EngineCamera.UseOcclusionCulling", "StateMachine.Action.EngineCamera.GetMainCamera",
          "StateMachine.Action.EngineCamera.FadeIn", "StateMachine.Action.EngineCamera.FadeOut"}) {
        // rttr hands back an invalid type for an unknown name, so is_valid is asked before the
        // base class is tested. The list includes the shared base CameraAction, which has to be
        // registered too.
        const rttr::type type = rttr::type::get_by_name(name);
        EXPECT_TRUE(type.is_valid() && type.is_derived_from<StateAction>()) << name;
    }
    EXPECT_TRUE(rttr::type::get_by_name("StateMachine.Action.EngineCamera.SetFieldOfView")
                    .get_property("everyFrame")
                    .is_valid());
    // SetDepth offers no everyFrame field, in line with the table above, where it never finishes
    // on entry and so has nothing to switch.
    EXPECT_FALSE(
        rttr::type::get_by_name("StateMachine.Action.EngineCamera.SetDepth").get_property("everyFrame").is_valid());
    for (const char* field : {"color", "time", "delay", "finishEvent"})
        EXPECT_TRUE(rttr::type::get_by_name("StateMachine.Action.EngineCamera.FadeOut").get_property(field).is_valid())
            << field;

    const Engine::Reflection::JsonReadContext context;
    auto* viewport = Make<SetViewportRect>();
    // The whole numbers 0 and 1 in the JSON must be accepted for float fields, next to the
    // fractions 0.25 and 0.5.
    EXPECT_TRUE(Engine::Reflection::ReadFields(
        *viewport, nlohmann::json::parse(R"({"rect": {"x": 0.25, "y": 0, "width": 0.5, "height": 1}})"), context));
    EXPECT_EQ(viewport->rect, Engine::Rect(0.25f, 0.0f, 0.5f, 1.0f));
    auto* path = Make<SetRenderingPath>();
    // The enum is read from its name as text, while the mask below is read as a number.
    EXPECT_TRUE(Engine::Reflection::ReadFields(*path, nlohmann::json::parse(R"({"renderingPath": "Forward"})"), context));
    EXPECT_EQ(path->renderingPath, Engine::RenderingPath::Forward);
    auto* mask = Make<SetCullingMask>();
    EXPECT_TRUE(Engine::Reflection::ReadFields(*mask, nlohmann::json::parse(R"({"cullingMask": 5})"), context));
    EXPECT_EQ(mask->cullingMask, 5);
}

// Fades in the Idle state of the value graph, drawn through the recorded GUI.
class FadeActionsTest : public CameraActionsTest {
protected:
    // The base set-up comes first. The 320 by 200 resolution is what the cover rectangle is
    // compared with later. The blend test calls this again for each case, so it has to bear being
    // run repeatedly within one test.
    void SetUp() override
    {
        CameraActionsTest::SetUp();
        Engine::Screen::SetResolution(320, 200);
        Engine::Gui::SetColor(guiColor);
    }

    // Call it before Start: the machine runs a copy, so tests look at the playing fade through
    // RunningAction and not through the pointer returned here. The colour and the event name are
    // fixed, which leaves time and delay to vary.
    template <class F>
    F* AddFade(float time, float delay, StateMachine::State* state = nullptr)
    {
        auto* fade = Append<F>(state);
        fade->color = Constant<ColorParameter>(cover);
        fade->time = Constant<FloatParameter>(time);
        fade->delay = Constant<FloatParameter>(delay);
        fade->finishEvent = Constant<StringParameter>(std::string("Faded"));
        return fade;
    }
    // Counts the finish events of the runner by frame.
    void Listen()
    {
        // Needs the runner that Start creates, so Listen comes after Start. Each event appends one
        // entry; two events in the same frame would leave two equal numbers and break the check
        // for consecutive frames.
        runner->AddReceiveEventListener([this](const std::string& name, const rttr::variant&) {
            if (name == "Faded")
                eventFrames.push_back(Engine::Time::frameCount());
        });
    }
    // The fade's draws in the frame just stepped; the GUI colour is as it was before.
    std::vector<Engine::GuiTextureDraw> Drawn() const
    {
        // The alpha of 0.75 differs from both the cover and the clear colour, so a tint that the
        // fade failed to put back is noticed here, even in frames without a draw.
        EXPECT_EQ(Engine::Gui::color(), guiColor);
        return Engine::Gui::recorder()->DrawsInFrame(Engine::Time::frameCount());
    }
    // Compares channel by channel with a small tolerance, because the blend is computed from float
    // time.
    static void ExpectNear(const Color& actual, const Color& expected)
    {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f);
        EXPECT_NEAR(actual.g, expected.g, 1e-4f);
        EXPECT_NEAR(actual.b, expected.b, 1e-4f);
        EXPECT_NEAR(actual.a, expected.a, 1e-4f);
    }

    // The cover is opaque, so alpha is blended along with the colour: half way to clear gives 0.1,
    // 0.2, 0.3 with alpha 0.5.
    const Color cover{0.2f, 0.4f, 0.6f, 1.0f};
    const Color guiColor{1.0f, 1.0f, 1.0f, 0.75f};
    std::vector<int> eventFrames;
};

TEST_F(FadeActionsTest, AFadeOutStaysClearForItsDelayCoversTheScreenAndThenRaisesItsEventEveryFrame)
{
    AddFade<FadeOut>(1.0f, 0.5f);
    Start();
    Listen();
    // The first Step enters the state, so loop index n below is engine frame entered + n.
    const int entered = Engine::Time::frameCount() + 1;
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        const std::vector<Engine::GuiTextureDraw> drawn = Drawn();
        // One draw is expected even during the delay, when the tint is fully clear.
        ASSERT_EQ(drawn.size(), 1u) << "frame " << frame;
        EXPECT_EQ(drawn[0].position, Engine::Rect(0, 0, 320, 200));
        const float seconds = frame / 60.0f; // since the entry
        // The margin keeps frame 30, which is 0.5 s itself, out of the exact comparison: frame 29
        // at 0.483 s is still checked, frame 30 is not.
        if (seconds < 0.5f - 1e-3f) {
            EXPECT_EQ(drawn[0].tint, Color::clear) << "frame " << frame;
        }
        // Frame 60 is 1.0 s after the entry. Less the delay of 0.5 s that is 0.5 s of a 1 s fade,
        // hence the factor 0.5.
        if (frame == 60)
            ExpectNear(drawn[0].tint, Color::Lerp(Color::clear, cover, 0.5f));
        if (frame >= 90)
            ExpectNear(drawn[0].tint, cover);
    }
    // Past 1.5 s, one event in every frame (frame 90 is 1.5 s itself, on either side by rounding).
    ASSERT_FALSE(eventFrames.empty());
    EXPECT_GE(eventFrames.front(), entered + 90);
    EXPECT_LE(eventFrames.front(), entered + 91);
    for (std::size_t i = 1; i < eventFrames.size(); ++i)
        EXPECT_EQ(eventFrames[i], eventFrames[i - 1] + 1);
    // Index 99 is the last step of the loop, so the event was still being raised when the loop
    // ended.
    EXPECT_EQ(eventFrames.back(), entered + 99);
    EXPECT_FALSE(RunningAction<FadeOut>()->finished);
}

TEST_F(FadeActionsTest, ATransitionOnTheFinishEventLeavesTheStateAndTakesTheCoverAway)
{
    AddFade<FadeOut>(1.0f, 0.5f);
    StateMachine::State* done = AddState(graph, "Done");
    auto* heard = Engine::DataAsset::Create<Condition::UEvent::OnCustomEvent>();
    heard->_event = Constant<StringParameter>(std::string("Faded"));
    AddTransition(idle, done)->conditions.emplace_back(heard);
    Start();
    Listen();
    int covered = 0;
    // The limit of 200 ends the loop if the event never comes; with 1.5 s at 60 frames a second it
    // is due after 91 or 92 steps.
    while (eventFrames.empty() && covered < 200) {
        Step();
        // Up to the event there is one draw per frame. In the event's own frame the transition has
        // already left Idle before the GUI is drawn, so the count drops to 0 at once.
        ASSERT_EQ(Drawn().size(), eventFrames.empty() ? 1u : 0u);
        ++covered;
    }
    EXPECT_EQ(runner->currentState->name(), "Done");
    Step();
    EXPECT_TRUE(Drawn().empty());
    // The event repeats for as long as the state lasts, so a single entry after one more Step
    // confirms that the fade no longer runs.
    EXPECT_EQ(eventFrames.size(), 1u);
}

TEST_F(FadeActionsTest, TheBlendRunsFromTheStartToTheEndColour)
{
    struct Case {
        const char* name;
        bool fadeIn;
        float time;
        float delay;
        int frame; // frames stepped after the entry frame
        Color expected;
    };
    const Color half{0.1f, 0.2f, 0.3f, 0.5f};
    // At 60 frames a second, a fade of 2 s without delay is half way at frame 60. With a delay of
    // 1 s it is half way at frame 120: 2 s less 1 s is 1 s of 2. Frame 130 lies past the end at
    // about 2.17 s, and frame 30 is 0.5 s, still within a delay of 1 s. A time of 0 gives the end
    // colour directly, but not before the delay is over.
    const Case cases[] = {
        {"in: covered at entry", true, 2.0f, 0.0f, 0, cover},
        {"in: covered through the delay", true, 2.0f, 1.0f, 30, cover},
        {"in: half way", true, 2.0f, 0.0f, 60, half},
        {"in: clear at the end", true, 2.0f, 0.0f, 130, Color::clear},
        {"out: clear at entry", false, 2.0f, 0.0f, 0, Color::clear},
        {"out: half way after the delay", false, 2.0f, 1.0f, 120, half},
        {"out: covered at the end", false, 2.0f, 0.0f, 130, cover},
        {"out: no time covers at once", false, 0.0f, 0.0f, 0, cover},
        {"in: no time waits for its delay", true, 0.0f, 1.0f, 30, cover},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Left enabled, the old runner would go on drawing its own fade, and the count of one draw
        // below would fail.
        if (runner)
            runner->SetEnabled(false); // the previous case's
        SetUp();
        if (c.fadeIn)
            AddFade<FadeIn>(c.time, c.delay);
        else
            AddFade<FadeOut>(c.time, c.delay);
        Start();
        // One step more than the case names, since the first one is the entry frame itself.
        Frames(c.frame + 1);
        const std::vector<Engine::GuiTextureDraw> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 1u);
        ExpectNear(drawn[0].tint, c.expected);
    }
}

TEST_F(FadeActionsTest, EachCopyMakesItsTextureOnceAndDestroysItWithTheAction)
{
    AddFade<FadeIn>(1.0f, 0.0f);
    AddTransition(idle, idle); // re-entered in every frame
    Start();
    Step();
    // The handle does not keep the texture alive: it turns false once the texture is destroyed,
    // which the end of this test relies on.
    const Engine::Handle<Engine::Texture2D> texture = RunningAction<FadeIn>()->texture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::white);
    // Five more entries into the same state. An unchanged handle shows that the texture is not
    // made anew on each entry.
    Frames(5);
    EXPECT_EQ(RunningAction<FadeIn>()->texture, texture);
    EXPECT_EQ(Drawn().at(0).texture, texture);

    // Another copy of the same graph draws with its own texture.
    StateMachine::StateMachineBehaviour* first = runner;
    Start();
    Step();
    EXPECT_NE(RunningAction<FadeIn>()->texture, texture);

    // Its copy gone, the texture goes with it.
    Engine::Object::Destroy(first->sceneObject());
    // Gives the destruction frames in which to take effect before the handle is read.
    Frames(2);
    EXPECT_FALSE(texture);
    EXPECT_TRUE(RunningAction<FadeIn>()->texture);
}

TEST_F(FadeActionsTest, AGuiPassBeforeTheEntryDrawsNothing)
{
    AddFade<FadeOut>(1.0f, 0.0f);
    Start();
    // Called between Start and the first Step, so the fade has not been entered. It must neither
    // draw nor log a warning about that.
    runner->OnImmediateGui();
    EXPECT_TRUE(Engine::Gui::recorder()->draws().empty());
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

} // namespace
