#pragma once

#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/cat_action_type_parameter.h"
#include "behaviour/object_parameter.h"
#include "device/audio/audio_object.h"

// The hotel's actions that need no walking agent: its sounds, its bowls and the cat-action
// parameters of a graph.
namespace StateMachine::Action {

// Plays the authored sound, following the object in `parent` when it holds one.
class PlayAudioObject final : public OnceAction {
    RTTR_ENABLE(OnceAction)
public:
    Engine::Handle<Qor::Audio::AudioObject> audioObject;
    Engine::Handle<ObjectParameter> parent;

protected:
    void DoWork() override;
};

// `parameter` takes the value of `value`.
class SetCatActionParameter final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<CatActionTypeParameter> parameter;
    Engine::Handle<CatActionTypeParameter> value;

protected:
    void DoWork() override;
};

// Shows (`play`) or ends the use effect of the bowl on the object in `target`; anything
// without a bowl is left alone.
class BowlShowUseEffect final : public OnceAction {
    RTTR_ENABLE(OnceAction)
public:
    Engine::Handle<BoolParameter> play;
    Engine::Handle<ObjectParameter> target;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
