/*
 * On waking, stores the component's scene object in the global parameter called `paramterName`;
 * when that name gives no ObjectParameter, nothing is stored and nothing is reported.
 */
#include "behaviour/add_to_parameter_collection.h"

#include "behaviour/global_parameter_collection.h"
#include "behaviour/object_parameter.h"
#include "engine/core/scene_object.h"

namespace StateMachine {

void AddToParameterCollection::Awake()
{
    if (auto* parameter = dynamic_cast<ObjectParameter*>(GlobalParameterCollection::GetParameter(paramterName)))
        parameter->SetValue(sceneObject());
}

} // namespace StateMachine
