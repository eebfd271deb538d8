// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Uses the routine from another project: exits 0 when a zero divisor gives an
// error and a nonzero one the quotient.
#include "simple_calculator.hpp"

int main() {
  const auto failed = calc::simpleCalculator(1, 0);
  const auto divided = calc::simpleCalculator(10, 5);
  const bool right = failed.quotient == 0 && failed.err &&
                     failed.err.message() == "division by zero" && divided.quotient == 2 &&
                     !divided.err;
  return right ? 0 : 1;
}
