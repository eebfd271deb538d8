// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// End to end: the built program, run with each standard output and input
// this target can make, as one table. Every expectation comes from the
// expected output.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program.hpp"
#include "runner.hpp"

namespace {

using runner::Stdout;

// The expected output's lines, each with its line feed.
std::vector<std::string> expectedLines() {
  std::vector<std::string> lines;
  for (std::string_view rest = program::kOutput; !rest.empty();) {
    const auto line = rest.substr(0, rest.find('\n') + 1);
    lines.emplace_back(line);
    rest.remove_prefix(line.size());
  }
  return lines;
}

// What a run must show besides a clean end: exit status 0, nothing on
// standard error, no signal, and done before the deadline.
enum class Expect {
  Output,           // exactly the expected output
  OneWritePerLine,  // the expected lines, each in a write of its own
  LinesThatFit,     // the lines shorter than the longest, which alone fit the room
  OutputUpToLimit,  // the expected output, up to the file-size limit
  NothingMore,      // a standard output that takes nothing
};

struct Condition {
  const char* name;
  Stdout out;
  Expect expect;
  std::vector<std::string> args;
  std::vector<std::string> env;
  std::optional<std::uint64_t> fileSizeLimit;
};

void PrintTo(const Condition& c, std::ostream* os) { *os << c.name; }

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) {
    all += line;
  }
  return all;
}

// The lines a non-blocking pipe with room for them alone takes: those
// shorter than the longest.
std::vector<std::string> linesThatFit() {
  const auto lines = expectedLines();
  const auto longest =
      std::max_element(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return a.size() < b.size();
      })->size();
  std::vector<std::string> fit;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(fit),
               [&](const auto& line) { return line.size() < longest; });
  return fit;
}

// Whether a line that does not fit comes before one that does.
bool oneThatFitsFollowsOneThatDoesNot() {
  const auto lines = expectedLines();
  const auto fit = linesThatFit();
  const auto first = std::find_if(lines.begin(), lines.end(), [&](const auto& line) {
    return std::find(fit.begin(), fit.end(), line) == fit.end();
  });
  return std::any_of(first, lines.end(), [&](const auto& line) {
    return std::find(fit.begin(), fit.end(), line) != fit.end();
  });
}

std::vector<Condition> conditions() {
  const auto lines = expectedLines();
  [[maybe_unused]] const std::uint64_t midSecondLine = lines.at(0).size() + lines.at(1).size() / 2;
  std::vector<Condition> table = {
    {"File", Stdout::File, Expect::Output, {}, {}, {}},
    {"Pipe", Stdout::Pipe, Expect::Output, {}, {}, {}},
    {"ReadOnly", Stdout::ReadOnly, Expect::NothingMore, {}, {}, {}},
    {"ReaderGone", Stdout::ReaderGone, Expect::NothingMore, {}, {}, {}},
    {"Arguments", Stdout::File, Expect::Output, {"--help", "-v", "7", "0"}, {}, {}},
    // Locales need not be installed: the program must not ask for one.
    {"Environment",
     Stdout::File,
     Expect::Output,
     {},
     {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LC_NUMERIC=ar_EG.UTF-8", "POSIXLY_CORRECT=1",
      "TERM=dumb", "COLUMNS=3"},
     {}},
#if defined(_WIN32)
    {"Mailslot", Stdout::Mailslot, Expect::OneWritePerLine, {}, {}, {}},
    {"NonBlockingPipe", Stdout::NonBlockingPipe, Expect::LinesThatFit, {}, {}, {}},
#else
    {"Terminal", Stdout::Terminal, Expect::Output, {}, {}, {}},
    {"FullPipeDrainedLate", Stdout::FullPipe, Expect::Output, {}, {}, {}},
    {"FileSizeLimitZero", Stdout::File, Expect::OutputUpToLimit, {}, {}, 0},
    {"FileSizeLimitMidLine", Stdout::File, Expect::OutputUpToLimit, {}, {}, midSecondLine},
#endif
#if defined(__linux__)
    {"PacketPipe", Stdout::PacketPipe, Expect::OneWritePerLine, {}, {}, {}},
    {"NonBlockingPipe", Stdout::NonBlockingPipe, Expect::LinesThatFit, {}, {}, {}},
    {"DevFull", Stdout::FullDevice, Expect::NothingMore, {}, {}, {}},
#endif
  };
  // Under an emulator fd 1 does not stay closed: QEMU opens a file of its
  // own there, Node.js reopens it on /dev/null.
  if (program::kLauncher.empty()) {
    table.push_back({"Closed", Stdout::Closed, Expect::NothingMore, {}, {}, {}});
  }
  return table;
}

// Why this machine cannot make the condition, or empty where it can. Where
// SIMPLE_CALCULATOR_REQUIRE_TOOLS is set (in CI), such a case fails instead
// of being skipped.
std::string cannotRun(const Condition& c, bool traced) {
  if (traced && program::kStrace.empty()) {
    return "strace not found";
  }
  return runner::unavailable(c.out);
}

bool toolsRequired() { return std::getenv("SIMPLE_CALCULATOR_REQUIRE_TOOLS") != nullptr; }

runner::Launch launch(const Condition& c, const std::vector<std::string>& before = {}) {
  runner::Launch l;
  l.argv = before;
  l.argv.insert(l.argv.end(), program::kLauncher.begin(), program::kLauncher.end());
  l.argv.push_back(program::kPath);
  l.argv.insert(l.argv.end(), c.args.begin(), c.args.end());
  l.env = c.env;
  l.out = c.out;
  l.room = joined(linesThatFit()).size();
  l.fileSizeLimit = c.fileSizeLimit;
  return l;
}

void expectCleanEnd(const runner::Outcome& outcome) {
  EXPECT_FALSE(outcome.pastDeadline)
      << "still running after " << runner::kDeadline.count() << " s: did it read standard input?";
  EXPECT_EQ(outcome.signal, 0) << "killed by a signal";
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.exitCode, 0);
}

class ProgramTest : public testing::TestWithParam<Condition> {};

TEST_P(ProgramTest, EndsCleanlyAndWritesWhatLands) {
  const auto& c = GetParam();
  if (const auto why = cannotRun(c, false); !why.empty()) {
    ASSERT_FALSE(toolsRequired()) << why;
    GTEST_SKIP() << why;
  }
  const auto outcome = runner::run(launch(c));
  expectCleanEnd(outcome);
  EXPECT_EQ(outcome.err, "");
  switch (c.expect) {
    case Expect::Output:
      EXPECT_EQ(outcome.out, program::kOutput);
      break;
    case Expect::OneWritePerLine:
      EXPECT_EQ(outcome.writes, expectedLines());
      break;
    case Expect::LinesThatFit: {
      // A write that takes nothing, then one that lands.
      ASSERT_TRUE(oneThatFitsFollowsOneThatDoesNot())
          << "no write that lands after one that cannot";
      const auto fit = linesThatFit();
#if defined(_WIN32)
      // Windows may take part of a line that does not fit.
      EXPECT_TRUE(outcome.out.starts_with(fit.front()) && outcome.out.ends_with(fit.back()) &&
                  outcome.out.size() >= joined(fit).size())
          << outcome.out;
#else
      EXPECT_EQ(outcome.out, joined(fit));
#endif
      break;
    }
    case Expect::OutputUpToLimit:
      EXPECT_EQ(outcome.out, program::kOutput.substr(0, *c.fileSizeLimit));
      break;
    case Expect::NothingMore:
      break;
  }
}

std::string conditionName(const testing::TestParamInfo<Condition>& paramInfo) {
  return paramInfo.param.name;
}

INSTANTIATE_TEST_SUITE_P(Conditions, ProgramTest, testing::ValuesIn(conditions()), conditionName);

#if defined(__linux__)
// One system call as strace shows it (-xx: every byte of a string in hex).
struct Call {
  std::string name;
  int fd = -1;
  std::string bytes;
};

std::vector<Call> stdioCalls(const std::string& trace) {
  std::vector<Call> calls;
  std::size_t at = 0;
  for (std::size_t end = 0; (end = trace.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string_view text(trace.data() + at, end - at);
    const auto open = text.find('(');
    if (open == std::string_view::npos) {
      continue;
    }
    Call call{std::string(text.substr(0, open)), -1, {}};
    std::from_chars(text.data() + open + 1, text.data() + text.size(), call.fd);
    if (call.fd < 0 || call.fd > 2) {
      continue;
    }
    // The string argument: "\x32\x20...".
    const auto quote = text.find('"', open);
    for (auto i = quote + 1; quote != std::string_view::npos && text.substr(i, 2) == "\\x";
         i += 4) {
      unsigned byte = 0;
      std::from_chars(text.data() + i + 2, text.data() + i + 4, byte, 16);
      call.bytes.push_back(static_cast<char>(byte));
    }
    calls.push_back(std::move(call));
  }
  return calls;
}

class TracedProgramTest : public testing::TestWithParam<Condition> {};

// Seen by the kernel: each line is offered in one write, once, however the
// write ends, and standard input is never read.
TEST_P(TracedProgramTest, WritesEachLineOnceAndNeverReadsStdin) {
  const auto& c = GetParam();
  if (const auto why = cannotRun(c, true); !why.empty()) {
    ASSERT_FALSE(toolsRequired()) << why;
    GTEST_SKIP() << why;
  }
  auto traced = launch(c, {program::kStrace, "-qq", "-xx", "-s", "65536", "-e", "signal=none", "-e",
                           "trace=/^p?(read|write)(v|v2|64)?$"});
  traced.env.emplace_back("ASAN_OPTIONS=detect_leaks=0");  // LeakSanitizer cannot run traced
  const auto outcome = runner::run(traced);
  expectCleanEnd(outcome);
  std::vector<std::string> writes;
  for (const auto& call : stdioCalls(outcome.err)) {
    EXPECT_FALSE(call.name.find("read") != std::string::npos && call.fd == 0) << call.name;
    EXPECT_FALSE(call.name.find("write") != std::string::npos && call.fd == 2) << call.name;
    if (call.name.find("write") != std::string::npos && call.fd == 1) {
      EXPECT_EQ(call.name, "write");
      writes.push_back(call.bytes);
    }
  }
  EXPECT_EQ(writes, expectedLines()) << outcome.err;
}

// strace would trace an emulator, not the program.
INSTANTIATE_TEST_SUITE_P(Conditions, TracedProgramTest,
                         testing::ValuesIn(program::kLauncher.empty() ? conditions()
                                                                      : std::vector<Condition>{}),
                         conditionName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TracedProgramTest);
#endif

}  // namespace
