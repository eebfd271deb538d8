// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The program's own allocation functions (nothrow_new.cpp), seen from malloc
// and free: the linker routes both through the wrappers below.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>

#include "simple_calculator.hpp"

// libstdc++ declares it only where the compiler makes sized deallocations
// (not clang before 19); the program defines it all the same.
// NOLINTNEXTLINE(readability-redundant-declaration)
void operator delete(void* block, std::size_t size) noexcept;

// Volatile: the compiler takes malloc and free to write no memory of ours,
// and with link-time optimization it sees them called right where these change.
namespace {
void* volatile lastAllocated = nullptr;
const void* volatile watched = nullptr;
volatile std::size_t watchedFrees = 0;
}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-identifier-naming)
extern "C" {
void* __real_malloc(std::size_t size);
void __real_free(void* block);

void* __wrap_malloc(std::size_t size) {
  lastAllocated = __real_malloc(size);
  return lastAllocated;
}
void __wrap_free(void* block) {
  if (block != nullptr && block == watched) {
    watchedFrees = watchedFrees + 1;
  }
  __real_free(block);
}

// Read by AddressSanitizer, where it is linked in. The program's deletes free
// what the library's plain operator new gave, which it takes from malloc;
// ASan's own operator new is not malloc to it.
const char* __asan_default_options() { return "alloc_dealloc_mismatch=0"; }
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-identifier-naming)

namespace {

void watch(const void* block) {
  watched = block;
  watchedFrees = 0;
}

std::size_t freesOfWatched() { return watchedFrees; }

TEST(NothrowNewTest, AnErrorOwnsTheBlockItsTextLiesIn) {
  {
    lastAllocated = nullptr;
    const calc::Error err(calc::kDivisionByZero);
    void* const block = lastAllocated;
    ASSERT_NE(block, nullptr) << "operator new gave no memory";
    EXPECT_NE(err.message().data(), calc::kDivisionByZero.view().data())
        << "the error borrowed the literal";
    EXPECT_EQ(err.message(), calc::kDivisionByZero.view());
    watch(block);
  }
  EXPECT_EQ(freesOfWatched(), 1U) << "dropping the error did not free its block";
}

struct DeleteCase {
  const char* name;
  void (*release)(void* block, std::size_t size);
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class DeleteTest : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteTest, FreesTheBlock) {
  constexpr std::size_t kSize = 24;
  void* block = ::operator new(kSize, std::nothrow);
  ASSERT_NE(block, nullptr);
  watch(block);
  GetParam().release(block, kSize);
  EXPECT_EQ(freesOfWatched(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Deletes, DeleteTest,
    testing::Values(
        DeleteCase{"Unsized", [](void* block, std::size_t) { ::operator delete(block); }},
        DeleteCase{"Sized", [](void* block, std::size_t size) { ::operator delete(block, size); }}),
    [](const testing::TestParamInfo<DeleteCase>& paramInfo) {
      return std::string(paramInfo.param.name);
    });

}  // namespace
