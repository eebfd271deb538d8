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
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program.hpp"
#include "runner.hpp"

namespace {

using runner::Stdin;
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
// standard error, no signal, done before the deadline, and its standard
// input left as it was.
enum class Expect {
  Output,           // exactly the expected output
  OneWritePerLine,  // the expected lines, each in a write of its own
  LinesThatFit,     // the lines shorter than the longest, which alone fit the room
  OutputUpToLimit,  // the expected output, up to the file-size limit
  Screen,           // the expected lines on a console's screen, and nothing else
  NothingMore,      // a standard output that takes nothing
};

struct Condition {
  const char* name;
  Stdout out = Stdout::File;
  Expect expect = Expect::Output;
  Stdin in = Stdin::EmptyPipe;
  std::vector<std::string> args{};
  std::vector<std::string> env{};
  std::optional<std::uint64_t> fileSizeLimit{};
};

void PrintTo(const Condition& c, std::ostream* os) { *os << c.name; }

// What a user may have left waiting on standard input: the program must not take it.
constexpr std::string_view kInput = "10 0\nq\n";

// The environment of a user's terminal session.
const std::vector<std::string> kUserTerminal = {"TERM=xterm-256color", "COLORTERM=truecolor",
                                                "LANG=en_US.UTF-8", "COLUMNS=120", "LINES=40"};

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
    {.name = "File"},
    {.name = "Pipe", .out = Stdout::Pipe},
    {.name = "ReadOnly", .out = Stdout::ReadOnly, .expect = Expect::NothingMore},
    {.name = "ReaderGone", .out = Stdout::ReaderGone, .expect = Expect::NothingMore},
    {.name = "InputInAPipe", .in = Stdin::Pipe},
    {.name = "InputInAFile", .in = Stdin::File},
    {.name = "Arguments", .args = {"--help", "-v", "7", "0"}},
    // Locales need not be installed: the program must not ask for one.
    {.name = "Environment",
     .env = {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LC_NUMERIC=ar_EG.UTF-8",
             "POSIXLY_CORRECT=1", "TERM=dumb", "COLUMNS=3"}},
#if defined(_WIN32)
    {.name = "Console", .out = Stdout::Console, .expect = Expect::Screen, .env = kUserTerminal},
    {.name = "Mailslot", .out = Stdout::Mailslot, .expect = Expect::OneWritePerLine},
    {.name = "NonBlockingPipe", .out = Stdout::NonBlockingPipe, .expect = Expect::LinesThatFit},
#else
    {.name = "Terminal", .out = Stdout::Terminal, .env = kUserTerminal},
    {.name = "FullPipeDrainedLate", .out = Stdout::FullPipe},
    {.name = "FileSizeLimitZero", .expect = Expect::OutputUpToLimit, .fileSizeLimit = 0},
    {.name = "FileSizeLimitMidLine",
     .expect = Expect::OutputUpToLimit,
     .fileSizeLimit = midSecondLine},
#endif
#if defined(__linux__)
    {.name = "PacketPipe", .out = Stdout::PacketPipe, .expect = Expect::OneWritePerLine},
    {.name = "NonBlockingPipe", .out = Stdout::NonBlockingPipe, .expect = Expect::LinesThatFit},
    {.name = "DevFull", .out = Stdout::FullDevice, .expect = Expect::NothingMore},
#endif
  };
  // Under an emulator fd 1 does not stay closed: QEMU opens a file of its
  // own there, Node.js reopens it on /dev/null.
  if (program::kLauncher.empty()) {
    table.push_back({.name = "Closed", .out = Stdout::Closed, .expect = Expect::NothingMore});
  }
  return table;
}

// Why this machine cannot make the condition, or empty where it can; such a
// case skips (test_main.cpp).
std::string cannotRun(const Condition& c, bool traced) {
  if (traced && program::kTracer.empty()) {
    return "nothing traces it: no strace, or an emulator that logs no calls";
  }
  return runner::unavailable(c.out);
}

runner::Launch launch(const Condition& c) {
  runner::Launch l;
  l.argv = program::kLauncher;
  l.argv.push_back(program::kPath);
  l.argv.insert(l.argv.end(), c.args.begin(), c.args.end());
  l.env = c.env;
  l.out = c.out;
  l.in = c.in;
  l.input = c.in == Stdin::EmptyPipe ? "" : kInput;
  l.room = joined(linesThatFit()).size();
  l.fileSizeLimit = c.fileSizeLimit;
  return l;
}

void expectCleanEnd(const runner::Launch& l, const runner::Outcome& outcome) {
  EXPECT_FALSE(outcome.pastDeadline)
      << "still running after " << runner::kDeadline.count() << " s: did it read standard input?";
  EXPECT_EQ(outcome.signal, 0) << "killed by a signal";
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.unread, l.input) << "standard input was read";
}

class ProgramTest : public testing::TestWithParam<Condition> {};

TEST_P(ProgramTest, EndsCleanlyAndWritesWhatLands) {
  const auto& c = GetParam();
  if (const auto why = cannotRun(c, false); !why.empty()) {
    GTEST_SKIP() << why;
  }
  const auto l = launch(c);
  const auto outcome = runner::run(l);
  expectCleanEnd(l, outcome);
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
    case Expect::Screen: {
      // Each line on a row of its own from column 0, in the buffer's own
      // colours, the cursor at the start of the next row, and the console's
      // modes and code pages as they were.
      std::vector<std::string> rows;
      for (auto line : expectedLines()) {
        line.pop_back();
        rows.push_back(line.erase(line.find_last_not_of(' ') + 1));
      }
      EXPECT_EQ(outcome.screen.rows, rows);
      EXPECT_EQ(outcome.screen.recoloured, 0U);
      EXPECT_EQ(outcome.screen.cursorRow, static_cast<int>(rows.size()));
      EXPECT_EQ(outcome.screen.cursorColumn, 0);
      EXPECT_EQ(outcome.screen.changed, std::vector<std::string>{})
          << "the console not left as found";
      break;
    }
    case Expect::NothingMore:
      break;
  }
}

std::string conditionName(const testing::TestParamInfo<Condition>& paramInfo) {
  return paramInfo.param.name;
}

INSTANTIATE_TEST_SUITE_P(Conditions, ProgramTest, testing::ValuesIn(conditions()), conditionName);

#if defined(PROGRAM_ENVIRONMENT_SPY) || defined(PROGRAM_OUT_OF_MEMORY)
// The sanitizers' runtimes the program loads, by name, as its dynamic
// loader lists what it would load: "\tNAME => PATH (ADDRESS)" a line.
std::vector<std::string> sanitizerRuntimes() {
  auto l = launch({.name = "LoadedObjects"});
  l.env.emplace_back("LD_TRACE_LOADED_OBJECTS=1");
  std::istringstream listed(runner::run(l).out);
  std::vector<std::string> runtimes;
  for (std::string line; std::getline(listed, line);) {
    std::istringstream fields(line);
    std::string name;
    fields >> name;
    if (name.find("san.so") != std::string::npos) {
      runtimes.push_back(name);
    }
  }
  return runtimes;
}

// Preloads a library of this build into the run: by name, from its folder,
// since LD_PRELOAD splits a path at blanks, and after a sanitizer's runtime,
// which must come first.
void preload(runner::Launch& l, const std::filesystem::path& library) {
  std::string names;
  for (const auto& runtime : sanitizerRuntimes()) {
    names += runtime + " ";
  }
  l.env.push_back("LD_LIBRARY_PATH=" + library.parent_path().string());
  l.env.push_back("LD_PRELOAD=" + names + library.filename().string());
}
#endif

#if defined(PROGRAM_ENVIRONMENT_SPY)
// The library preloaded here (environment_spy.cpp) reports each call of the
// program, or of a library it loads, to getenv, secure_getenv, or setlocale
// with an empty name, once the program's libraries have started. It cannot
// see the C library's own reads of the environment, at start-up and within
// it, which call none of them.
TEST(EnvironmentTest, ProgramReadsNone) {
  auto l = launch({.name = "EnvironmentSpy", .env = kUserTerminal});
  preload(l, PROGRAM_ENVIRONMENT_SPY);
  const auto outcome = runner::run(l);
  expectCleanEnd(l, outcome);
  EXPECT_EQ(outcome.err, "environment spy: loaded\n") << "the spy not loaded, or a call reported";
  EXPECT_EQ(outcome.out, program::kOutput);
}
#endif

#if defined(PROGRAM_OUT_OF_MEMORY)
// Memory runs out as the first error is made (out_of_memory.cpp): that ends
// the program, and the lines before it are written, since each line is
// written before the next division is made.
TEST(OutOfMemoryTest, EndsTheRunAfterTheLinesBeforeIt) {
  if (!sanitizerRuntimes().empty()) {
    GTEST_SKIP() << "a sanitizer's allocator stands in front of the preloaded one";
  }
  const auto lines = expectedLines();
  const auto error = std::find_if(lines.begin(), lines.end(),
                                  [](const auto& line) { return !line.ends_with(" <nil>\n"); });
  ASSERT_NE(error, lines.begin()) << "no line before the first error's";
  auto l = launch({.name = "OutOfMemory"});
  preload(l, PROGRAM_OUT_OF_MEMORY);
  const auto outcome = runner::run(l);
  EXPECT_EQ(outcome.out, joined({lines.begin(), error}));
  EXPECT_FALSE(outcome.exited && outcome.exitCode == 0) << "out of memory, yet a success";
  EXPECT_FALSE(outcome.pastDeadline);
}
#endif

#if defined(__linux__)
// One call on standard input, output or error, as a trace shows it.
struct Call {
  std::string name;
  int fd = -1;
  std::vector<std::string> buffers;  // where the trace shows their bytes
  std::size_t length = 0;            // the bytes offered, or asked for
};

// Each call of a trace, one a line: a name, "(", the descriptor, the other
// arguments, and any buffers the trace shows as strings of "\xHH" bytes
// (strace -xx, wasi-run.mjs). Where it shows none (QEMU), the third
// argument is the length.
std::vector<Call> stdioCalls(const std::string& trace) {
  std::vector<Call> calls;
  std::size_t at = 0;
  for (std::size_t end = 0; (end = trace.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string_view text(trace.data() + at, end - at);
    text.remove_prefix(std::min(text.find_first_not_of("0123456789 "), text.size()));  // QEMU's pid
    const auto open = text.find('(');
    if (open == std::string_view::npos) {
      continue;
    }
    Call call{std::string(text.substr(0, open)), -1, {}, 0};
    std::from_chars(text.data() + open + 1, text.data() + text.size(), call.fd);
    if (call.fd < 0 || call.fd > 2) {
      continue;
    }
    for (auto quote = text.find('"', open); quote != std::string_view::npos;
         quote = text.find('"', quote + 1)) {
      auto& bytes = call.buffers.emplace_back();
      for (++quote; text.substr(quote, 2) == "\\x"; quote += 4) {
        unsigned byte = 0;
        std::from_chars(text.data() + quote + 2, text.data() + quote + 4, byte, 16);
        bytes.push_back(static_cast<char>(byte));
        call.length += 1;
      }
    }
    if (call.buffers.empty()) {
      const auto third = text.find(',', text.find(',', open) + 1);
      std::from_chars(text.data() + third + 1, text.data() + text.size(), call.length);
    }
    calls.push_back(std::move(call));
  }
  return calls;
}

// The run of a condition traced call by call on its standard error, which
// no file-size limit cuts short, and the name the tracer gives a write of
// one buffer.
std::pair<runner::Launch, std::string> traced(const Condition& c) {
  auto l = launch(c);
  const auto insert = [&](std::size_t at, std::initializer_list<std::string> options) {
    l.argv.insert(l.argv.begin() + static_cast<std::ptrdiff_t>(at), options);
  };
  if (program::kTracer == "qemu") {  // its own log of the calls it makes for the program
    insert(1, {"-strace"});
    return {l, "write"};
  }
  if (program::kTracer == "node") {  // the WASI runner's log of the calls it serves
    insert(2, {"--trace"});
    return {l, "fd_write"};
  }
  insert(0, {program::kStrace, "-qq", "-xx", "-s", "65536", "-e", "signal=none", "-e",
             "trace=/^p?(read|write)(v|v2|64)?$"});
  l.env.emplace_back("ASAN_OPTIONS=detect_leaks=0");  // LeakSanitizer cannot run traced
  return {l, "write"};
}

class TracedProgramTest : public testing::TestWithParam<Condition> {};

// Seen call by call: each line is offered in one write of one buffer, once,
// however the write ends; standard input is never read, and standard error
// never written.
TEST_P(TracedProgramTest, WritesEachLineOnceAndNeverReadsStdin) {
  const auto& c = GetParam();
  if (const auto why = cannotRun(c, true); !why.empty()) {
    GTEST_SKIP() << why;
  }
  const auto [l, plainWrite] = traced(c);
  const auto outcome = runner::run(l);
  const auto& trace = outcome.err;
  expectCleanEnd(l, outcome);
  std::vector<std::size_t> lengths;
  std::vector<std::string> writes;
  bool bytesShown = false;
  for (const auto& call : stdioCalls(trace)) {
    EXPECT_FALSE(call.name.find("read") != std::string::npos && call.fd == 0) << call.name;
    EXPECT_FALSE(call.name.find("write") != std::string::npos && call.fd == 2) << call.name;
    if (call.name.find("write") != std::string::npos && call.fd == 1) {
      EXPECT_EQ(call.name, plainWrite);
      EXPECT_LE(call.buffers.size(), 1U) << call.name << " of several buffers";
      lengths.push_back(call.length);
      bytesShown = !call.buffers.empty();
      writes.push_back(bytesShown ? call.buffers.front() : "");
    }
  }
  std::vector<std::size_t> lineLengths;
  for (const auto& line : expectedLines()) {
    lineLengths.push_back(line.size());
  }
  EXPECT_EQ(lengths, lineLengths) << trace;
  if (bytesShown) {
    EXPECT_EQ(writes, expectedLines()) << trace;
  }
}

INSTANTIATE_TEST_SUITE_P(Conditions, TracedProgramTest, testing::ValuesIn(conditions()),
                         conditionName);
#endif

}  // namespace
