#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/actions/scene_object_action.h"
#include "behaviour/color_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/string_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"

#include <functional>
#include <vector>

namespace StateMachine::Action {

// An action on one material of the renderer of the scene object held in its own object
// parameter, the one `index` chooses. Its entry switches it off with a warning when the
// parameter holds no object or the object has no renderer, or when the inputs that
// CheckInputs tests are missing; the run patterns above it then do nothing.
class MaterialAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<IntParameter> index;
    Engine::Handle<Engine::Renderer> renderer; // found at entry

    void OnEnter() override;

protected:
    // Tests the further inputs at entry, after the object and its renderer; switches the
    // action off (with its own message) and answers false when one is missing.
    virtual bool CheckInputs() { return true; }

    // Changes the chosen material: index 0 is the renderer's own instance of its first
    // material; a later index changes a copy of the renderer's list, which is assigned back.
    // An index past the materials changes nothing; a negative one is an error.
    void ChangeChosen(const std::function<void(Engine::Material&)>& change);
    // Puts the material in the chosen place, as ChangeChosen chooses it.
    void ReplaceChosen(Engine::Material* replacement);

private:
    // The chosen index when it names one of the renderer's materials; -1 when it names
    // none (or there is no renderer any more).
    int ChosenIndex() const;
};

class StandardMaterialAction : public StandardOf<MaterialAction> {
    RTTR_ENABLE(MaterialAction)
};

namespace EngineMaterial {

// The colour property `propertyName`.
class SetColor final : public StandardMaterialAction {
    RTTR_ENABLE(StandardMaterialAction)
public:
    Engine::Handle<ColorParameter> color;
    Engine::Handle<StringParameter> propertyName;

protected:
    void DoWork() override;
};

// The number property `propertyName`.
class SetFloat final : public StandardMaterialAction {
    RTTR_ENABLE(StandardMaterialAction)
public:
    Engine::Handle<FloatParameter> value;
    Engine::Handle<StringParameter> propertyName;

protected:
    void DoWork() override;
};

// The texture property `propertyName`; none clears it, another kind of object is an error.
class SetTexture final : public StandardMaterialAction {
    RTTR_ENABLE(StandardMaterialAction)
public:
    Engine::Handle<ObjectParameter> texture;
    Engine::Handle<StringParameter> propertyName;

protected:
    void DoWork() override;
};

// Where the texture of `propertyName` starts on the surface.
class SetTextureOffset final : public StandardMaterialAction {
    RTTR_ENABLE(StandardMaterialAction)
public:
    Engine::Handle<StringParameter> propertyName;
    Engine::Handle<Vector2Parameter> offset;

protected:
    void DoWork() override;
};

// How often the texture of `propertyName` repeats over the surface.
class SetTextureScale final : public StandardMaterialAction {
    RTTR_ENABLE(StandardMaterialAction)
public:
    Engine::Handle<StringParameter> propertyName;
    Engine::Handle<Vector2Parameter> scale;

protected:
    void DoWork() override;
};

// The chosen material replaced by `material`; another kind of object is an error.
class SetMaterial final : public StandardMaterialAction {
    RTTR_ENABLE(StandardMaterialAction)
public:
    Engine::Handle<ObjectParameter> material;

protected:
    void DoWork() override;
};

// The chosen material replaced by one drawn uniformly from `materials` at every run. An
// empty list switches the action off at entry.
class SetRandomMaterial final : public StandardMaterialAction {
    RTTR_ENABLE(StandardMaterialAction)
public:
    std::vector<Engine::Handle<Engine::Material>> materials;

protected:
    bool CheckInputs() override;
    void DoWork() override;
};

} // namespace EngineMaterial

} // namespace StateMachine::Action
