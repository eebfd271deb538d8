// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Starts a program with a chosen standard output and collects what it did.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

// Where the program's standard output goes.
enum class Stdout {
  File,             // a fresh regular file, read back afterwards
  Pipe,             // a pipe, read while the program writes
  Terminal,         // a pseudo-terminal in raw mode (POSIX)
  PacketPipe,       // a pipe that keeps each write a packet of its own (Linux)
  Mailslot,         // a mailslot, which keeps each write a message of its own (Windows)
  NonBlockingPipe,  // non-blocking, with Launch::room bytes free, read once the program ends
  FullPipe,         // blocking and full, read once the program waits to write (POSIX)
  Closed,           // none at all
  ReadOnly,         // a file open for reading only
  ReaderGone,       // a pipe whose read end is already closed
  FullDevice,       // /dev/full (Linux)
};

struct Launch {
  std::vector<std::string> argv;  // argv[0]: the path of the program, or of its launcher
  std::vector<std::string> env;   // the whole environment, "NAME=value"
  Stdout out = Stdout::File;
  std::size_t room = 0;                        // NonBlockingPipe's
  std::optional<std::uint64_t> fileSizeLimit;  // in bytes (POSIX)
};

struct Outcome {
  bool exited = false;  // returned or exited, neither killed by a signal nor past the deadline
  int exitCode = -1;
  int signal = 0;  // the signal that ended it, if one did
  bool pastDeadline = false;
  std::string out;                  // what reached standard output, where it can be read back
  std::vector<std::string> writes;  // PacketPipe's packets, Mailslot's messages
  std::string err;                  // standard error
};

// Every run's standard input is a pipe held open with nothing in it, so a
// program that reads it waits until this deadline passes and it is killed.
inline constexpr std::chrono::seconds kDeadline{30};

Outcome run(const Launch& launch);

// Why this machine cannot make `out` (no pseudo-terminal in a chroot, say),
// or empty where it can.
std::string unavailable(Stdout out);

}  // namespace runner
