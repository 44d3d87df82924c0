#pragma once

namespace Qor {

// Something that can be held and let go again. Pause and Continue answer true when
// the call changed the state.
class IPausable {
public:
    virtual ~IPausable() = default;
    virtual bool IsPaused() const = 0;
    virtual bool Pause() = 0;
    virtual bool Continue() = 0;
};

} // namespace Qor
