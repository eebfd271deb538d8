// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// An error's copies read, copied and dropped on several threads at once: the
// block is freed once, by the last of them. Built with ThreadSanitizer (the
// tsan preset), a count that is not atomic, or a last drop that does not
// order the others' reads before the free, is reported as a race.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "alloc_counter.hpp"
#include "simple_calculator.hpp"

namespace {

TEST(ErrorThreadsTest, CopiesSharedAcrossThreadsFreeTheirBlockOnce) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 2000;
  for (int round = 0; round < 20; ++round) {
    const std::size_t before = alloc_counter::count();
    std::atomic<int> wrongMessages{0};
    std::atomic<bool> go{false};
    {
      std::vector<std::thread> threads;
      {
        const calc::Error original = calc::simpleCalculator(1, 0).err;
        ASSERT_EQ(alloc_counter::count() - before, 1U);
        alloc_counter::watch(original.message().data());
        for (int t = 0; t < kThreads; ++t) {
          // Each thread holds a copy of its own and makes, reads and drops more.
          threads.emplace_back([mine = original, &go, &wrongMessages] {
            while (!go.load(std::memory_order_acquire)) {
              std::this_thread::yield();
            }
            std::array<calc::Error, 4> copies;
            for (int i = 0; i < kRounds; ++i) {
              copies.at(static_cast<std::size_t>(i) % copies.size()) = mine;
              const calc::Error copy = copies.at(static_cast<std::size_t>(i * 7) % copies.size());
              if (copy && copy.message() != "division by zero") {
                wrongMessages.fetch_add(1, std::memory_order_relaxed);
              }
            }
          });
        }
        go.store(true, std::memory_order_release);
      }  // the original goes while the threads still run
      for (auto& thread : threads) {
        thread.join();
      }
    }
    EXPECT_EQ(wrongMessages.load(), 0);
    EXPECT_EQ(alloc_counter::watchedFrees(), 1U) << "round " << round;
  }
}

}  // namespace
