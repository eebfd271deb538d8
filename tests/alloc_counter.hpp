// Counts calls of the global operator new made by this thread.
#pragma once

#include <cstddef>

namespace alloc_counter {

// Allocations made so far by the calling thread.
std::size_t count() noexcept;

}  // namespace alloc_counter
