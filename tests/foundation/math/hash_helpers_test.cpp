/*
 * Pins down the prime table, the primality test and the lookup that takes the first table entry
 * not below the request and searches beyond the table's end.
 */
#include "foundation/math/hash_helpers.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Qor::Math::HashHelpers;

TEST(HashHelpersTest, TableHoldsGrowingPrimes)
{
    const auto& primes = HashHelpers::primes;
    EXPECT_EQ(primes.front(), 3);
    EXPECT_EQ(primes[19], 521);
    EXPECT_EQ(primes.back(), 7199369);
    for (std::size_t i = 0; i < primes.size(); ++i) {
        EXPECT_TRUE(HashHelpers::IsPrime(primes[i])) << primes[i];
        // From entry 19 on, neighbouring primes must grow by a factor of 1.15 to 1.25; the second
        // condition keeps i + 1 inside the table.
        if (i >= 19 && i + 1 < primes.size()) {
            const double growth = static_cast<double>(primes[i + 1]) / primes[i];
            EXPECT_NEAR(growth, 1.2, 0.05) << primes[i];
        }
    }
}

TEST(HashHelpersTest, IsPrimeByTrialDivision)
{
    struct Case {
        int n;
        bool prime;
    };
    // Note that 1 counts as prime here. The square 46337 * 46337 is 2147117569, which still fits
    // in an int.
    const Case cases[] = {
        {1, true}, {2, true}, {3, true}, {4, false}, {9, false}, {25, false}, {97, true},
        {0, false}, {-2, false}, {2147483647, true}, {2147483645, false},
        // The square of a prime: the divisor at the square root itself must be tried.
        {46337 * 46337, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HashHelpers::IsPrime(c.n), c.prime) << c.n;
}

TEST(HashHelpersTest, GetPrime)
{
    // The primes 101 and 103 are passed over because the table goes straight to 107.
    EXPECT_EQ(HashHelpers::GetPrime(100), 107);
    EXPECT_EQ(HashHelpers::GetPrime(107), 107);
    EXPECT_EQ(HashHelpers::GetPrime(-5), 3);
    EXPECT_EQ(HashHelpers::GetPrime(7199369), 7199369);
    // Past the table: trial division from (min | 1) upward.
    EXPECT_EQ(HashHelpers::GetPrime(7199370), 7199371);
    // At the top of the int range the argument itself comes back, although it is even.
    EXPECT_EQ(HashHelpers::GetPrime(INT_MAX - 1), INT_MAX - 1);
    EXPECT_EQ(HashHelpers::GetMinPrime(), 3);
}

} // namespace
