#pragma once

#include "device/audio/audio_object.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "support/engine_fixture.h"
#include "ui/framework/window/abstract_modal_dialog.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/framework/window/transition/abstract_transition.h"
#include "ui/framework/window/transition/position_transition.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace WindowTests {

using Qor::UI::Transition::AbstractTransition;
using Qor::UI::Transition::PositionTransition;

// A dialog that counts its fills.
class TestDialog : public Qor::UI::Window::AbstractModalDialog<TestDialog> {
    RTTR_ENABLE(Qor::UI::Window::ModalDialog)
public:
    int updates = 0;
    void UpdateData() override { ++updates; }
    bool Show(std::function<void()> onHide, std::function<void()> onCompleted)
    {
        return ShowInternal(std::move(onHide), std::move(onCompleted));
    }
};

// A second dialog class, for two dialogs stacked up.
class OtherDialog : public Qor::UI::Window::AbstractModalDialog<OtherDialog> {
    RTTR_ENABLE(Qor::UI::Window::ModalDialog)
public:
    void UpdateData() override {}
    bool Show(std::function<void()> onHide, std::function<void()> onCompleted)
    {
        return ShowInternal(std::move(onHide), std::move(onCompleted));
    }
};

// A menu that counts its activations.
class CountingMenu : public Qor::UI::Window::Menu {
    RTTR_ENABLE(Qor::UI::Window::Menu)
public:
    int activations = 0;

protected:
    void OnActivate() override { ++activations; }
};

// Windows with zero, one or two transitions of a second each (moving 10 units down), on
// the time-scale-independent clock that the test steps in frames of 1/16 s.
class WindowTest : public TestSupport::EngineTest {
protected:
    static constexpr float kFrame = 0.0625f; // exact in binary, so whole seconds add up exactly
    static constexpr int kIn = AbstractTransition::In;
    static constexpr int kOut = AbstractTransition::Out;
    static constexpr int kBoth = kIn | kOut;

    Engine::SceneObject* Object(const std::string& name, Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (parent)
            object->transform()->SetParent(parent->transform());
        return object;
    }

    // A transition on a child object of the window, moving it 10 units down.
    PositionTransition* AddTransition(Engine::SceneObject* window, int type = kBoth, float time = 1.0f,
                                      const std::string& name = "Part")
    {
        auto* transition = Object(name, window)->AddComponent<PositionTransition>();
        transition->type = type;
        transition->time = time;
        transition->position = {0.0f, -10.0f, 0.0f};
        return transition;
    }

    // Steps the clock by about `seconds`, frame by frame.
    void Advance(float seconds)
    {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i)
            Step(kFrame);
    }

    static float Height(const AbstractTransition* transition) { return transition->transform()->localPosition().y; }

    std::function<void()> Note(const std::string& what)
    {
        return [this, what] { journal.push_back(what); };
    }

    static Qor::Audio::AudioObject* Music(const std::string& name)
    {
        auto* clip = Engine::DataAsset::Create<Engine::AudioClip>();
        clip->SetName(name);
        clip->length = 60.0f;
        auto* sound = Engine::DataAsset::Create<Qor::Audio::AudioObject>();
        sound->SetName(name);
        sound->categoryType = Qor::Audio::CategoryType::Music;
        sound->loopType = Qor::Audio::LoopType::Clip;
        Qor::Audio::AudioObjectClip entry;
        entry.name = name;
        entry.clip = clip;
        sound->audioClips.push_back(entry);
        return sound;
    }

    std::vector<std::string> journal;
};

} // namespace WindowTests
