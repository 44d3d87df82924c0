/*
 * Registers Listener and Other with the reflection system before main runs, so that the classes
 * can be found and the listed methods of Listener called by their text names.
 */
#include "scene_test_components.h"

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using SceneTests::Listener;
    Class<Listener>("SceneTests.Listener")
        .Field("label", &Listener::label)
        .Method("OnParentBeingDestroyed", &Listener::OnParentBeingDestroyed)
        .Method("OnParentBeingActivated", &Listener::OnParentBeingActivated)
        .Method("OnParentBeingDeactivated", &Listener::OnParentBeingDeactivated)
        .Method("OnReturnedToPool", &Listener::OnReturnedToPool)
        .Method("Count", &Listener::Count);
    Class<SceneTests::Other>("SceneTests.Other");
}
