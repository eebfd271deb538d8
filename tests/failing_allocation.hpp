// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// An allocation made to fail, for the unit tests (failing_allocation.cpp).
#pragma once

#include <atomic>

namespace test {

// Set, the next allocation through operator new fails, once.
// NOLINTNEXTLINE(bugprone-dynamic-static-initializers): declared here, constant-initialized
extern std::atomic<bool> failNextAllocation;

}  // namespace test
