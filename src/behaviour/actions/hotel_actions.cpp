/*
 * Small one-step actions that pass parameter values on to the audio manager, a bowl or another
 * parameter.
 */
#include "behaviour/actions/hotel_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/scene_object_action.h"
#include "device/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/world/bowl.h"

namespace StateMachine::Action {

void PlayAudioObject::DoWork()
{
    if (!audioObject) {
        Engine::Log::Warning(ActionTypeName(*this) + ": no sound is set in audioObject, so nothing plays.", this);
        return;
    }
    // Without a scene object in `parent` the sound is still requested, with a null transform.
    Engine::SceneObject* followed = SceneObjectIn(parent);
    Qor::Audio::AudioManager::Play(audioObject.Get(), followed ? followed->transform() : nullptr);
}

void SetCatActionParameter::DoWork() { Write(parameter, Read(value)); }

void BowlShowUseEffect::DoWork()
{
    // Either lookup can come up empty; `play` is read only once a bowl is found.
    const Engine::SceneObject* object = SceneObjectIn(target);
    if (Mewsly::Bowl* bowl = object ? object->GetComponent<Mewsly::Bowl>() : nullptr)
        bowl->PlayUseEffect(Read(play));
}

} // namespace StateMachine::Action
