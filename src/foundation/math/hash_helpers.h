#pragma once

#include <array>

namespace Qor::Math {

// Prime sizes for hash tables.
class HashHelpers {
public:
    HashHelpers() = delete;

    // 72 primes from 3 to 7199369, each about 1.2 times the one before.
    static const std::array<int, 72> primes;

    // Trial division by the odd numbers up to the square root; 2 is the only even prime,
    // and 1 (like any odd number without odd divisors) counts as prime.
    static bool IsPrime(int n);
    // The first table prime not below min; past the table, the first prime found from
    // (min | 1) upward below 2147483647, else min itself.
    static int GetPrime(int min);
    static int GetMinPrime() { return primes.front(); }
};

} // namespace Qor::Math
