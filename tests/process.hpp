// Starts the built program as a child process and collects what it did.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace process {

// Where the child's standard output goes.
enum class Stdout {
  File,        // a fresh regular file, read back afterwards
  Closed,      // no descriptor 1 at all
  FullDevice,  // /dev/full: every write fails with ENOSPC (POSIX only)
  BrokenPipe,  // a pipe whose read end is already closed (POSIX only)
};


struct Launch {
  std::vector<std::string> argv;  // argv[0] is the program to run
  std::vector<std::string> env;   // the whole environment, "NAME=value"
  Stdout out = Stdout::File;
  std::string stdinText;          // fed to the child from a file
};

struct Outcome {
  bool exited = false;   // ended by returning or exiting, not by a signal
  int exitCode = -1;
  int signal = 0;        // the signal that ended it, if any
  std::string out;       // bytes written to standard output (Stdout::File)
  std::string err;       // bytes written to standard error
};

Outcome run(const Launch& launch);

}  // namespace process

namespace process {

inline const char* name(Stdout out) noexcept {
  switch (out) {
    case Stdout::File: return "File";
    case Stdout::Closed: return "Closed";
    case Stdout::FullDevice: return "FullDevice";
    case Stdout::BrokenPipe: return "BrokenPipe";
  }
  return "?";
}

// Lets GoogleTest print a Stdout by name.
inline void PrintTo(Stdout out, std::ostream* os) { *os << name(out); }

}  // namespace process
