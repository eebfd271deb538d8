// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Replaces the global operator new and operator delete to count allocations
// and frees. Each block sits behind a header that holds its size, and is
// followed by a guard.
#include "alloc_counter.hpp"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

thread_local std::size_t allocations = 0;
thread_local bool failing = false;
std::atomic<std::size_t> alive{0};
std::atomic<const unsigned char*> watched{nullptr};
std::atomic<std::size_t> watchedFreed{0};

// In front of each block: its size, in room that keeps the block aligned as
// malloc's are.
constexpr std::size_t kHeader = alignof(std::max_align_t);
static_assert(kHeader >= sizeof(std::size_t));
constexpr unsigned char kGuard[] = {0xde, 0xad, 0xbe, 0xef, 0xfe, 0xed, 0xfa, 0xce};

std::size_t sizeOf(const unsigned char* header) noexcept {
  std::size_t size = 0;
  std::memcpy(&size, header, sizeof size);
  return size;
}

}  // namespace

std::size_t alloc_counter::count() noexcept { return allocations; }
std::size_t alloc_counter::live() noexcept { return alive.load(); }

void alloc_counter::watch(const void* inside) noexcept {
  watched = static_cast<const unsigned char*>(inside);
  watchedFreed = 0;
}
std::size_t alloc_counter::watchedFrees() noexcept { return watchedFreed.load(); }

alloc_counter::Failing::Failing() noexcept { failing = true; }
alloc_counter::Failing::~Failing() { failing = false; }

// A replacement operator new has to take its memory from malloc.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++allocations;
  if (failing) {
    return nullptr;
  }
  auto* header = static_cast<unsigned char*>(std::malloc(kHeader + size + sizeof kGuard));
  if (header == nullptr) {
    return nullptr;
  }
  std::memcpy(header, &size, sizeof size);
  std::memcpy(header + kHeader + size, kGuard, sizeof kGuard);
  ++alive;
  return header + kHeader;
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

void operator delete(void* p) noexcept {
  if (p == nullptr) {
    return;
  }
  unsigned char* header = static_cast<unsigned char*>(p) - kHeader;
  const std::size_t size = sizeOf(header);
  if (std::memcmp(header + kHeader + size, kGuard, sizeof kGuard) != 0) {
    static_cast<void>(std::fputs("alloc_counter: a block was written past its end\n", stderr));
    std::abort();
  }
  // Compared as addresses: the watched one may lie in any block.
  const auto at = reinterpret_cast<std::uintptr_t>(watched.load());  // NOLINT
  const auto begin = reinterpret_cast<std::uintptr_t>(p);            // NOLINT
  if (at >= begin && at - begin < size) {
    ++watchedFreed;
  }
  --alive;
  std::free(header);
}
void operator delete(void* p, std::size_t /*size*/) noexcept { ::operator delete(p); }
// NOLINTEND(cppcoreguidelines-no-malloc)
