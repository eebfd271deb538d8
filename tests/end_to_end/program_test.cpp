// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// End-to-end tests of the built program that hold on every platform.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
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
  if (const auto why = program::unavailable(GetParam()); !why.empty()) {
    ASSERT_FALSE(program::toolsRequired()) << why;
    GTEST_SKIP() << why;
  }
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

// Each write held and answered as a script says: however a write ends, each
// line is offered once, in one write, and the next line still follows. Each
// case writes out the writes it expects to be offered, in turn.
struct ScriptCase {
  const char* name;
  std::vector<process::Answer> answers;  // for the writes in turn; later ones take all
  std::vector<std::string> offers;
  // Where Node.js's WASI offers more: it writes the rest of a short write
  // itself, and tries a write again after EINTR (libuv).
  std::optional<std::vector<std::string>> offersThroughNode;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// Line `i` of the output, from its byte `from`.
std::string line(std::size_t i, std::size_t from = 0) {
  return std::string(program::kLines.at(i).substr(from));
}

class ScriptedWriteTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedWriteTest, EachLineIsOfferedOnce) {
  const auto& c = GetParam();
  if (!program::kScriptable) {
    constexpr const char* kWhy = "no way here to hold the program's writes";
    ASSERT_FALSE(program::toolsRequired()) << kWhy;
    GTEST_SKIP() << kWhy;
  }
  auto launch = program::launch(Stdout::Scripted);
  launch.answers = c.answers;
  const auto outcome = process::run(launch);
  if (outcome.err.starts_with("notify_writes: seccomp:")) {
    ASSERT_FALSE(program::toolsRequired()) << outcome.err;
    GTEST_SKIP() << "this kernel gives no seccomp listener: " << outcome.err;
  }
  ASSERT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.offers, program::kLauncherFinishesShortWrites && c.offersThroughNode
                                ? *c.offersThroughNode
                                : c.offers);
  EXPECT_EQ(outcome.out, "") << "written past the script";
  EXPECT_EQ(outcome.err, "");
}

using process::fails;
using process::takes;
using process::WriteError;

// A write that takes nothing is short as well. After the short second write
// every write fails, so that a launcher that finishes it gives up.
INSTANTIATE_TEST_SUITE_P(
    Answers, ScriptedWriteTest,
    testing::Values(
        ScriptCase{"AllTaken", {}, {line(0), line(1), line(2)}, {}},
        ScriptCase{"FirstFails", {fails(WriteError::Io)}, {line(0), line(1), line(2)}, {}},
        ScriptCase{"EveryWriteFails",
                   {fails(WriteError::Io), fails(WriteError::Io), fails(WriteError::Io)},
                   {line(0), line(1), line(2)},
                   {}},
        ScriptCase{"NothingTaken", {takes(0), takes(0), takes(0)}, {line(0), line(1), line(2)}, {}},
        ScriptCase{"SecondCutShort",
                   {takes(8), takes(4), fails(WriteError::Io), fails(WriteError::Io)},
                   {line(0), line(1), line(2)},
                   {{line(0), line(1), line(1, 4), line(2)}}},
        // Refused as a full non-blocking output would refuse it: not tried again.
        ScriptCase{
            "FirstRefusedForNow", {fails(WriteError::Again)}, {line(0), line(1), line(2)}, {}},
        ScriptCase{"FirstInterrupted",
                   {fails(WriteError::Interrupted)},
                   {line(0), line(1), line(2)},
                   {{line(0), line(0), line(1), line(2)}}},
        ScriptCase{"SecondFindsNoSpace",
                   {takes(8), fails(WriteError::NoSpace)},
                   {line(0), line(1), line(2)},
                   {}},
        ScriptCase{"ReaderGoneThenFileTooLarge",
                   {fails(WriteError::BrokenPipe), fails(WriteError::TooLarge)},
                   {line(0), line(1), line(2)},
                   {}}),
    [](const testing::TestParamInfo<ScriptCase>& paramInfo) {
      return std::string(paramInfo.param.name);
    });

TEST_P(IgnoresInputTest, OutputIsUnchanged) {
  const auto& c = GetParam();
  for (const auto& locale : c.locales) {
    if (!program::hasLocale(locale)) {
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
