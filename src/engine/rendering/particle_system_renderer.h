#pragma once

#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"

namespace Engine {

// Draws the particle system on its object: the particles with its materials, their trails
// with the trail material. Headless: it keeps what decides the drawing.
class ParticleSystemRenderer : public Renderer {
    RTTR_ENABLE(Renderer)
public:
    Handle<Material> trailMaterial;
};

} // namespace Engine
