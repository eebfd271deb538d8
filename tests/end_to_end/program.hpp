// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// What the end-to-end tests know about the built program.
#pragma once

#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "process.hpp"
#include "program_under_test.hpp"

namespace program {

// The lines of kOutput, each with its line feed.
inline constexpr std::array<std::string_view, 3> kLines = [] {
  std::array<std::string_view, 3> lines{};
  std::string_view rest = kOutput;
  for (auto& line : lines) {
    line = rest.substr(0, rest.find('\n') + 1);
    rest.remove_prefix(line.size());
  }
  return lines;
}();

// A launch of `path`, through the launcher if there is one, with no arguments
// and an empty environment. Limits are prlimit's options ("--fsize=12"): they
// apply to the program alone, for prlimit sets them and then becomes it.
inline process::Launch launch(process::Stdout out = process::Stdout::File,
                              const std::vector<std::string>& limits = {},
                              const std::string& path = kPath) {
  process::Launch l;
  if (!limits.empty()) {
    l.argv = {kPrlimit};
    l.argv.insert(l.argv.end(), limits.begin(), limits.end());
    l.argv.emplace_back("--");
  }
  l.argv.insert(l.argv.end(), kLauncher.begin(), kLauncher.end());
  l.argv.push_back(path);
  l.out = out;
  l.notifier = kWriteNotifier;
  return l;
}

// Whether a test whose tool is missing must fail instead of being skipped:
// where SIMPLE_CALCULATOR_REQUIRE_TOOLS is set (in CI), every check runs.
inline bool toolsRequired() { return std::getenv("SIMPLE_CALCULATOR_REQUIRE_TOOLS") != nullptr; }

// Whether the system has the named POSIX locale ("de_DE.UTF-8"); Windows
// names its locales otherwise, and no Windows case asks for one.
bool hasLocale(const std::string& name);

// Why a run cannot have this standard output here, or empty where it can.
inline std::string unavailable(process::Stdout out) {
  return out == process::Stdout::Terminal ? process::noTerminal() : std::string();
}

// Runs whose output is read back: it must be exactly kOutput.
class ExactOutputTest : public testing::TestWithParam<process::Stdout> {};

// Runs where every write fails: the program neither dies nor reports it.
class BrokenStdoutTest : public testing::TestWithParam<process::Stdout> {};

// Names a test case by its kind of standard output.
inline std::string outputName(const testing::TestParamInfo<process::Stdout>& paramInfo) {
  return process::name(paramInfo.param);
}

// Runs with arguments, an environment or standard input: none may change a byte.
struct InputCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> env;
  std::string stdinText;
  std::vector<std::string> locales;  // that must exist for the case to mean anything
};

inline void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class IgnoresInputTest : public testing::TestWithParam<InputCase> {};

inline std::string inputName(const testing::TestParamInfo<InputCase>& paramInfo) {
  return paramInfo.param.name;
}

}  // namespace program
