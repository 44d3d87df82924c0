#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/color_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "engine/rendering/fog_mode.h"

// Changes of the scene-wide render settings: fog, ambient light, flares, halos, sky box.
namespace StateMachine::Action {

class EnableFog final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<BoolParameter> value;

protected:
    void DoWork() override;
};

class SetFogColor final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<ColorParameter> color;

protected:
    void DoWork() override;
};

// The density of exponential fog.
class SetFogDensity final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> density;

protected:
    void DoWork() override;
};

// Where linear fog starts.
class SetFogStartDistance final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> startDistance;

protected:
    void DoWork() override;
};

// Where linear fog is full.
class SetFogEndDistance final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> endDistance;

protected:
    void DoWork() override;
};

// How fog thickens with the distance.
class SetFogMode final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::FogMode mode = Engine::FogMode::Linear;

protected:
    void DoWork() override;
};

class SetAmbientLight final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<ColorParameter> color;

protected:
    void DoWork() override;
};

// The strength of lens flares.
class SetFlareStrength final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> strength;

protected:
    void DoWork() override;
};

// The seconds a lens flare takes to fade.
class SetFlareFadeSpeed final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> speed;

protected:
    void DoWork() override;
};

// The size of light halos.
class SetHaloStrength final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<FloatParameter> strength;

protected:
    void DoWork() override;
};

// The sky box material; none removes the sky box, another kind of object is an error.
class SetSkybox final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<ObjectParameter> skybox;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
