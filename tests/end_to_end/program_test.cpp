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
  const auto outcome = process::run(program::launch(GetParam()));
  ASSERT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.err, "");
}

INSTANTIATE_TEST_SUITE_P(Outputs, BrokenStdoutTest,
                         testing::Values(Stdout::Closed, Stdout::ReadOnly, Stdout::BrokenPipe),
                         program::outputName);

struct InputCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> env;
  std::string stdinText;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class IgnoresInputTest : public testing::TestWithParam<InputCase> {};

TEST_P(IgnoresInputTest, OutputIsUnchanged) {
  const auto& c = GetParam();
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
    testing::Values(
        InputCase{"Arguments", {"--help", "-v", "7", "0"}, {}, ""},
        InputCase{
            "Locale", {}, {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LC_NUMERIC=ar_EG.UTF-8"}, ""},
        InputCase{"Environment", {}, {"POSIXLY_CORRECT=1", "TERM=dumb", "COLUMNS=3"}, ""},
        InputCase{"StandardInput", {}, {}, "9 3\n8 0\nquit\n"}),
    [](const testing::TestParamInfo<InputCase>& paramInfo) {
      return std::string(paramInfo.param.name);
    });

}  // namespace
