#pragma once

#include "engine/core/component.h"

namespace Engine::Widgets {

// How the root picks its height in UI units.
enum class UiRootScaling {
    Flexible,    // the screen's height in pixels, within the minimum and maximum height
    Constrained, // the manual height, whatever the screen
};

// The top of a widget hierarchy. UI units are world units and the root's scale stays 1: the
// screen spans plus and minus half the active height vertically around the root, which is
// what a UI camera's orthographic size is set to.
class UiRoot : public Component {
    RTTR_ENABLE(Component)
public:
    UiRootScaling scalingStyle = UiRootScaling::Flexible;
    int manualHeight = 720;
    int minimumHeight = 320;
    int maximumHeight = 1536;

    // The height of the screen in UI units.
    int activeHeight() const;
    // UI units per screen pixel: the active height over the screen height.
    float pixelSizeAdjustment() const;
    // What a UI camera's orthographic size is set to: half the active height.
    float orthographicSize() const { return static_cast<float>(activeHeight()) * 0.5f; }

    void Awake() override;
};

} // namespace Engine::Widgets
