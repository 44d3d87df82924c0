/*
 * Keeps a scrollbar's value and size within 0 to 1 and notifies listeners only when SetValue
 * changes the clamped value.
 */
#include "engine/ui/scrollbar.h"

#include "engine/core/log.h"
#include "engine/math/mathf.h"

#include <cmath>
#include <string>

namespace Engine {

void Scrollbar::SetValue(float value)
{
    if (!std::isfinite(value)) {
        Log::Warning("Scrollbar: a value that is not a number was refused; it stays " + std::to_string(value_), this);
        return;
    }
    const float clamped = Mathf::Clamp01(value);
    if (clamped == value_)
        return;
    // Stored before the call, so a listener that sets the same value again ends at the equality
    // test.
    value_ = clamped;
    onValueChanged_.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) { value_ = Mathf::Clamp01(value); }

void Scrollbar::SetSize(float value) { size_ = Mathf::Clamp01(value); }

} // namespace Engine
