#pragma once

// Every heap allocation of a benchmark program passes through the replaced global operator
// new, which counts it; benchmarks read the count around the code they measure.
namespace Bench {

long long Allocations();

} // namespace Bench
