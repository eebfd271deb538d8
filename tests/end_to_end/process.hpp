// Starts the built program as a child process and collects what it did.
#pragma once

#include <filesystem>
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
};

struct Launch {
  std::vector<std::string> argv;  // argv[0] is the program to run
  std::vector<std::string> env;   // the whole environment, "NAME=value"
  Stdout out = Stdout::File;
  std::string stdinText;  // fed to the child from a file
};

struct Outcome {
  bool exited = false;  // ended by returning or exiting, not by a signal
  int exitCode = -1;
  int signal = 0;   // the signal that ended it, if any
  std::string out;  // bytes written to standard output (File, Pipe, Terminal)
  std::string err;  // bytes written to standard error
};

Outcome run(const Launch& launch);

namespace detail {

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
  }
  return "?";
}

// Lets GoogleTest print a Stdout by name.
inline void PrintTo(Stdout out, std::ostream* os) { *os << name(out); }

}  // namespace process
