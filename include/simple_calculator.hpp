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

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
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

  // True exactly when this holds an error, whatever its text.
  explicit operator bool() const noexcept { return text_ != nullptr; }

  // The error's text, or "<nil>" when empty; valid while this error or a copy lives.
  [[nodiscard]] std::string_view message() const noexcept {
    return text_ ? std::string_view(text_.get(), size_) : std::string_view("<nil>");
  }

 private:
  std::shared_ptr<const char[]> text_;  // null when empty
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
// The error's one allocation holds a shared_ptr's control block and, behind
// it, a copy of the text; the pointer is aliased to the text. The block is
// allocated first, without exceptions, and only then handed to
// std::allocate_shared, which therefore cannot fail. Where the allocation
// fails, the pointer refers to the literal itself and owns nothing.

namespace detail {

// Room for a control block in front of the text: every standard library's
// block for one char fits, those that count under a mutex (libstdc++ on
// riscv64) included, which allocate() checks when compiling.
inline constexpr std::size_t kControlBlockRoom = 128;

// Gives std::allocate_shared the block allocated for it, and frees it with
// the block.
template <class T>
class PreallocatedAllocator {
 public:
  using value_type = T;

  explicit PreallocatedAllocator(void* block) noexcept : block_(block) {}
  template <class U>
  PreallocatedAllocator(const PreallocatedAllocator<U>& other) noexcept : block_(other.block_) {}

  // Called once, for one control block.
  T* allocate(std::size_t /*n*/) noexcept {
    static_assert(sizeof(T) <= kControlBlockRoom, "no room for the control block");
    static_assert(alignof(T) <= alignof(std::max_align_t), "the control block is overaligned");
    return static_cast<T*>(block_);
  }
  void deallocate(T* block, std::size_t /*n*/) noexcept { ::operator delete(block); }

  // Any one of them can free what another allocated.
  template <class U>
  bool operator==(const PreallocatedAllocator<U>& /*other*/) const noexcept {
    return true;
  }

 private:
  template <class U>
  friend class PreallocatedAllocator;

  void* block_;
};

}  // namespace detail

// cppcheck-suppress passedByValue ; a Text is a view, two words
inline Error::Error(Text message) noexcept : size_(message.view().size()) {
  const std::string_view text = message.view();
  void* block = ::operator new(detail::kControlBlockRoom + text.size(), std::nothrow);
  if (block == nullptr) {
    text_ = std::shared_ptr<const char[]>(std::shared_ptr<const char[]>(), text.data());
    return;
  }
  char* room = static_cast<char*>(block) + detail::kControlBlockRoom;
  text.copy(room, text.size());
  auto owner = std::allocate_shared<char>(detail::PreallocatedAllocator<char>(block));
  // Shares the block's ownership: a move where the library has C++20's
  // aliasing move, a copy with libc++ 14.
  // NOLINTNEXTLINE(performance-move-const-arg)
  text_ = std::shared_ptr<const char[]>(std::move(owner), room);
}

}  // namespace calc
