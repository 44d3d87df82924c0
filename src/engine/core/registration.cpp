/*
 * Describes the engine's core object types to the reflection layer under fixed string names, with
 * two Component methods and the values of Space, then registers handle types for five of them.
 */
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/reflection/registration.h"

// RTTR runs this block during static initialisation, so it must not rely on static objects of
// other source files.
RTTR_REGISTRATION
{
    using namespace Engine;
    using Engine::Reflection::Class;
    Class<Object>("Engine.Object");
    // The hooks that pooled objects re-run by message.
    Class<Component>("Engine.Component").Method("Awake", &Component::Awake).Method("Start", &Component::Start);
    Class<ScriptComponent>("Engine.ScriptComponent");
    Class<SceneObject>("Engine.SceneObject");
    Class<Transform>("Engine.Transform");
    Reflection::Enum<Space>("Engine.Space", {{"World", Space::World}, {"Self", Space::Self}});
    Class<DataAsset>("Engine.DataAsset");

    HandleTypes::Register<Object>();
    HandleTypes::Register<SceneObject>();
    HandleTypes::Register<Component>();
    HandleTypes::Register<Transform>();
    HandleTypes::Register<DataAsset>();
}
