/*
 * Registers two test component types under string names, so that their listed fields and methods
 * can be reached by name through reflection. A member left out of its chain is not registered
 * here.
 */
#include "test_components.h"

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    Class<Recorder>("Tests.Recorder")
        .Field("label", &Recorder::label)
        .Method("Ping", &Recorder::Ping)
        .Method("Tick", &Recorder::Tick)
        .Method("Say", &Recorder::Say)
        .Method("Boom", &Recorder::Boom);
    Class<Counter>("Tests.Counter")
        .Field("value", &Counter::value)
        .Field("speed", &Counter::speed)
        .Field("title", &Counter::title)
        .Field("target", &Counter::target)
        .Field("recorder", &Counter::recorder);
}
