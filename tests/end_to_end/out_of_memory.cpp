// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Preloaded into a program (LD_PRELOAD), makes each allocation through
// operator new fail once the program's libraries have started, as when
// memory has run out: the plain form throws std::bad_alloc, the nothrow form
// gives null. Before, each is made as asked: the program's own code runs
// only after every library's initialisers, this one's among them.

#include <cstddef>
#include <new>

#include "preloaded.hpp"

namespace {

bool memoryOut = false;

[[gnu::constructor]] void loaded() { memoryOut = true; }

}  // namespace

// NOLINTBEGIN(misc-new-delete-overloads): the matching deletes stay the library's
void* operator new(std::size_t size) {
  if (memoryOut) {
    throw std::bad_alloc();
  }
  return preloaded::next<void*(std::size_t)>("_Znwm")(size);
}

void* operator new(std::size_t size, const std::nothrow_t& nothrow) noexcept {
  if (memoryOut) {
    return nullptr;
  }
  return preloaded::next<void*(std::size_t, const std::nothrow_t&)>("_ZnwmRKSt9nothrow_t")(size,
                                                                                           nothrow);
}
// NOLINTEND(misc-new-delete-overloads)
