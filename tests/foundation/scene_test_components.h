#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <string>

namespace SceneTests {

// Notes the hierarchy notifications, pool messages and wake and start hooks it hears in
// the journal as "<label>.<name>".
class Listener : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    std::string label = "L";
    int awakes = 0;
    int starts = 0;
    int lastValue = 0;

    void Awake() override { ++awakes; }
    void Start() override { ++starts; }

    void OnParentBeingDestroyed(Engine::SceneObject* parent) { Note("OnParentBeingDestroyed(" + parent->name() + ")"); }
    void OnParentBeingActivated() { Note("OnParentBeingActivated"); }
    void OnParentBeingDeactivated() { Note("OnParentBeingDeactivated"); }
    void OnReturnedToPool() { Note("OnReturnedToPool"); }
    void Count(int value)
    {
        lastValue = value;
        Note("Count");
    }

    void Note(const std::string& what) { TestSupport::Journal().push_back(label + "." + what); }
};

// Another kind, to tell typed lookups and messages apart.
class Other : public Listener {
    RTTR_ENABLE(Listener)
};

} // namespace SceneTests
