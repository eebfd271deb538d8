// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The Scripted output on POSIX systems: where the kernel can hold a child's
// writes for another process to answer (Linux, through seccomp), and where
// it cannot.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "process.hpp"

namespace process::detail {

// Takes the seccomp listener that notify_writes sends over `notifierEnd`,
// answers each write the child `child` makes to its fd 1 as `answers` says
// until it has ended, and returns what each write offered. Returns none if
// notify_writes sent no listener (it says why on the child's stderr).
#if defined(__linux__)
std::vector<std::string> superviseWrites(int notifierEnd, pid_t child,
                                         const std::vector<Answer>& answers);
#else
inline std::vector<std::string> superviseWrites(int /*notifierEnd*/, pid_t /*child*/,
                                                const std::vector<Answer>& /*answers*/) {
  return {};  // no listener to be had: such systems are not scriptable
}
#endif

}  // namespace process::detail
