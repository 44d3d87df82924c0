#pragma once

namespace Qor::Extensions {

// A component that forwards input to its handlers only while its own switch is on. The
// UI framework's listeners implement it, so that the hierarchy helpers here can switch
// them without knowing the layer above.
class IInteractableListener {
public:
    virtual ~IInteractableListener() = default;
    virtual void SetInteractable(bool interactable) = 0;
};

} // namespace Qor::Extensions
