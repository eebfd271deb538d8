// What the end-to-end tests know about the built program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "process.hpp"
#include "program_under_test.hpp"

namespace program {

// The whole output of one run: three lines, 35 bytes.
inline constexpr std::array<std::string_view, 3> kLines = {"2 <nil>\n", "0 division by zero\n",
                                                           "2 <nil>\n"};
inline constexpr std::string_view kOutput = "2 <nil>\n0 division by zero\n2 <nil>\n";

// A launch of the program, through its launcher if it has one, with no
// arguments and an empty environment. A file-size limit (RLIMIT_FSIZE, in
// bytes) applies to the program alone: prlimit sets it and then becomes it.
inline process::Launch launch(process::Stdout out = process::Stdout::File,
                              std::optional<std::uint64_t> fileSizeLimit = std::nullopt) {
  process::Launch l;
  if (fileSizeLimit) {
    l.argv = {kPrlimit, "--fsize=" + std::to_string(*fileSizeLimit), "--"};
  }
  l.argv.insert(l.argv.end(), kLauncher.begin(), kLauncher.end());
  l.argv.push_back(kPath);
  l.out = out;
  return l;
}

// Runs whose output is read back: it must be exactly kOutput.
class ExactOutputTest : public testing::TestWithParam<process::Stdout> {};

// Runs where every write fails: the program neither dies nor reports it.
class BrokenStdoutTest : public testing::TestWithParam<process::Stdout> {};

// Names a test case by its kind of standard output.
inline std::string outputName(const testing::TestParamInfo<process::Stdout>& paramInfo) {
  return process::name(paramInfo.param);
}

}  // namespace program
