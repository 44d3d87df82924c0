#pragma once

#include "behaviour/state_action.h"

namespace StateMachine::Action {

// The ways an action of the catalogue spreads its work over the life of its state. Each
// derived class supplies only the work; the pattern decides when it runs and when it
// finishes. A pattern stands on a base action whose own entry runs first: a base that
// checks its inputs there and switches the action off keeps the pattern from working.

// Does its work on entry. With `everyFrame` it stays unfinished and repeats exactly the
// same work at every update; without, it finishes at once.
template <class Base>
class StandardOf : public Base {
public:
    bool everyFrame = false;

    void OnEnter() override
    {
        Base::OnEnter();
        if (this->enabled)
            Run();
    }
    void OnUpdate() override { Run(); }

protected:
    virtual void DoWork() = 0;
    // The work, then the finish unless it is to repeat. Work that fails with an error
    // leaves the action unfinished.
    void Run()
    {
        DoWork();
        if (!everyFrame)
            this->Finish();
    }
};

// Does its work on entry and finishes.
template <class Base>
class OnceOf : public Base {
public:
    void OnEnter() override
    {
        Base::OnEnter();
        if (!this->enabled)
            return;
        DoWork();
        this->Finish();
    }

protected:
    virtual void DoWork() = 0;
};

// Does its work on entry and stays unfinished, doing nothing more.
template <class Base>
class OnceUnfinishedOf : public Base {
public:
    void OnEnter() override
    {
        Base::OnEnter();
        if (this->enabled)
            DoWork();
    }

protected:
    virtual void DoWork() = 0;
};

// Does its work at every update from the first step after entry; never finishes. The
// entry is the base's alone.
template <class Base>
class PerFrameOf : public Base {
public:
    void OnUpdate() override { DoWork(); }

protected:
    virtual void DoWork() = 0;
};

// The patterns on the plain action, as the registered bases of the catalogue. (Each is a
// class of its own, not an alias, so that reflection knows it by one name.)
class StandardAction : public StandardOf<StateAction> {
    RTTR_ENABLE(StateAction)
};
class OnceAction : public OnceOf<StateAction> {
    RTTR_ENABLE(StateAction)
};
class OnceUnfinishedAction : public OnceUnfinishedOf<StateAction> {
    RTTR_ENABLE(StateAction)
};
class PerFrameAction : public PerFrameOf<StateAction> {
    RTTR_ENABLE(StateAction)
};

} // namespace StateMachine::Action
