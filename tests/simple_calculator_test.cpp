// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Unit tests of the routine, its error value and the result line, on the
// target. On Windows the header must compile after <windows.h> with its min
// and max macros, as the SDK defines them by default.
#if defined(_WIN32)
#include <windows.h>
#endif

#include "simple_calculator.hpp"

#include <gtest/gtest.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
#if !defined(__wasi__)  // which has no threads
#include <latch>
#include <thread>
#endif
#if defined(__linux__)
#include <sched.h>
#endif

#include "result_line.hpp"

#include "failing_allocation.hpp"

namespace {

using calc::Error;
using calc::simpleCalculator;
using namespace std::string_view_literals;

constexpr std::int64_t kMin = (std::numeric_limits<std::int64_t>::min)();
constexpr std::int64_t kMax = (std::numeric_limits<std::int64_t>::max)();
// The message of a zero divisor's error.
constexpr std::string_view kDivisionByZero = "division by zero";

struct DivisionCase {
  std::int64_t dividend;
  std::int64_t divisor;
  std::int64_t quotient;
};

void PrintTo(const DivisionCase& c, std::ostream* os) {
  *os << c.dividend << " / " << c.divisor << " = " << c.quotient;
}

class DividesTest : public testing::TestWithParam<DivisionCase> {};

TEST_P(DividesTest, GivesQuotientAndNoError) {
  const auto& c = GetParam();
  const auto [quotient, err] = simpleCalculator(c.dividend, c.divisor);
  EXPECT_EQ(quotient, c.quotient);
  EXPECT_FALSE(err);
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
  const auto [quotient, err] = simpleCalculator(GetParam(), 0);
  EXPECT_EQ(quotient, 0);
  EXPECT_TRUE(err);
  EXPECT_EQ(err.message(), kDivisionByZero);
}

INSTANTIATE_TEST_SUITE_P(AnyDividend, ZeroDivisorTest, testing::Values(0, 1, -1, 10, kMax, kMin));

// The states an error value can be in, and what each shows.
struct ErrorStateCase {
  const char* name;
  Error (*make)();
  bool isError;
  std::string_view message;
};

void PrintTo(const ErrorStateCase& c, std::ostream* os) { *os << c.name; }

class ErrorStateTest : public testing::TestWithParam<ErrorStateCase> {};

TEST_P(ErrorStateTest, ShowsItsState) {
  const auto& c = GetParam();
  const Error err = c.make();
  EXPECT_EQ(static_cast<bool>(err), c.isError);
  EXPECT_EQ(err.message(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    States, ErrorStateTest,
    testing::Values(ErrorStateCase{"Empty", [] { return Error(); }, false, ""},
                    ErrorStateCase{"MovedFrom",
                                   [] {
                                     Error err("disk on fire");
                                     const Error taken = std::move(err);
                                     static_cast<void>(taken);
                                     return err;  // NOLINT(bugprone-use-after-move)
                                   },
                                   false, ""},
                    ErrorStateCase{"MovedInto",
                                   [] {
                                     Error err;
                                     err = Error("disk on fire");
                                     return err;
                                   },
                                   true, "disk on fire"},
                    // Telling an error apart from none is the truth test's, whatever the text.
                    ErrorStateCase{"NilText", [] { return Error("<nil>"); }, true, "<nil>"},
                    ErrorStateCase{"EmptyText", [] { return Error(""); }, true, ""},
                    ErrorStateCase{"TextWithInnerNul", [] { return Error("disk\0on fire"sv); },
                                   true, "disk\0on fire"sv},
                    // Any text, which the error keeps past the life of its source.
                    ErrorStateCase{"TextFromAString",
                                   [] {
                                     std::string text = "disk ";
                                     text += "on fire";
                                     return Error(text);
                                   },
                                   true, "disk on fire"}),
    [](const testing::TestParamInfo<ErrorStateCase>& paramInfo) {
      return std::string(paramInfo.param.name);
    });

// An error is told from none by a truth test alone: it converts to nothing,
// and there is no comparing two errors.
static_assert(std::is_constructible_v<bool, Error>, "if (err) compiles");
static_assert(!std::is_convertible_v<Error, bool> && !std::is_convertible_v<Error, int>);
static_assert(!std::equality_comparable<Error>);

#if defined(__cpp_exceptions)
// Out of memory while a zero divisor's error is made: that ends the call
// with std::bad_alloc, and never gives no error, a failure seen as success.
TEST(ErrorTest, OutOfMemoryIsNeverNoError) {
  test::failNextAllocation = true;
  try {
    const auto [quotient, err] = simpleCalculator(1, 0);
    EXPECT_TRUE(err) << "out of memory, a zero divisor gave no error";
    EXPECT_EQ(err.message(), kDivisionByZero);
  } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): what it should do
  }
  test::failNextAllocation = false;
}
#endif

TEST(ErrorTest, EachFailureMakesANewError) {
  const auto first = simpleCalculator(1, 0);
  const auto second = simpleCalculator(1, 0);
  EXPECT_EQ(first.err.message(), second.err.message());
  EXPECT_NE(first.err.message().data(), second.err.message().data());
}

TEST(ErrorTest, CopiesShareTheError) {
  const Error original = simpleCalculator(3, 0).err;
  Error copy = original;
  EXPECT_TRUE(copy);
  EXPECT_EQ(copy.message().data(), original.message().data());
  copy = Error();
  EXPECT_EQ(original.message(), kDivisionByZero) << "dropping a copy changed the original";
}

#if !defined(__wasi__)
// The hardware threads this process may run on.
unsigned hardwareThreads() {
#if defined(__linux__)
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof(cpus), &cpus) == 0) {
    return static_cast<unsigned>(CPU_COUNT(&cpus));
  }
#endif
  return std::thread::hardware_concurrency();
}

// An error and its copies are read, copied and dropped on several threads at
// once. A count of copies that is not atomic is a data race here, which
// ThreadSanitizer (the sanitize-thread workflow, unoptimised so that no copy
// folds away) reports on every run.
TEST(ErrorTest, MayBeCopiedAndDroppedOnSeveralThreadsAtOnce) {
  if (hardwareThreads() < 2) {
    GTEST_SKIP() << "fewer than two hardware threads: nothing would run at once";
  }
  constexpr int kThreads = 8;
  constexpr int kCopies = 100'000;
  const Error shared = simpleCalculator(1, 0).err;
  std::latch start(kThreads);
  std::vector<int> misread(kThreads, 0);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int i = 0; i < kCopies; ++i) {
        const Error copy = shared;  // NOLINT(performance-unnecessary-copy-initialization)
        misread[static_cast<std::size_t>(t)] += copy.message() == kDivisionByZero ? 0 : 1;
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(misread, std::vector<int>(kThreads, 0));
  EXPECT_EQ(shared.message(), kDivisionByZero);
}
#endif

// The line for a result pair, the longest the program can form among them:
// the most negative quotient with the error's text.
struct LineCase {
  std::int64_t quotient;
  Error err;
  std::string_view line;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << testing::PrintToString(c.line); }

class ResultLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ResultLineTest, IsQuotientBlankErrorLineFeed) {
  const auto& c = GetParam();
  EXPECT_EQ(resultLine(c.quotient, c.err), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ResultLineTest,
    testing::Values(LineCase{2, Error(), "2 <nil>\n"},
                    LineCase{0, Error("division by zero"), "0 division by zero\n"},
                    LineCase{-7, Error("<nil>"), "-7 <nil>\n"}, LineCase{5, Error(""), "5 \n"},
                    LineCase{kMax, Error(), "9223372036854775807 <nil>\n"},
                    LineCase{kMin, Error("division by zero"),
                             "-9223372036854775808 division by zero\n"}));

}  // namespace
