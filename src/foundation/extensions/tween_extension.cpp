#include "foundation/extensions/tween_extension.h"

#include "engine/tween/tween_base.h"

namespace Qor::Extensions {

void TweenExtension::SetDelay(Engine::TweenBase* tween, float delay)
{
    // The library's own setter already ignores a delay that is not at least 0.
    tween->SetDelay(delay);
}

} // namespace Qor::Extensions
