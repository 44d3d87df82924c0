#pragma once

#include "behaviour/state_action.h"

namespace StateMachine::Action {

// The ways an action of the catalogue spreads its work over the life of its state. Each
// derived class supplies only the work; the base decides when it runs and when it finishes.

// Does its work on entry. With `everyFrame` it stays unfinished and repeats exactly the
// same work at every update; without, it finishes at once.
class StandardAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    bool everyFrame = false;

    void OnEnter() override { Run(); }
    void OnUpdate() override { Run(); }

protected:
    virtual void DoWork() = 0;
    // The work, then the finish unless it is to repeat. Work that fails with an error
    // leaves the action unfinished.
    void Run()
    {
        DoWork();
        if (!everyFrame)
            Finish();
    }
};

// Does its work on entry and finishes.
class OnceAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    void OnEnter() override
    {
        DoWork();
        Finish();
    }

protected:
    virtual void DoWork() = 0;
};

// Does its work on entry and stays unfinished, doing nothing more.
class OnceUnfinishedAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    void OnEnter() override { DoWork(); }

protected:
    virtual void DoWork() = 0;
};

// Does its work at every update from the first step after entry; never finishes.
class PerFrameAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    void OnUpdate() override { DoWork(); }

protected:
    virtual void DoWork() = 0;
};

} // namespace StateMachine::Action
