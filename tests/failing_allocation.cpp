// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The allocation functions, replaced for the unit tests so that one
// allocation can be made to fail; the other forms are the defaults, which
// call these. In a file of their own, so that no caller inlines them.
#include "failing_allocation.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

std::atomic<bool> test::failNextAllocation{false};

#if defined(__cpp_exceptions)  // the test that uses it needs them
// NOLINTBEGIN(cppcoreguidelines-no-malloc,misc-new-delete-overloads)
void* operator new(std::size_t size) {
  void* const memory =
      test::failNextAllocation.exchange(false) ? nullptr : std::malloc(size + (size == 0 ? 1 : 0));
  if (memory == nullptr) {
    throw std::bad_alloc();
  }
  return memory;
}

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
  return test::failNextAllocation.exchange(false) ? nullptr
                                                  : std::malloc(size + (size == 0 ? 1 : 0));
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*unused*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*unused*/) noexcept { std::free(memory); }
// NOLINTEND(cppcoreguidelines-no-malloc,misc-new-delete-overloads)
#endif
