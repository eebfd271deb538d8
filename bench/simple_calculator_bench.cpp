// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Cost of one call of simpleCalculator on each path.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "simple_calculator.hpp"

namespace {

void divide(benchmark::State& state, std::int64_t divisor) {
  std::int64_t dividend = 10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dividend);
    benchmark::DoNotOptimize(divisor);
    auto result = calc::simpleCalculator(dividend, divisor);
    benchmark::DoNotOptimize(result);
  }
}

BENCHMARK_CAPTURE(divide, success, std::int64_t{5});
BENCHMARK_CAPTURE(divide, zero_divisor, std::int64_t{0});

}  // namespace

BENCHMARK_MAIN();
