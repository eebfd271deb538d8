// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Makes three divisions and writes each result pair as one line.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "platform.hpp"
#include "simple_calculator.hpp"

namespace {

// "<quotient> <error text or <nil>>\n", formed whole in a fixed buffer: a
// line needs no heap.
class Line {
 public:
  Line(std::int64_t quotient, const calc::Error& err) noexcept {
    char* end = std::to_chars(bytes_.data(), bytes_.data() + kDigits, quotient).ptr;
    *end++ = ' ';
    const std::string_view text = err.message().substr(0, kText);
    end += text.copy(end, text.size());
    *end++ = '\n';
    size_ = static_cast<std::size_t>(end - bytes_.data());
  }

  [[nodiscard]] std::string_view bytes() const noexcept { return {bytes_.data(), size_}; }

 private:
  // "-9223372036854775808", and the longest text simpleCalculator gives.
  static constexpr std::size_t kDigits = std::numeric_limits<std::int64_t>::digits10 + 2;
  static constexpr std::size_t kText = calc::kDivisionByZero.view().size();

  std::array<char, kDigits + 1 + kText + 1> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace

int main() {
  platform::prepareStdout();

  constexpr std::array<std::pair<std::int64_t, std::int64_t>, 3> divisions{{
      {10, 5},
      {10, 0},
      {-6, -3},
  }};
  for (const auto& [dividend, divisor] : divisions) {
    auto [quotient, err] = calc::simpleCalculator(dividend, divisor);
    platform::writeStdout(Line(quotient, err).bytes());
  }
  return 0;
}
