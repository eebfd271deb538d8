// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The program's allocation functions, on malloc and free. Asked for memory
// without exceptions, operator new gives null when there is none; the C++
// runtime's own (libstdc++'s) throws and catches inside, and when memory is
// that short, even the exception cannot be made, which ends the program.
#include <cstddef>
#include <cstdlib>
#include <new>

// Replacements of the global functions must take their memory from malloc.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
// NOLINTEND(cppcoreguidelines-no-malloc)
