// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Makes the divisions and writes each result pair on a line of its own.
#include <array>
#include <cstdint>
#include <utility>

#include "platform.hpp"
#include "result_line.hpp"
#include "simple_calculator.hpp"

int main() {
  platform::prepareStdout();
  // A quotient of 2, a zero divisor, and a quotient of 2 again.
  constexpr auto divisions =
      std::to_array<std::pair<std::int64_t, std::int64_t>>({{10, 5}, {10, 0}, {-6, -3}});
  for (const auto& [dividend, divisor] : divisions) {
    const auto [quotient, err] = calc::simpleCalculator(dividend, divisor);
    platform::writeStdout(resultLine(quotient, err));
  }
  return 0;
}
