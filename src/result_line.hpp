// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The line that shows one result pair.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "simple_calculator.hpp"

// The quotient in decimal, one blank, the error's message or "<nil>" for no
// error, and a line feed: the whole line, to be written at once.
inline std::string resultLine(std::int64_t quotient, const calc::Error& err) {
  // The longest quotient, "-9223372036854775808": a sign and digits10 + 1 digits.
  std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits{};
  char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), quotient).ptr;
  std::string line(digits.data(), end);
  line += ' ';
  line += err ? err.message() : std::string_view("<nil>");
  line += '\n';
  return line;
}
