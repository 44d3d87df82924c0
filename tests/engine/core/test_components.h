/*
 * Provides the two components that the core tests attach to objects in order to see what the
 * runtime does with them. Recorder writes its hooks to the shared journal, where order matters,
 * while Counter only keeps totals. The journal outlives the components, so a test that compares it
 * exactly has to clear it first.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <functional>
#include <string>

// Records every hook into the journal as "<label>.<Hook>".
class Recorder : public Engine::ScriptComponent {
    // Gives rttr the base class for casts and type lookups. The macro ends in a private section,
    // so the public label after it is needed.
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    std::string label = "R";
    // Off by default, so that fixed steps do not add entries to journals that are compared
    // exactly.
    bool recordFixedUpdate = false;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;
    int received = 0;
    int ticks = 0;
    std::string lastText;

    void Awake() override
    {
        Note("Awake");
        // The hook is noted first, so whatever the callback logs comes after it. Calling an empty
        // std::function would throw, hence the check.
        if (onAwake)
            onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override
    {
        Note("Start");
        if (onStart)
            onStart(*this);
    }
    void Update() override { Note("Update"); }
    void FixedUpdate() override
    {
        if (recordFixedUpdate)
            Note("FixedUpdate");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

    // Message handlers.
    void Ping() { ++received; }
    void Tick() { ++ticks; }
    // Shares its counter with Ping, so received is the total of both.
    void Say(std::string text) { lastText = std::move(text); ++received; }
    void Boom() { throw std::runtime_error("boom"); }

    void Note(const std::string& hook) { TestSupport::Journal().push_back(label + "." + hook); }
};

// Per-frame hooks only, for tests that count frames.
class Counter : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    int updates = 0;
    int fixedUpdates = 0;
    int value = 0;
    float speed = 0;
    std::string title;
    Engine::Handle<Engine::SceneObject> target;
    Engine::Handle<Recorder> recorder;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
};
