// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Checked integer division that reports a zero divisor through an error value.
//
// An error value, calc::Error, is empty, which means "no error", or shares an
// immutable message. An error is made new where a failure happens, so two
// failures give two errors with equal texts; copies of an error share it.
// Being immutable, an error and its copies may be read, copied and dropped on
// several threads at once, as std::shared_ptr allows.
//
// Making an error allocates. Running out of memory there is not a failure
// this library reports: it ends the program as it ends any program
// (std::bad_alloc, or an abort where exceptions are off).
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace calc {

class [[nodiscard]] Error {
 public:
  // No error.
  Error() noexcept = default;

  // A new error with the given message.
  explicit Error(std::string_view message)
      : message_(std::make_shared<const std::string>(message)) {}

  // True exactly when this holds an error, whatever its message.
  explicit operator bool() const noexcept { return message_ != nullptr; }

  // The message, or an empty view for no error; valid while this error or a
  // copy lives. A moved-from error is empty.
  [[nodiscard]] std::string_view message() const noexcept {
    return message_ != nullptr ? std::string_view(*message_) : std::string_view();
  }

 private:
  std::shared_ptr<const std::string> message_;
};

// The two results of a division: the quotient, then the error value.
struct [[nodiscard]] Result {
  std::int64_t quotient = 0;
  Error err;
};

// Divides dividend by divisor, truncating toward zero. A zero divisor is the
// only failure: it gives quotient 0 and a new "division by zero" error. The
// most negative value over -1, whose quotient does not fit, gives the
// two's-complement result, the dividend itself.
[[nodiscard]] inline Result simpleCalculator(std::int64_t dividend, std::int64_t divisor) {
  if (divisor == 0) {
    Error err("division by zero");
    return {0, std::move(err)};
  }
  if (divisor == -1 && dividend == (std::numeric_limits<std::int64_t>::min)()) {
    return {dividend, Error()};  // a plain division would trap on x86-64
  }
  return {dividend / divisor, Error()};
}

}  // namespace calc
