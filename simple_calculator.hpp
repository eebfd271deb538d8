// Checked integer division that reports a zero divisor through an error value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

namespace calc {

namespace detail {

// Gives a shared_ptr's control block `extra` bytes of room behind it, so that
// an error's text lives in the block's one allocation. The start of that room
// is stored through `room` when the block is allocated.
template <class T>
class TrailingRoomAllocator {
 public:
  using value_type = T;

  TrailingRoomAllocator(std::size_t extra, char** room) noexcept : extra_(extra), room_(room) {}
  template <class U>
  TrailingRoomAllocator(const TrailingRoomAllocator<U>& other) noexcept
      : extra_(other.extra_), room_(other.room_) {}

  T* allocate(std::size_t n) {
    void* block = ::operator new(n * sizeof(T) + extra_);
    *room_ = static_cast<char*>(block) + n * sizeof(T);
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t /*n*/) noexcept { ::operator delete(block); }

  // Any one of them can free what another allocated.
  template <class U>
  bool operator==(const TrailingRoomAllocator<U>& /*other*/) const noexcept {
    return true;
  }

 private:
  template <class U>
  friend class TrailingRoomAllocator;

  std::size_t extra_;
  char** room_;  // read only while the block is allocated
};

}  // namespace detail

// An error value: empty (no error) or a shared, immutable message.
// An empty value owns nothing, so creating, copying and testing one never
// allocates; an error is made only where a failure happens, in one allocation.
class [[nodiscard]] Error {
 public:
  Error() noexcept = default;

  explicit Error(std::string_view message) : size_(message.size()) {
    char* room = nullptr;
    auto block =
        std::allocate_shared<char>(detail::TrailingRoomAllocator<char>(message.size(), &room));
    message.copy(room, message.size());
    // Shares the block's ownership: a move where the library has C++20's
    // aliasing move, a copy with libc++ 14.
    // NOLINTNEXTLINE(performance-move-const-arg)
    text_ = std::shared_ptr<const char[]>(std::move(block), room);
  }

  // True exactly when this holds an error.
  explicit operator bool() const noexcept { return text_ != nullptr; }

  // The error's text, or "<nil>" when empty; valid while this error or a copy lives.
  [[nodiscard]] std::string_view message() const noexcept {
    return text_ ? std::string_view(text_.get(), size_) : std::string_view("<nil>");
  }

 private:
  std::shared_ptr<const char[]> text_;
  std::size_t size_ = 0;
};

// The two results of a division: the quotient, then the error value.
struct [[nodiscard]] Result {
  std::int64_t quotient = 0;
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
