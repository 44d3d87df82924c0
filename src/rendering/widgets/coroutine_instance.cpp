#include "rendering/widgets/coroutine_instance.h"

#include "engine/core/scene_object.h"

Engine::RoutineHandle CoroutineInstance::ProcessWork(Engine::Routine routine)
{
    return StartCoroutine(Work(Engine::Handle<CoroutineInstance>(this), std::move(routine)));
}

Engine::Routine CoroutineInstance::Work(Engine::Handle<CoroutineInstance> self, Engine::Routine routine)
{
    // Nested: it runs on this component, and the wrapper resumes when it has ended.
    co_yield std::move(routine);
    if (self)
        Engine::Object::Destroy(self->sceneObject());
}
