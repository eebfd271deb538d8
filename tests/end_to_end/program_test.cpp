// SPDX-License-Identifier: MIT
// End-to-end tests of the built program that hold on every platform.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "process.hpp"
#include "program.hpp"

namespace {

using process::Stdout;

using program::BrokenStdoutTest;
using program::ExactOutputTest;
using program::IgnoresInputTest;
using program::InputCase;

TEST_P(ExactOutputTest, WritesExactlyTheThreeLines) {
  const auto outcome = process::run(program::launch(GetParam()));
  ASSERT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out, program::kOutput);
  EXPECT_EQ(outcome.out.size(), 35U);
  EXPECT_EQ(outcome.err, "");
}

INSTANTIATE_TEST_SUITE_P(Outputs, ExactOutputTest, testing::Values(Stdout::File, Stdout::Pipe),
                         program::outputName);

TEST_P(BrokenStdoutTest, ExitsZeroQuietly) {
  if (GetParam() == Stdout::Closed && !program::kLauncher.empty()) {
    GTEST_SKIP() << "under " << program::kLauncher.front()
                 << " the program's fd 1 is not closed: QEMU takes it for a file of its own, "
                    "Node.js reopens it on /dev/null";
  }
  const auto outcome = process::run(program::launch(GetParam()));
  ASSERT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.err, "");
}

INSTANTIATE_TEST_SUITE_P(Outputs, BrokenStdoutTest,
                         testing::Values(Stdout::Closed, Stdout::ReadOnly, Stdout::BrokenPipe),
                         program::outputName);

// Each line is handed over in one write: a reader that keeps each write
// apart gets exactly the three lines, one a record.
TEST(WriteBoundariesTest, EachLineIsOneWrite) {
  const auto outcome = process::run(program::launch(Stdout::Records));
  ASSERT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.records,
            std::vector<std::string>(program::kLines.begin(), program::kLines.end()));
  EXPECT_EQ(outcome.err, "");
}

TEST_P(IgnoresInputTest, OutputIsUnchanged) {
  const auto& c = GetParam();
  for (const auto& locale : c.locales) {
    if (!process::hasLocale(locale)) {
      ASSERT_FALSE(program::toolsRequired()) << "locale " << locale << " is not installed";
      GTEST_SKIP() << "locale " << locale << " is not installed";
    }
  }
  auto launch = program::launch();
  launch.argv.insert(launch.argv.end(), c.args.begin(), c.args.end());
  launch.env = c.env;
  launch.stdinText = c.stdinText;
  const auto outcome = process::run(launch);
  ASSERT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out, program::kOutput);
  EXPECT_EQ(outcome.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, IgnoresInputTest,
    testing::Values(InputCase{"Arguments", {"--help", "-v", "7", "0"}, {}, "", {}},
                    InputCase{
                        "Environment", {}, {"POSIXLY_CORRECT=1", "TERM=dumb", "COLUMNS=3"}, "", {}},
                    InputCase{"StandardInput", {}, {}, "9 3\n8 0\nquit\n", {}}),
    program::inputName);

}  // namespace
