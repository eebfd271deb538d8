// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// End-to-end tests of the built program that need POSIX: a terminal, a full
// device, a file-size limit, a full pipe, short memory, and the system calls
// seen through strace.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "process.hpp"
#include "program.hpp"

namespace program {

bool hasLocale(const std::string& name) {
  locale_t locale = ::newlocale(LC_ALL_MASK, name.c_str(), locale_t{});
  if (locale == locale_t{}) {
    return false;
  }
  ::freelocale(locale);
  return true;
}

}  // namespace program

namespace {

using process::Stdout;
using program::BrokenStdoutTest;
using program::ExactOutputTest;
using program::IgnoresInputTest;
using program::InputCase;

// FullPipe: a pipe that is full when the program writes, and drained once it
// waits, as a slow reader would. The write must wait, not fail.
INSTANTIATE_TEST_SUITE_P(PosixOutputs, ExactOutputTest,
                         testing::Values(Stdout::Terminal, Stdout::FullPipe), program::outputName);
// A locale in the environment changes nothing either; the case checks that
// the locales it names are installed.
INSTANTIATE_TEST_SUITE_P(PosixInputs, IgnoresInputTest,
                         testing::Values(InputCase{
                             "Locale",
                             {},
                             {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LC_NUMERIC=ar_EG.UTF-8"},
                             "",
                             {"de_DE.UTF-8", "ar_EG.UTF-8"}}),
                         program::inputName);
INSTANTIATE_TEST_SUITE_P(PosixOutputs, BrokenStdoutTest, testing::Values(Stdout::FullDevice),
                         program::outputName);

// A write past the file-size limit would raise SIGXFSZ, which ends the
// process by default. Every write must still be attempted, whatever of the
// output fits must land, and the exit status must stay 0.
class FileSizeLimitTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(FileSizeLimitTest, FirstBytesLandAndExitIsZero) {
  if (program::kPrlimit.empty()) {
    ASSERT_FALSE(program::toolsRequired()) << "prlimit not found";
    GTEST_SKIP() << "prlimit not found";
  }
  const std::uint64_t limit = GetParam();
  const auto outcome =
      process::run(program::launch(Stdout::File, {"--fsize=" + std::to_string(limit)}));
  ASSERT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out, program::kOutput.substr(0, limit));
  EXPECT_EQ(outcome.err, "");
}

// None of the output, the first line and a part of the second, all of it.
INSTANTIATE_TEST_SUITE_P(Limits, FileSizeLimitTest, testing::Values(0, 12, 64));

// Short of memory, from the least at which the program reaches main upward:
// once its first line lands, all three do, and it exits 0. Below that, the C
// runtime or the dynamic loader dies in start-up, before main: that is not
// the program's, and is not counted.
struct MemoryLimitCase {
  const char* name;
  const char* option;  // prlimit's
  std::uint64_t upTo;  // bytes, scanned from 0
  std::uint64_t step;
};

void PrintTo(const MemoryLimitCase& c, std::ostream* os) { *os << c.name; }

class MemoryLimitTest : public testing::TestWithParam<std::tuple<MemoryLimitCase, std::string>> {};

TEST_P(MemoryLimitTest, EveryLineLandsOnceMainRuns) {
  const auto& [c, path] = GetParam();
  if (!program::kLauncher.empty()) {
    GTEST_SKIP() << "the limit would apply to the launcher (" << program::kLauncher.front()
                 << "), not the program";
  }
  if (program::kSanitized) {
    GTEST_SKIP() << "the sanitizers' runtime needs far more memory than the program";
  }
  if (program::kPrlimit.empty()) {
    ASSERT_FALSE(program::toolsRequired()) << "prlimit not found";
    GTEST_SKIP() << "prlimit not found";
  }
  std::optional<std::uint64_t> firstInMain;
  std::size_t landed = 0;
  for (std::uint64_t limit = 0; limit <= c.upTo; limit += c.step) {
    const auto outcome = process::run(
        program::launch(Stdout::File, {std::string(c.option) + "=" + std::to_string(limit)}, path));
    if (!outcome.out.starts_with(program::kLines.front())) {
      EXPECT_TRUE(outcome.out.empty()) << "at " << limit << " bytes it wrote: " << outcome.out;
      continue;  // died before main
    }
    firstInMain = firstInMain.value_or(limit);
    ++landed;
    EXPECT_TRUE(outcome.exited && outcome.exitCode == 0)
        << "at " << limit << " bytes: exit " << outcome.exitCode << ", signal " << outcome.signal;
    EXPECT_EQ(outcome.out, program::kOutput) << "at " << limit << " bytes";
  }
  ASSERT_TRUE(firstInMain) << "main never ran below " << c.upTo << " bytes";
  std::cout << c.option << ": died in start-up below " << *firstInMain / 1024
            << " KiB; reached main at " << landed << " of the limits from there to "
            << c.upTo / 1024 << " KiB, in steps of " << c.step / 1024 << " KiB\n";
}

std::vector<std::string> programsToStarve() {
  std::vector<std::string> paths = {program::kPath};
  if (!program::kDynamicPath.empty()) {
    paths.push_back(program::kDynamicPath);
  }
  return paths;
}

constexpr std::uint64_t kKiB = 1024;

INSTANTIATE_TEST_SUITE_P(
    Limits, MemoryLimitTest,
    testing::Combine(testing::Values(MemoryLimitCase{"Data", "--data", 1024 * kKiB, 4 * kKiB},
                                     MemoryLimitCase{"AddressSpace", "--as", 16 * kKiB * 1024,
                                                     64 * kKiB}),
                     testing::ValuesIn(programsToStarve())),
    [](const testing::TestParamInfo<MemoryLimitTest::ParamType>& paramInfo) {
      const auto& path = std::get<1>(paramInfo.param);
      return std::string(std::get<0>(paramInfo.param).name) +
             (path == program::kPath ? "" : "_Dynamic");
    });

// One system call on standard input or output, as strace shows it.
struct Call {
  std::string name;  // "read" or "write"
  int fd = -1;
  std::string bytes;  // as strace escapes them
  std::string result;
};

std::string escaped(std::string_view bytes) {
  std::string s;
  for (const char c : bytes) {
    s += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return s;
}

// Parses a line such as `write(1, "2 <nil>\n", 8)    = 8`.
std::optional<Call> parseCall(std::string_view text) {
  const auto open = text.find('(');
  const auto quote = text.find(", \"");
  if (open == std::string_view::npos || quote == std::string_view::npos || quote < open) {
    return std::nullopt;
  }
  Call call;
  call.name = text.substr(0, open);
  const auto fd = text.substr(open + 1, quote - open - 1);
  if (std::from_chars(fd.data(), fd.data() + fd.size(), call.fd).ec != std::errc()) {
    return std::nullopt;
  }
  std::size_t end = quote + 3;
  while (end < text.size() && text[end] != '"') {
    end += text[end] == '\\' ? 2U : 1U;
  }
  call.bytes = text.substr(quote + 3, end - quote - 3);
  const auto equals = text.find("= ", end);
  if (equals == std::string_view::npos) {
    return std::nullopt;
  }
  call.result = text.substr(equals + 2);
  return call;
}

std::vector<Call> stdioCalls(const std::filesystem::path& trace) {
  std::vector<Call> calls;
  std::ifstream in(trace);
  for (std::string text; std::getline(in, text);) {
    if (auto call = parseCall(text); call && call->fd <= 1) {
      calls.push_back(std::move(*call));
    }
  }
  return calls;
}

struct TraceCase {
  const char* name;
  Stdout out;
  std::vector<std::string> limits;   // prlimit's options
  std::vector<std::string> results;  // how each of the three writes ends
};

void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

class TracedRunTest : public testing::TestWithParam<TraceCase> {};

struct Traced {
  process::Outcome outcome;
  std::vector<Call> calls;
};

// Runs the launch under strace, keeping its reads and writes of fds 0 and 1.
Traced traced(process::Launch launch) {
  const auto trace = process::detail::scratchPath("trace");
  launch.argv.insert(launch.argv.begin(), {program::kStrace, "-qq", "-s", "256", "-e",
                                           "trace=read,write,readv,writev,pwrite64,pwritev", "-o",
                                           trace.string(), "--"});
  launch.env.emplace_back("ASAN_OPTIONS=detect_leaks=0");  // LeakSanitizer cannot run traced
  Traced result{process::run(launch), stdioCalls(trace)};
  std::filesystem::remove(trace);
  return result;
}

// Every call is made and each line goes out in one write attempt, however
// the write ends; standard input is never read.
TEST_P(TracedRunTest, OneWritePerLineAndNoRead) {
  const auto& c = GetParam();
  if (!program::kLauncher.empty()) {
    GTEST_SKIP() << "strace would trace the launcher (" << program::kLauncher.front()
                 << "), not the program";
  }
  for (const auto* tool : {&program::kStrace, &program::kPrlimit}) {
    if (tool->empty()) {
      ASSERT_FALSE(program::toolsRequired()) << "strace or prlimit not found";
      GTEST_SKIP() << "strace or prlimit not found";
    }
  }
  if (const auto why = program::unavailable(c.out); !why.empty()) {
    ASSERT_FALSE(program::toolsRequired()) << why;
    GTEST_SKIP() << why;
  }
  auto launch = program::launch(c.out, c.limits);
  launch.stdinText = "10 0\n";
  const auto [outcome, calls] = traced(launch);
  ASSERT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;

  std::vector<Call> writes;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(writes),
               [](const Call& call) { return call.name == "write" && call.fd == 1; });
  EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const Call& call) {
    return call.name == "read" && call.fd == 0;
  })) << "read standard input";
  ASSERT_EQ(writes.size(), program::kLines.size());
  for (std::size_t i = 0; i < writes.size(); ++i) {
    EXPECT_EQ(writes.at(i).bytes, escaped(program::kLines.at(i))) << "write " << i;
    EXPECT_TRUE(writes.at(i).result.starts_with(c.results.at(i)))
        << "write " << i << " ended " << writes.at(i).result;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, TracedRunTest,
    testing::Values(
        TraceCase{"File", Stdout::File, {}, {"8", "19", "8"}},
        TraceCase{"Pipe", Stdout::Pipe, {}, {"8", "19", "8"}},
        TraceCase{"Terminal", Stdout::Terminal, {}, {"8", "19", "8"}},
        TraceCase{"Closed", Stdout::Closed, {}, {"-1 EBADF", "-1 EBADF", "-1 EBADF"}},
        TraceCase{"ReadOnly", Stdout::ReadOnly, {}, {"-1 EBADF", "-1 EBADF", "-1 EBADF"}},
        TraceCase{"FullDevice", Stdout::FullDevice, {}, {"-1 ENOSPC", "-1 ENOSPC", "-1 ENOSPC"}},
        TraceCase{"BrokenPipe", Stdout::BrokenPipe, {}, {"-1 EPIPE", "-1 EPIPE", "-1 EPIPE"}},
        TraceCase{
            "FileSizeLimit0", Stdout::File, {"--fsize=0"}, {"-1 EFBIG", "-1 EFBIG", "-1 EFBIG"}},
        TraceCase{"FileSizeLimit12", Stdout::File, {"--fsize=12"}, {"8", "4", "-1 EFBIG"}},
        TraceCase{"FileSizeLimit64", Stdout::File, {"--fsize=64"}, {"8", "19", "8"}}),
    [](const testing::TestParamInfo<TraceCase>& paramInfo) {
      return std::string(paramInfo.param.name);
    });

}  // namespace
