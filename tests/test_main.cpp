// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The test programs' entry point. A run's outcome is its exit status alone:
// 0 passed, 1 failed, 77 skipped (CTest's SKIP_RETURN_CODE for each case),
// never a pattern in its output. Where SIMPLE_CALCULATOR_REQUIRE_TOOLS is
// set to a non-empty value, as CI sets it, a skip fails; so does a run that
// matched no test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  if (failed != 0 || GTEST_FLAG_GET(list_tests)) {
    return failed;
  }
  const auto& tests = *testing::UnitTest::GetInstance();
  if (tests.test_to_run_count() == 0) {
    std::cerr << "no test matched\n";
    return 1;
  }
  if (tests.skipped_test_count() == 0) {
    return 0;
  }
  // NOLINTNEXTLINE(concurrency-mt-unsafe): read before any test thread, after all have ended
  const char* const required = std::getenv("SIMPLE_CALCULATOR_REQUIRE_TOOLS");
  if (required != nullptr && *required != '\0') {
    std::cerr << "skipped where SIMPLE_CALCULATOR_REQUIRE_TOOLS is set: failed\n";
    return 1;
  }
  return 77;
}
