// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The program's only platform-specific code: writing to standard output.
#pragma once

#include <string_view>

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX  // which MinGW's C++ runtime defines
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#if !defined(__wasi__)  // which has no signals
#include <csignal>
#endif
#endif

namespace platform {

#if defined(_WIN32)

// Nothing to prepare: a failed write to a handle never ends the process.
inline void prepareStdout() noexcept {}

// Writes through the Win32 handle, which bypasses the C runtime's text mode
// (no CR before LF) and its checks on bad descriptors. A missing or closed
// handle just makes the write fail.
inline void writeStdout(std::string_view bytes) noexcept {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out == nullptr || out == INVALID_HANDLE_VALUE) {
    return;
  }
  DWORD written = 0;
  static_cast<void>(
      WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
}

#else  // POSIX, WASI included

// Two signals would end the process at a failed write: SIGPIPE at a pipe whose
// reader has gone, and SIGXFSZ at a write past the file-size limit. Ignored,
// such a write just fails (EPIPE, EFBIG) or is cut short at the limit. WASI
// has no signals: there a failed write just fails.
inline void prepareStdout() noexcept {
#if !defined(__wasi__)
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
#endif
}

// One write(2) of the whole buffer; its outcome is deliberately ignored.
inline void writeStdout(std::string_view bytes) noexcept {
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
}

#endif

}  // namespace platform
