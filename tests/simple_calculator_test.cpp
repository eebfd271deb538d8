// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// On Windows the header must compile after <windows.h> with its min and max
// macros, as the SDK defines them by default.
#if defined(_WIN32)
#undef NOMINMAX
#include <windows.h>
#endif

#include "simple_calculator.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "alloc_counter.hpp"

namespace {

using calc::Error;
using calc::Result;
using calc::simpleCalculator;
using namespace std::string_view_literals;

// An error is three words at most: it travels in every result.
static_assert(sizeof(Error) <= 3 * sizeof(void*));
static_assert(std::is_nothrow_copy_constructible_v<Error> &&
              std::is_nothrow_move_assignable_v<Error>);

constexpr std::int64_t kMin = (std::numeric_limits<std::int64_t>::min)();
constexpr std::int64_t kMax = (std::numeric_limits<std::int64_t>::max)();

struct DivisionCase {
  std::int64_t dividend;
  std::int64_t divisor;
  std::int64_t quotient;
};

void PrintTo(const DivisionCase& c, std::ostream* os) {
  *os << c.dividend << " / " << c.divisor << " = " << c.quotient;
}

class DividesTest : public testing::TestWithParam<DivisionCase> {};

TEST_P(DividesTest, GivesQuotientAndEmptyError) {
  const auto& c = GetParam();
  auto [quotient, err] = simpleCalculator(c.dividend, c.divisor);
  EXPECT_EQ(quotient, c.quotient);
  EXPECT_FALSE(err);
  EXPECT_EQ(err.message(), "<nil>");
}

INSTANTIATE_TEST_SUITE_P(Quotients, DividesTest,
                         testing::Values(
                             // Quotient 2, as the program prints it.
                             DivisionCase{10, 5, 2}, DivisionCase{-6, -3, 2}, DivisionCase{5, 2, 2},
                             // Exact and zero quotients.
                             DivisionCase{0, 7, 0}, DivisionCase{1, 2, 0}, DivisionCase{-1, 2, 0},
                             DivisionCase{7, 1, 7}, DivisionCase{7, -1, -7},
                             // Unlike signs truncate toward zero.
                             DivisionCase{-7, 2, -3}, DivisionCase{7, -2, -3},
                             DivisionCase{-7, -2, 3},
                             // Extremes.
                             DivisionCase{kMax, 1, kMax}, DivisionCase{kMax, -1, -kMax},
                             DivisionCase{kMin, 1, kMin}, DivisionCase{kMin, 2, kMin / 2},
                             DivisionCase{kMin, kMin, 1}, DivisionCase{kMax, kMax, 1},
                             DivisionCase{kMax, kMin, 0}, DivisionCase{kMin, kMax, -1},
                             // Overflows in two's complement; wraps to the dividend.
                             DivisionCase{kMin, -1, kMin}));

class ZeroDivisorTest : public testing::TestWithParam<std::int64_t> {};

TEST_P(ZeroDivisorTest, GivesZeroAndDivisionByZero) {
  auto [quotient, err] = simpleCalculator(GetParam(), 0);
  EXPECT_EQ(quotient, 0);
  EXPECT_TRUE(err);
  EXPECT_EQ(err.message(), "division by zero");
}

INSTANTIATE_TEST_SUITE_P(AnyDividend, ZeroDivisorTest, testing::Values(0, 1, -1, 10, kMax, kMin));

// The states an error value can be in, each with what it must show and the
// allocations its making takes: one for a new error, none for anything else.
struct ErrorFixture {
  Error original{"division by zero"};
  Error other{"disk on fire"};
};

struct ErrorStateCase {
  const char* name;
  Error (*make)(ErrorFixture&);
  bool isError;
  std::string_view message;
  std::size_t allocations;
};

void PrintTo(const ErrorStateCase& c, std::ostream* os) { *os << c.name; }

class ErrorStateTest : public testing::TestWithParam<ErrorStateCase> {};

TEST_P(ErrorStateTest, ShowsItsStateAndAllocatesAsDocumented) {
  const auto& c = GetParam();
  const std::size_t live = alloc_counter::live();
  {
    ErrorFixture fixture;
    const std::size_t before = alloc_counter::count();
    const Error err = c.make(fixture);
    EXPECT_EQ(alloc_counter::count() - before, c.allocations);
    EXPECT_EQ(static_cast<bool>(err), c.isError);
    EXPECT_EQ(err.message(), c.message);
  }
  EXPECT_EQ(alloc_counter::live(), live) << "a block outlived every error that shared it";
}

INSTANTIATE_TEST_SUITE_P(
    States, ErrorStateTest,
    testing::Values(
        ErrorStateCase{"DefaultConstructed", [](ErrorFixture&) { return Error(); }, false, "<nil>",
                       0},
        ErrorStateCase{"MovedFrom",
                       [](ErrorFixture& f) {
                         const Error taken = std::move(f.original);
                         static_cast<void>(taken);
                         return f.original;  // NOLINT(bugprone-use-after-move)
                       },
                       false, "<nil>", 0},
        ErrorStateCase{"MoveAssignedFrom",
                       [](ErrorFixture& f) {
                         f.other = std::move(f.original);
                         return f.original;  // NOLINT(bugprone-use-after-move)
                       },
                       false, "<nil>", 0},
        ErrorStateCase{"MoveAssignedOverAnother",
                       [](ErrorFixture& f) {
                         f.other = std::move(f.original);
                         return f.other;
                       },
                       true, "division by zero", 0},
        ErrorStateCase{"EmptyText", [](ErrorFixture&) { return Error(""); }, true, "", 1},
        ErrorStateCase{"TextWithInnerNul", [](ErrorFixture&) { return Error("disk\0on fire"); },
                       true, "disk\0on fire"sv, 1},
        ErrorStateCase{"DivisionByZero", [](ErrorFixture&) { return Error("division by zero"); },
                       true, "division by zero", 1},
        ErrorStateCase{"Copied", [](ErrorFixture& f) { return Error(f.original); }, true,
                       "division by zero", 0},
        ErrorStateCase{"CopyAssignedOverAnother",
                       [](ErrorFixture& f) {
                         f.other = f.original;
                         return f.other;
                       },
                       true, "division by zero", 0},
        ErrorStateCase{"CopyAssignedToItself",
                       [](ErrorFixture& f) {
                         const Error& same = f.original;
                         f.original = same;
                         return f.original;
                       },
                       true, "division by zero", 0},
        ErrorStateCase{"MadeWhenMemoryIsOut",
                       [](ErrorFixture&) {
                         const alloc_counter::Failing failing;
                         return Error("division by zero");
                       },
                       true, "division by zero", 1}),
    [](const testing::TestParamInfo<ErrorStateCase>& paramInfo) {
      return std::string(paramInfo.param.name);
    });

TEST(ErrorTest, CarriesItsTextUnchanged) {
  const Error err("disk on fire: <nil> is not a message");
  EXPECT_TRUE(err);
  EXPECT_EQ(err.message(), "disk on fire: <nil> is not a message");
}

TEST(ErrorTest, EachFailureMakesANewError) {
  const auto first = simpleCalculator(1, 0);
  const auto second = simpleCalculator(1, 0);
  EXPECT_EQ(first.err.message(), second.err.message());
  EXPECT_NE(first.err.message().data(), second.err.message().data());
}

TEST(ErrorTest, CopiesReferToTheSameError) {
  const Error original = simpleCalculator(3, 0).err;
  const Error copy = original;  // NOLINT(performance-unnecessary-copy-initialization)
  EXPECT_TRUE(copy);
  EXPECT_EQ(copy.message().data(), original.message().data());
}

// With no memory to be had, a zero divisor is still reported, from the text
// where it lies, and nothing is thrown.
TEST(ErrorTest, OutOfMemoryStillReportsDivisionByZero) {
  static_assert(noexcept(simpleCalculator(1, 0)));
  Result result;
  {
    const alloc_counter::Failing failing;
    result = simpleCalculator(10, 0);
  }
  EXPECT_EQ(result.quotient, 0);
  EXPECT_TRUE(result.err);
  EXPECT_EQ(result.err.message(), "division by zero");
  EXPECT_EQ(result.err.message().data(), calc::kDivisionByZero.view().data());
}

TEST(AllocationTest, SuccessPathAllocatesNothing) {
  const std::size_t before = alloc_counter::count();
  auto [quotient, err] = simpleCalculator(10, 5);
  const std::size_t after = alloc_counter::count();
  EXPECT_EQ(after - before, 0U);
  EXPECT_EQ(quotient, 2);
  EXPECT_FALSE(err);
}

TEST(AllocationTest, FailurePathAllocatesOnceAndFreesOnce) {
  const std::size_t before = alloc_counter::count();
  {
    auto [quotient, err] = simpleCalculator(10, 0);
    EXPECT_EQ(alloc_counter::count() - before, 1U);
    EXPECT_TRUE(err);
    EXPECT_EQ(quotient, 0);
    alloc_counter::watch(err.message().data());
  }
  EXPECT_EQ(alloc_counter::watchedFrees(), 1U);
}

}  // namespace
