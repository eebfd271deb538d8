// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The Scripted output on Windows, where the test is the child's debugger.
#pragma once

#include <string>
#include <vector>

#include "process.hpp"

namespace process::detail {

// Debugs a child started with DEBUG_ONLY_THIS_PROCESS until it has exited.
// A breakpoint at NtWriteFile stops each of its writes; one to
// `childStdout` (the value of its standard output handle) is answered as
// `answers` says and returned from without being made, any other goes
// ahead. Returns what each write to its standard output offered. x86-64 only.
std::vector<std::string> debugWrites(void* childStdout, const std::vector<Answer>& answers);

}  // namespace process::detail
