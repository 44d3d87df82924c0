#pragma once

namespace StateMachine {

class NamedParameter;

// What a non-constant parameter can do through the parameter its reference resolves to,
// by the kinds of the two: some pairs read and write, a few only write (an int through a
// float, a 2-vector through a 3-vector), the rest are a type mismatch either way.
struct ReferenceAccess {
    bool read = false;
    bool write = false;
};

// `onlyGlobal`: the reference resolved in the global collection, not in the machine.
ReferenceAccess AccessThrough(const NamedParameter& parameter, const NamedParameter& resolved, bool onlyGlobal);

} // namespace StateMachine
