// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The program short of memory under Node.js, which runs the WASI build: built
// only into the suite whose launcher is Node.js.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "process.hpp"
#include "program.hpp"

namespace {

using process::Stdout;

// Through Node.js, the limit is the launcher's: below some size Node.js dies
// in its own start-up, or the launcher cannot compile the program and says
// so (exit status 70); either way nothing is written. From there on the
// program writes every line. Node.js would otherwise compile the program's
// functions as they are first called, and die between two lines when that
// fails.
TEST(LauncherMemoryLimitTest, ProgramRunsWholeOrNotAtAll) {
  if (program::kPrlimit.empty()) {
    ASSERT_FALSE(program::toolsRequired()) << "prlimit not found";
    GTEST_SKIP() << "prlimit not found";
  }
  constexpr std::uint64_t kMiB = std::uint64_t{1024} * 1024;
  // Whether the program ran whole at this limit; fails the test if it ran in part.
  const auto runsWhole = [](std::uint64_t limit) {
    const auto outcome =
        process::run(program::launch(Stdout::File, {"--data=" + std::to_string(limit)}));
    const auto at = std::to_string(limit / 1024) + " KiB";
    if (outcome.exited && outcome.exitCode == 0) {
      EXPECT_EQ(outcome.out, program::kOutput) << "at " << at;
      return true;
    }
    EXPECT_EQ(outcome.out, "") << "at " << at << " it stopped part way: " << outcome.err;
    if (outcome.exited) {
      EXPECT_EQ(outcome.exitCode, 70) << "at " << at << ": " << outcome.err;
      EXPECT_NE(outcome.err.find("cannot start"), std::string::npos) << outcome.err;
    }
    return false;
  };
  // Every MiB up to 128, then every 32 KiB around the first limit where the
  // program ran, where its memory runs out between compiling and running.
  std::optional<std::uint64_t> first;
  for (std::uint64_t limit = 32 * kMiB; limit <= 128 * kMiB; limit += kMiB) {
    if (runsWhole(limit) && !first) {
      first = limit;
    }
  }
  ASSERT_TRUE(first) << "the program never ran below 128 MiB";
  std::size_t whole = 0;
  for (std::uint64_t limit = *first - 2 * kMiB; limit <= *first + 4 * kMiB; limit += kMiB / 32) {
    whole += runsWhole(limit) ? 1U : 0U;
  }
  std::cout << "Node.js ran the program first at " << *first / kMiB << " MiB; around it, whole at "
            << whole << " of 193 limits 32 KiB apart, and else not at all\n";
}

}  // namespace
