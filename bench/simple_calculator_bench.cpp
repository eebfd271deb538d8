// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Cost of one call of simpleCalculator on each path, with heap allocations per call.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "alloc_counter.hpp"
#include "simple_calculator.hpp"

namespace {

void divide(benchmark::State& state, std::int64_t divisor) {
  std::int64_t dividend = 10;
  const std::size_t before = alloc_counter::count();
  for (auto _ : state) {
    benchmark::DoNotOptimize(dividend);
    benchmark::DoNotOptimize(divisor);
    auto result = calc::simpleCalculator(dividend, divisor);
    benchmark::DoNotOptimize(result);
  }
  state.counters["allocs_per_call"] = benchmark::Counter(
      static_cast<double>(alloc_counter::count() - before), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(divide, success, std::int64_t{5});
BENCHMARK_CAPTURE(divide, zero_divisor, std::int64_t{0});

}  // namespace

BENCHMARK_MAIN();
