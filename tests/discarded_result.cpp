// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Must draw a warning at each line marked "discarded": a division's result,
// and an error and a result returned by functions not marked [[nodiscard]],
// whose types are.
#include "simple_calculator.hpp"

namespace {

calc::Error anError() { return calc::Error("disk on fire"); }
calc::Result aResult() { return {}; }

}  // namespace

int main() {
  calc::simpleCalculator(10, 5);  // discarded
  anError();                      // discarded
  aResult();                      // discarded
  return 0;
}
