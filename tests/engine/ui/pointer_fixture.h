#pragma once

#include "graphic_fixture.h"

#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"

#include <array>
#include <string>
#include <vector>

namespace UiTest {

// One event a handler heard.
struct Heard {
    std::string what; // "<object> <event>"
    int pointerId = 0;
    Engine::InputButton button = Engine::InputButton::Left;
};

inline std::vector<Heard>& HeardEvents()
{
    static std::vector<Heard> heard;
    return heard;
}

// Handlers that note what they hear under their object's name.
class Recording : public Engine::Component {
protected:
    void Note(const std::string& event, const Engine::PointerEventData* data)
    {
        HeardEvents().push_back(
            {sceneObject()->name() + " " + event, data ? data->pointerId : 0, data ? data->button : Engine::InputButton::Left});
    }
};

// A button that can also be dragged.
class PressAndDrag : public Recording,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IPointerClickHandler,
                     public Engine::IInitializePotentialDragHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    void OnPointerDown(Engine::PointerEventData& d) override { Note("down", &d); }
    void OnPointerUp(Engine::PointerEventData& d) override { Note("up", &d); }
    void OnPointerClick(Engine::PointerEventData& d) override { Note("click", &d); }
    void OnInitializePotentialDrag(Engine::PointerEventData& d) override { Note("potential", &d); }
    void OnBeginDrag(Engine::PointerEventData& d) override { Note("begin", &d); }
    void OnDrag(Engine::PointerEventData& d) override { Note("drag", &d); }
    void OnEndDrag(Engine::PointerEventData& d) override { Note("end", &d); }
};

class EnterExitOnly : public Recording, public Engine::IPointerEnterHandler, public Engine::IPointerExitHandler {
public:
    void OnPointerEnter(Engine::PointerEventData& d) override { Note("enter", &d); }
    void OnPointerExit(Engine::PointerEventData& d) override { Note("exit", &d); }
};

class ClickOnly : public Recording, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& d) override { Note("click", &d); }
};

class SelectOnly : public Recording, public Engine::ISelectHandler, public Engine::IDeselectHandler {
public:
    void OnSelect(Engine::PointerEventData* d) override { Note("select", d); }
    void OnDeselect(Engine::PointerEventData* d) override { Note("deselect", d); }
};

class DropOnly : public Recording, public Engine::IDropHandler {
public:
    void OnDrop(Engine::PointerEventData& d) override { Note("drop", &d); }
};

class ScrollOnly : public Recording, public Engine::IScrollHandler {
public:
    void OnScroll(Engine::PointerEventData& d) override { Note("scroll", &d); }
};

// The overlay canvas of GraphicFixture with a ray caster, and an event system with the
// standalone module that the pointer streams go through. The canvas's centre is the
// screen's (100, 50); a graphic's anchored position is its offset from there.
class PointerFixture : public GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        HeardEvents().clear();
        canvas_->sceneObject()->AddComponent<Engine::GraphicRaycaster>();
        Engine::SceneObject* object = Engine::SceneObject::Create("EventSystem");
        system_ = object->AddComponent<Engine::EventSystem>();
        object->AddComponent<Engine::StandaloneInputModule>();
    }
    void TearDown() override { HeardEvents().clear(); }

    // An image of the size, centred at the offset from its parent's centre.
    Engine::Image* MakeImage(const std::string& name, Engine::Vector2 offset, Engine::Vector2 size = {40, 40},
                             Engine::Transform* parent = nullptr)
    {
        return MakeGraphic<Engine::Image>(name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, offset}, parent);
    }

    // One frame of the mouse at the point, with the buttons held (left, right, middle).
    void Mouse(Engine::Vector2 at, std::array<bool, 3> buttons = {}, Engine::Vector2 scroll = {})
    {
        Engine::InputFrame frame;
        frame.mousePosition = {at.x, at.y, 0.0f};
        frame.mouseButtons = buttons;
        frame.mouseScrollDelta = scroll;
        Engine::Input::Enqueue(frame);
        Step();
    }
    // One frame of the touches.
    void Touches(std::vector<Engine::Touch> touches)
    {
        Engine::InputFrame frame;
        frame.touches = std::move(touches);
        Engine::Input::Enqueue(frame);
        Step();
    }
    static Engine::Touch Finger(int id, Engine::Vector2 at, Engine::TouchPhase phase)
    {
        Engine::Touch touch;
        touch.fingerId = id;
        touch.position = at;
        touch.phase = phase;
        return touch;
    }

    // What was heard, in order, and cleared.
    static std::vector<std::string> Take()
    {
        std::vector<std::string> names;
        for (const Heard& heard : HeardEvents())
            names.push_back(heard.what);
        HeardEvents().clear();
        return names;
    }

    // The name of the topmost object under the screen point, or "".
    std::string TopAt(Engine::Vector2 at) const
    {
        Engine::PointerEventData data;
        data.position = at;
        std::vector<Engine::RaycastResult> hits;
        system_->RaycastAll(data, hits);
        return hits.empty() ? "" : hits.front().sceneObject->name();
    }

    Engine::EventSystem* system_ = nullptr;
};

} // namespace UiTest
