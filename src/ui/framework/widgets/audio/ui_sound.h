#pragma once

#include "device/audio/audio_object.h"
#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Legacy::WidgetExtensions::UI::Audio {

// Plays an authored sound on one pointer notification of its widget. Hover and press share
// one remembered state, `isOver`, so a repeated notification of the same value plays once.
class UISound : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    enum class Trigger : int { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, Custom = 5 };

    Engine::Handle<Qor::Audio::AudioObject> audioObject;
    Trigger trigger = Trigger::OnClick;
    bool isOver = false;

    // Plays the sound when there is one; the only way a Custom trigger plays.
    void Play();

    // The toolkit's notifications; none plays while the component is disabled.
    void OnHover(bool over);
    void OnPress(bool pressed);
    void OnClick();
    void OnSelect(bool selected);
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Audio
