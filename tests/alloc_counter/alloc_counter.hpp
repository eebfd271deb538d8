// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Counts calls of the global operator new and operator delete, and can make
// allocations fail. Each block it hands out is guarded at its end: a write
// past it ends the run when the block is freed.
#pragma once

#include <cstddef>

namespace alloc_counter {

// Allocations asked for so far by the calling thread, failed ones included.
std::size_t count() noexcept;

// Blocks allocated and not yet freed, by any thread.
std::size_t live() noexcept;

// From now on, counts the frees of the block that holds `inside`, by any
// thread; watchedFrees() gives that count.
void watch(const void* inside) noexcept;
std::size_t watchedFrees() noexcept;

// While one lives, every allocation by the calling thread fails: the nothrow
// operator new gives null, the plain one throws std::bad_alloc.
class Failing {
 public:
  Failing() noexcept;
  ~Failing();
  Failing(const Failing&) = delete;
  Failing& operator=(const Failing&) = delete;
  Failing(Failing&&) = delete;
  Failing& operator=(Failing&&) = delete;
};

}  // namespace alloc_counter
