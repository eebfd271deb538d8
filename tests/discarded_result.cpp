// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Must draw a warning: the result of simpleCalculator is thrown away.
#include "simple_calculator.hpp"

int main() {
  calc::simpleCalculator(10, 5);
  return 0;
}
