// Checked integer division that reports a zero divisor through an error value.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace calc {

// An error value: empty (no error) or a shared, immutable message.
// An empty value owns nothing, so creating, copying and testing one never
// allocates; an error is made only where a failure happens.
class [[nodiscard]] Error {
 public:
  Error() noexcept = default;

  explicit Error(std::string_view message)
      : message_(std::make_shared<const std::string>(message)) {}

  // True exactly when this holds an error.
  explicit operator bool() const noexcept { return message_ != nullptr; }

  // The error's text, or "<nil>" when empty.
  [[nodiscard]] std::string_view message() const noexcept {
    return message_ ? std::string_view(*message_) : std::string_view("<nil>");
  }

 private:
  std::shared_ptr<const std::string> message_;
};

// The two results of a division: the quotient, then the error value.
struct [[nodiscard]] Result {
  std::int64_t quotient;
  Error err;
};

// Divides dividend by divisor, truncating toward zero. A zero divisor is the
// only failure: it yields quotient 0 and a new "division by zero" error.
[[nodiscard]] inline Result simpleCalculator(std::int64_t dividend, std::int64_t divisor) {
  if (divisor == 0) {
    Error err("division by zero");
    return {0, std::move(err)};
  }
  // The most negative value over -1 overflows (and traps on x86-64);
  // give the two's-complement result, which is the dividend itself.
  if (divisor == -1 && dividend == std::numeric_limits<std::int64_t>::min()) {
    return {dividend, Error()};
  }
  return {dividend / divisor, Error()};
}

}  // namespace calc
