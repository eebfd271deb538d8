// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Uses the routine from another project: exits 0 when a zero divisor gives
// quotient 0 and the error "division by zero", and a nonzero one the
// quotient and no error; else says what it expected and what it got.
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "simple_calculator.hpp"

namespace {

// A quotient and an error, told apart from none: 0 and "division by zero", 2 and no error.
std::string shown(std::int64_t quotient, bool isError, std::string_view message) {
  std::string text = std::to_string(quotient);
  text += " and ";
  if (isError) {
    text += '"';
    text += message;
    text += '"';
  } else {
    text += "no error";
  }
  return text;
}

bool gives(std::int64_t dividend, std::int64_t divisor, std::int64_t quotient,
           std::string_view message) {
  const auto got = calc::simpleCalculator(dividend, divisor);
  const auto expected = shown(quotient, !message.empty(), message);
  const auto actual = shown(got.quotient, static_cast<bool>(got.err), got.err.message());
  if (actual != expected) {
    std::cerr << "simpleCalculator(" << dividend << ", " << divisor << "): expected " << expected
              << ", got " << actual << '\n';
  }
  return actual == expected;
}

}  // namespace

int main() {
  const bool failing = gives(1, 0, 0, "division by zero");
  const bool dividing = gives(10, 5, 2, "");
  return failing && dividing ? 0 : 1;
}
