// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Starts a program with a chosen standard output and input, and collects
// what it did.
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
  Console,          // a fresh screen buffer of this process's console (Windows)
  PacketPipe,       // a pipe that keeps each write a packet of its own (Linux)
  Mailslot,         // a mailslot, which keeps each write a message of its own (Windows)
  NonBlockingPipe,  // non-blocking, with Launch::room bytes free, read once the program ends
  FullPipe,         // blocking and full, read once the program waits to write (POSIX)
  Closed,           // none at all
  ReadOnly,         // a file open for reading only
  ReaderGone,       // a pipe whose read end is already closed
  FullDevice,       // /dev/full (Linux)
};

// What the program's standard input holds. Each is held open for the whole
// run, so a program that reads past what it holds waits until the deadline.
enum class Stdin {
  EmptyPipe,  // a pipe with nothing in it
  Pipe,       // a pipe with Launch::input in it
  File,       // a regular file of Launch::input, at offset 0
};

struct Launch {
  std::vector<std::string> argv;  // argv[0]: the path of the program, or of its launcher
  std::vector<std::string> env;   // the whole environment, "NAME=value"
  Stdout out = Stdout::File;
  Stdin in = Stdin::EmptyPipe;
  std::string input;                           // Stdin::Pipe's and Stdin::File's bytes
  std::size_t room = 0;                        // NonBlockingPipe's
  std::optional<std::uint64_t> fileSizeLimit;  // in bytes (POSIX)
};

// A console's screen buffer as the program left it.
struct Screen {
  std::vector<std::string> rows;  // each without the blanks that end it, to the last that shows any
  std::size_t recoloured = 0;     // cells not in the buffer's attributes from before the run
  int cursorRow = -1;
  int cursorColumn = -1;
  // The console's settings that outlive the program and differ after the
  // run, each as "name: before, then after": its input and output modes and
  // code pages.
  std::vector<std::string> changed;
};

struct Outcome {
  bool exited = false;  // returned or exited, neither killed by a signal nor past the deadline
  int exitCode = -1;
  int signal = 0;  // the signal that ended it, if one did
  bool pastDeadline = false;
  std::string out;                  // what reached standard output, where it can be read back
  std::vector<std::string> writes;  // PacketPipe's packets, Mailslot's messages
  Screen screen;                    // Console's
  std::string err;                  // standard error
  std::string unread;  // what standard input still held, from where the program left it
};

// A program still running then is killed.
inline constexpr std::chrono::seconds kDeadline{30};

Outcome run(const Launch& launch);

// Why this machine cannot make `out` (no pseudo-terminal in a chroot, no
// console, say), or empty where it can.
std::string unavailable(Stdout out);

}  // namespace runner
