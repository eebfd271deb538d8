// SPDX-License-Identifier: MIT
// Uses the routine from another project: exits 0 when a zero divisor is an error.
#include "simple_calculator.hpp"

int main() {
  auto [quotient, err] = calc::simpleCalculator(1, 0);
  return quotient == 0 && err ? 0 : 1;
}
