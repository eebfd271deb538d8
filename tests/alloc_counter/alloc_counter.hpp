// SPDX-License-Identifier: MIT
// Counts calls of the global operator new made by this thread, and can make
// them fail.
#pragma once

#include <cstddef>

namespace alloc_counter {

// Allocations asked for so far by the calling thread, failed ones included.
std::size_t count() noexcept;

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
