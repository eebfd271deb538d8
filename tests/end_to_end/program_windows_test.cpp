// End-to-end tests of the built program that need Windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.hpp"
#include "program.hpp"

namespace {

// A mailslot that takes messages of at most 8 bytes refuses the 19-byte
// second line: the third must still be written after that failed write.
TEST(FailedWriteTest, NextLineIsStillWritten) {
  const auto outcome = process::run(program::launch(process::Stdout::SmallRecords));
  ASSERT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.records, (std::vector<std::string>{std::string(program::kLines[0]),
                                                       std::string(program::kLines[2])}));
  EXPECT_EQ(outcome.err, "");
}

}  // namespace
