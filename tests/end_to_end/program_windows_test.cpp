// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// End-to-end tests of the built program that need Windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.hpp"
#include "program.hpp"

namespace program {

bool hasLocale(const std::string& /*name*/) { return false; }

}  // namespace program

namespace {

// A mailslot that takes messages of at most 8 bytes does not take the
// 19-byte second line whole: Windows fails that write, Wine cuts the message
// short. Either way the third line must still be written after it.
TEST(FailedWriteTest, NextLineIsStillWritten) {
  const auto outcome = process::run(program::launch(process::Stdout::SmallRecords));
  ASSERT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.exitCode, 0);
  const std::string first(program::kLines[0]);
  const std::string cut(program::kLines[1].substr(0, 8));
  const std::string last(program::kLines[2]);
  const std::vector<std::string> refused = {first, last};
  const std::vector<std::string> cutShort = {first, cut, last};
  EXPECT_TRUE(outcome.records == refused || outcome.records == cutShort)
      << testing::PrintToString(outcome.records);
  EXPECT_EQ(outcome.err, "");
}

}  // namespace
