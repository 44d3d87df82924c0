#pragma once

namespace Qor {

// Something that can be put back into its initial state.
class IReset {
public:
    virtual ~IReset() = default;
    virtual void DoReset() = 0;
};

} // namespace Qor
