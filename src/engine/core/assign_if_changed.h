#pragma once

namespace Engine {

// Stores the value and tells whether that changed anything, for setters that mark their
// component dirty only on a real change.
template <class T>
bool AssignIfChanged(T& slot, const T& value)
{
    if (slot == value)
        return false;
    slot = value;
    return true;
}

} // namespace Engine
