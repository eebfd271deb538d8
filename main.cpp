// Makes three divisions and writes each result pair as one line.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "platform.hpp"
#include "simple_calculator.hpp"

namespace {

// "<quotient> <error text or <nil>>\n", formed whole.
std::string formatLine(std::int64_t quotient, const calc::Error& err) {
  std::array<char, 20> digits{};  // "-9223372036854775808" is the longest
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), quotient).ptr;
  std::string line(digits.data(), end);
  line += ' ';
  line += err.message();
  line += '\n';
  return line;
}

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
    platform::writeStdout(formatLine(quotient, err));
  }
  return 0;
}
