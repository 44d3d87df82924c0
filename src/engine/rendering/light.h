#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

#include <vector>

namespace Engine {

// A directional light: it shines along its object's forward axis on every lit material,
// with its colour scaled by its intensity, beside the ambient light of the render settings.
// Headless: it keeps what decides the lighting for the drawing backend.
class Light : public Component {
    RTTR_ENABLE(Component)
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f; // a negative intensity is taken as 0 (a light does not darken)
    float shadowStrength = 1.0f; // how dark its shadows are: 0 none, 1 full

    // The enabled lights on active objects, in the order they were enabled.
    static std::vector<Light*> allLights();

    // The way the light travels, in world space (the object's forward axis).
    Vector3 direction() const;
    // The colour times the intensity; alpha stays the colour's.
    Color effectiveColor() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
