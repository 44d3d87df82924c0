#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Mewsly {

// Small counters packed into groups of `digits` decimal digits of one 64-bit number,
// group 0 in the lowest digits. Digits are clamped to 1..3 and indices to 0..19 / digits,
// with a warning when an argument had to be clamped.
class LongExtension {
public:
    LongExtension() = delete;

    // The group at the index (the remainder keeps the value's sign).
    static std::int64_t GetValueAtIndex(std::int64_t value, int index, int digits);
    // The value shifted up to the group at the index. A result beyond 64 bits saturates at
    // the limit of its sign, with a warning.
    static std::int64_t ToIndexedValue(std::int64_t value, int index, int digits);
    // "[g0, g1, ...]": exactly `indices` groups, or while the rest is above 0 when it is 0;
    // "invalid values" for a negative value or digits below 1.
    static std::string ToIndexedString(std::int64_t value, int digits, int indices);
    // "N0" in the named culture (the device's when empty); a neutral culture formats as en-US.
    static std::string LongToStringCulture(std::int64_t value, std::string_view cultureName = {});
};

} // namespace Mewsly
