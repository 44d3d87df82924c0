#pragma once

namespace Engine {
class TweenBase;
}

namespace Qor::Extensions {

class TweenExtension {
public:
    TweenExtension() = delete;

    // The wait before the tween starts, in seconds. A delay that is not at least 0 (negative
    // or NaN) leaves the tween as it is.
    static void SetDelay(Engine::TweenBase* tween, float delay);
};

} // namespace Qor::Extensions
