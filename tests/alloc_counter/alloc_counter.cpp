// SPDX-License-Identifier: MIT
// Replaces the global operator new to count allocations per thread.
#include "alloc_counter.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
thread_local bool failing = false;
}  // namespace

std::size_t alloc_counter::count() noexcept { return allocations; }

alloc_counter::Failing::Failing() noexcept { failing = true; }
alloc_counter::Failing::~Failing() { failing = false; }

// A replacement operator new has to take its memory from malloc.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++allocations;
  return failing ? nullptr : std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
  if (void* p = ::operator new(size, std::nothrow)) {
    return p;
  }
#if defined(__cpp_exceptions)
  throw std::bad_alloc();
#else
  std::abort();  // built without exceptions (WASI): out of memory ends the run
#endif
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
// NOLINTEND(cppcoreguidelines-no-malloc)
