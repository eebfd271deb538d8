// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Checked integer division that reports a zero divisor through an error value.
//
// An error value, calc::Error, is either empty, which means "no error", or
// refers to an immutable message. The empty value owns nothing: creating,
// copying, moving and testing one never allocates. An error is made only where
// a failure happens, in one allocation that holds its text, and each failure
// makes a new one. Copies of an error share it. Once made, an error never
// changes: its copies may be read, copied and dropped on several threads at once.
//
// Making an error never fails and never throws: should its one allocation
// fail, the error refers to its text where it lies, in static storage. That is
// why an error's text is a string literal (calc::Error::Text). Such an error
// is an error all the same; only copies of it share nothing.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <string_view>
#include <utility>

namespace calc {

class [[nodiscard]] Error {
 public:
  // A message with static storage duration: a string literal, checked when
  // compiling.
  class Text {
   public:
    template <std::size_t N>
    consteval Text(const char (&literal)[N]) noexcept  // converts implicitly: Error("...")
        : view_(literal, N - 1) {}
    [[nodiscard]] constexpr std::string_view view() const noexcept { return view_; }

   private:
    std::string_view view_;
  };

  // No error.
  Error() noexcept = default;

  // A new error with the given text.
  explicit Error(Text message) noexcept;

  // Copies share the error; a moved-from error is empty.
  Error(const Error& other) noexcept;
  Error(Error&& other) noexcept;
  Error& operator=(const Error& other) noexcept;
  Error& operator=(Error&& other) noexcept;
  ~Error();

  // True exactly when this holds an error, whatever its text.
  explicit operator bool() const noexcept { return text_ != nullptr; }

  // The error's text, or "<nil>" when empty; valid while this error or a copy lives.
  [[nodiscard]] std::string_view message() const noexcept {
    return text_ != nullptr ? std::string_view(text_, size_) : std::string_view("<nil>");
  }

 private:
  struct Block;

  void swap(Error& other) noexcept;

  Block* block_ = nullptr;      // the shared allocation; null when empty or out of memory
  const char* text_ = nullptr;  // null exactly when empty
  std::size_t size_ = 0;
};

// The two results of a division: the quotient, then the error value.
struct [[nodiscard]] Result {
  std::int64_t quotient = 0;
  Error err;
};

// The text of the one failure.
inline constexpr Error::Text kDivisionByZero = "division by zero";

// Divides dividend by divisor, truncating toward zero. A zero divisor is the
// only failure: it yields quotient 0 and a new "division by zero" error. The
// most negative value over -1, whose quotient does not fit, yields the
// two's-complement result, the dividend itself. Never throws.
[[nodiscard]] inline Result simpleCalculator(std::int64_t dividend, std::int64_t divisor) noexcept {
  if (divisor == 0) {
    Error err(kDivisionByZero);
    return {0, std::move(err)};
  }
  if (divisor == -1 && dividend == (std::numeric_limits<std::int64_t>::min)()) {
    return {dividend, Error()};  // a plain division would trap on x86-64
  }
  return {dividend / divisor, Error()};
}

// ---------------------------------------------------------------------------
// How an error is made. What follows is representation, not contract.
//
// An error's one allocation is a Block: the count of the errors that share
// it, and behind it a copy of the text. A copy adds one to the count; the
// last one dropped frees the block. Where the allocation fails, the error
// refers to the literal itself and has no block.

struct Error::Block {
  std::atomic<std::size_t> count{1};

  [[nodiscard]] char* text() noexcept { return static_cast<char*>(static_cast<void*>(this + 1)); }
};

// cppcheck-suppress passedByValue ; a Text is a view, two words
inline Error::Error(Text message) noexcept
    : text_(message.view().data()), size_(message.view().size()) {
  const std::string_view text = message.view();
  void* room = ::operator new(sizeof(Block) + text.size(), std::nothrow);
  if (room == nullptr) {
    return;
  }
  block_ = ::new (room) Block;
  text_ = block_->text();
  std::char_traits<char>::copy(block_->text(), text.data(), text.size());
}

inline Error::Error(const Error& other) noexcept
    : block_(other.block_), text_(other.text_), size_(other.size_) {
  if (block_ != nullptr) {
    // A new share needs no ordering: the block is reached through `other`.
    block_->count.fetch_add(1, std::memory_order_relaxed);
  }
}

inline Error::Error(Error&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)),
      text_(std::exchange(other.text_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

inline Error& Error::operator=(const Error& other) noexcept {
  Error copy(other);
  swap(copy);
  return *this;
}

inline Error& Error::operator=(Error&& other) noexcept {
  Error taken(std::move(other));
  swap(taken);
  return *this;
}

inline Error::~Error() {
  // The last share frees the block after every other share is done with it.
  // A sole share, the usual case, needs no read-modify-write: no other thread
  // can copy it while it is being dropped.
  if (block_ != nullptr && (block_->count.load(std::memory_order_acquire) == 1 ||
                            block_->count.fetch_sub(1, std::memory_order_acq_rel) == 1)) {
    block_->~Block();
    ::operator delete(block_);
  }
}

inline void Error::swap(Error& other) noexcept {
  std::swap(block_, other.block_);
  std::swap(text_, other.text_);
  std::swap(size_, other.size_);
}

}  // namespace calc
