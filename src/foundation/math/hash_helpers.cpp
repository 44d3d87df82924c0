/*
 * Picks sizes for hash tables: GetPrime searches the prime table first and tests odd numbers with
 * IsPrime only for requests beyond its end.
 */
#include "foundation/math/hash_helpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Qor::Math {

const std::array<int, 72> HashHelpers::primes = {
    3, 7, 11, 17, 23, 29, 37, 47, 59,
    71, 89, 107, 131, 163, 197, 239, 293, 353,
    431, 521, 631, 757, 907, 1087, 1307, 1567, 1889,
    2267, 2719, 3271, 3919, 4721, 5657, 6793, 8161, 9803,
    11777, 14149, 16993, 20411, 24527, 29473, 35393, 42509, 51071,
    61357, 73693, 88547, 106349, 127763, 153487, 184369, 221489, 266081,
    319639, 383963, 461257, 554117, 665659, 799633, 960593, 1153967, 1386263,
    1665311, 2000539, 2403263, 2887007, 3468163, 4166287, 4999559, 5999471, 7199369,
};

bool HashHelpers::IsPrime(int n)
{
    if ((n & 1) == 0)
        return n == 2;
    // The root of a negative number is NaN, which must not be cast to int.
    const int limit = n > 0 ? static_cast<int>(std::sqrt(static_cast<double>(n))) : 0;
    for (int divisor = 3; divisor <= limit; divisor += 2)
        if (n % divisor == 0)
            return false;
    return true;
}

int HashHelpers::GetPrime(int min)
{
    // The binary search needs the table in ascending order. A min of 8 gives 11.
    if (const auto it = std::lower_bound(primes.begin(), primes.end(), min); it != primes.end())
        return *it;
    // Stopping below INT_MAX keeps the step of 2 from overflowing.
    for (int candidate = min | 1; candidate < INT_MAX; candidate += 2)
        if (IsPrime(candidate))
            return candidate;
    return min;
}

} // namespace Qor::Math
