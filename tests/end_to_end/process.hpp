// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Starts the built program as a child process and collects what it did.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace process {

// Where the child's standard output goes.
enum class Stdout {
  File,        // a fresh regular file, read back afterwards
  Pipe,        // a pipe that is read to its end
  Terminal,    // a pseudo-terminal in raw mode (POSIX only)
  Closed,      // no descriptor 1 at all
  ReadOnly,    // a file opened for reading only: every write fails
  FullDevice,  // /dev/full: every write fails with ENOSPC (POSIX only)
  BrokenPipe,  // a pipe whose read end is already closed
  FullPipe,    // a pipe already full, drained once the child waits to write
  Scripted,    // each write is held and answered by us, as Launch::answers says,
               // and never reaches the file behind fd 1 (Linux: seccomp, through
               // Launch::notifier; Windows: as the child's debugger)
};

// How a Scripted output answers a write: it takes some of the bytes offered
// (all of them, if fewer), or fails the write with an error, as the system
// names it (POSIX errno; Windows NTSTATUS).
enum class WriteError {
  None,
  Again,        // EAGAIN: a full non-blocking output (Windows: none taken, as
                // a full non-blocking pipe answers)
  Interrupted,  // EINTR (Windows: STATUS_CANCELLED)
  Io,           // EIO: a broken device (STATUS_UNEXPECTED_IO_ERROR)
  NoSpace,      // ENOSPC (STATUS_DISK_FULL)
  BrokenPipe,   // EPIPE (STATUS_PIPE_CLOSING, what a pipe without reader gives)
  TooLarge,     // EFBIG (STATUS_FILE_TOO_LARGE)
};

struct Answer {
  std::uint64_t takes = UINT64_MAX;  // bytes taken, when it does not fail
  WriteError fails = WriteError::None;
};

inline constexpr Answer takes(std::uint64_t bytes) { return {bytes, WriteError::None}; }
inline constexpr Answer fails(WriteError error) { return {0, error}; }

struct Launch {
  std::vector<std::string> argv;  // argv[0] is the program to run
  std::vector<std::string> env;   // the whole environment, "NAME=value"
  Stdout out = Stdout::File;
  std::string stdinText;        // fed to the child from a file
  std::vector<Answer> answers;  // Scripted's, one a write; later ones take all
  std::string notifier;         // tests/end_to_end/notify_writes (Linux)
};

struct Outcome {
  bool exited = false;  // ended by returning or exiting, not by a signal
  int exitCode = -1;
  int signal = 0;   // the signal that ended it, if any
  std::string out;  // bytes written to standard output (File, Pipe, FullPipe, Terminal),
                    // or past the script (Scripted)
  std::string err;  // bytes written to standard error
  std::vector<std::string> offers;  // what each write offered, whatever its answer
                                    // (Scripted)
};

Outcome run(const Launch& launch);

// Why no pseudo-terminal opens here ("pseudo-terminal: No such device"), or
// empty where one does.
std::string noTerminal();

namespace detail {

// How a Scripted output answers its write number `n` (from 0) of `size`
// bytes: as `answers` says, taking no more than offered; past them, all.
Answer answer(const std::vector<Answer>& answers, std::size_t n, std::uint64_t size);

// A fresh path in the temporary directory; `what` ends its name.
std::filesystem::path scratchPath(const char* what);

// The files behind a child's standard streams, removed when done with.
class ScratchFiles {
 public:
  explicit ScratchFiles(const std::string& stdinText);  // writes the stdin file
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;
  ScratchFiles(ScratchFiles&&) = delete;
  ScratchFiles& operator=(ScratchFiles&&) = delete;
  ~ScratchFiles();

  // Fills in what the child wrote: its stderr file, and its stdout file, or
  // `captured` (read from a pipe or terminal) when stdout was not a file.
  void collect(Outcome& outcome, Stdout stdoutKind, std::string captured) const;

  const std::filesystem::path in = scratchPath("stdin");
  const std::filesystem::path out = scratchPath("stdout");
  const std::filesystem::path err = scratchPath("stderr");
};

}  // namespace detail
}  // namespace process

namespace process {

inline const char* name(Stdout out) noexcept {
  switch (out) {
    case Stdout::File:
      return "File";
    case Stdout::Pipe:
      return "Pipe";
    case Stdout::Terminal:
      return "Terminal";
    case Stdout::Closed:
      return "Closed";
    case Stdout::ReadOnly:
      return "ReadOnly";
    case Stdout::FullDevice:
      return "FullDevice";
    case Stdout::BrokenPipe:
      return "BrokenPipe";
    case Stdout::FullPipe:
      return "FullPipe";
    case Stdout::Scripted:
      return "Scripted";
  }
  return "?";
}

// Lets GoogleTest print a Stdout by name.
inline void PrintTo(Stdout out, std::ostream* os) { *os << name(out); }

}  // namespace process
