// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// process::run for POSIX systems, on posix_spawn.
#include "process.hpp"
#include "write_supervisor.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace process {
namespace {

void check(int rc, const char* what) {
  if (rc != 0) {
    throw std::system_error(rc, std::generic_category(), what);
  }
}

void checkErrno(bool ok, const char* what) { check(ok ? 0 : errno, what); }

std::vector<char*> cStrings(const std::vector<std::string>& strings) {
  std::vector<char*> result;
  result.reserve(strings.size() + 1);
  for (const auto& s : strings) {
    result.push_back(
        const_cast<char*>(s.c_str()));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  }
  result.push_back(nullptr);
  return result;
}

// The two ends of the child's standard output, when it is a pipe or a terminal.
struct Ends {
  int child = -1;          // becomes the child's fd 1; our copy is closed once it runs
  int ours = -1;           // where we read what the child wrote
  std::size_t filled = 0;  // filler put in a FullPipe before it starts
};

Ends pipeEnds() {
  std::array<int, 2> ends{-1, -1};
  checkErrno(::pipe2(ends.data(), O_CLOEXEC) == 0, "pipe");
  return {ends[1], ends[0]};
}

// A pipe filled to the brim through its write end, which stays blocking.
Ends fullPipeEnds() {
  Ends ends = pipeEnds();
  const int flags = ::fcntl(ends.child, F_GETFL);
  checkErrno(flags != -1 && ::fcntl(ends.child, F_SETFL, flags | O_NONBLOCK) == 0, "fcntl");
  const std::array<char, 4096> filler{};
  for (ssize_t n = 0; (n = ::write(ends.child, filler.data(), filler.size())) > 0;) {
    ends.filled += static_cast<std::size_t>(n);
  }
  checkErrno(errno == EAGAIN && ::fcntl(ends.child, F_SETFL, flags) == 0, "filling the pipe");
  return ends;
}

// A Unix socket pair, over which notify_writes sends us its listener; it
// finds its end at kNotifierSocket.
Ends notifierEnds() {
  std::array<int, 2> ends{-1, -1};
  checkErrno(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) == 0,
             "socketpair");
  return {ends[1], ends[0]};
}
constexpr int kNotifierSocket = 3;

// A pseudo-terminal in raw mode: it passes the bytes through as written.
Ends terminalEnds() {
  Ends ends;
  ends.ours = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  checkErrno(ends.ours != -1 && ::grantpt(ends.ours) == 0 && ::unlockpt(ends.ours) == 0,
             "pseudo-terminal");
  ends.child = ::open(::ptsname(ends.ours), O_RDWR | O_NOCTTY | O_CLOEXEC);
  checkErrno(ends.child != -1, "pseudo-terminal");
  termios mode{};
  checkErrno(::tcgetattr(ends.child, &mode) == 0, "tcgetattr");
  ::cfmakeraw(&mode);
  checkErrno(::tcsetattr(ends.child, TCSANOW, &mode) == 0, "tcsetattr");
  return ends;
}

// Returns once the child waits to write to a full pipe, or has ended, or
// after 30 seconds: seen in /proc/<pid>/wchan, polled every millisecond;
// where there is no /proc, after a second.
void awaitBlockedWrite(pid_t pid) {
  if (!std::ifstream("/proc/self/wchan")) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return;
  }
  const auto path = "/proc/" + std::to_string(pid) + "/wchan";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == pid) {
      return;  // ended
    }
    std::string where;
    std::ifstream(path) >> where;
    if (where.find("pipe_write") != std::string::npos) {
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Reads until end of file, or EIO once a terminal's last writer has gone.
std::string drain(int fd) {
  std::string bytes;
  std::array<char, 4096> chunk{};
  for (;;) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n > 0) {
      bytes.append(chunk.data(), static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return bytes;
    }
  }
}

// Opens the child's standard streams; returns the ends of a pipe or terminal.
Ends redirect(posix_spawn_file_actions_t& actions, const Launch& launch,
              const detail::ScratchFiles& files) {
  constexpr int kWrite = O_WRONLY | O_CREAT | O_TRUNC;
  check(posix_spawn_file_actions_addopen(&actions, 0, files.in.c_str(), O_RDONLY, 0), "stdin");
  check(posix_spawn_file_actions_addopen(&actions, 2, files.err.c_str(), kWrite, 0600), "stderr");
  Ends ends;
  switch (launch.out) {
    case Stdout::File:
      check(posix_spawn_file_actions_addopen(&actions, 1, files.out.c_str(), kWrite, 0600),
            "stdout");
      break;
    case Stdout::Pipe:
      ends = pipeEnds();
      break;
    case Stdout::BrokenPipe:
      ends = pipeEnds();
      ::close(ends.ours);  // the reader is gone before the child starts
      ends.ours = -1;
      break;
    case Stdout::FullPipe:
      ends = fullPipeEnds();
      break;
    case Stdout::Terminal:
      ends = terminalEnds();
      break;
    case Stdout::Scripted:
#if !defined(__linux__)
      throw std::invalid_argument("no Scripted outside Linux");
#endif
      check(posix_spawn_file_actions_addopen(&actions, 1, files.out.c_str(), kWrite, 0600),
            "stdout");
      ends = notifierEnds();
      check(posix_spawn_file_actions_adddup2(&actions, ends.child, kNotifierSocket), "notifier");
      return ends;
    case Stdout::Closed:
      check(posix_spawn_file_actions_addclose(&actions, 1), "stdout");
      break;
    case Stdout::ReadOnly:
      check(posix_spawn_file_actions_addopen(&actions, 1, files.in.c_str(), O_RDONLY, 0), "stdout");
      break;
    case Stdout::FullDevice:
      check(posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0), "stdout");
      break;
  }
  if (ends.child != -1) {
    check(posix_spawn_file_actions_adddup2(&actions, ends.child, 1), "stdout");
  }
  return ends;
}

// The child starts with the signals the program changes at their default
// actions, whatever ours are, and none blocked.
void defaultSignals(posix_spawnattr_t& attr) {
  sigset_t changed;
  sigemptyset(&changed);
  sigaddset(&changed, SIGPIPE);
  sigaddset(&changed, SIGXFSZ);
  check(posix_spawnattr_setsigdefault(&attr, &changed), "signal defaults");
  sigset_t none;
  sigemptyset(&none);
  check(posix_spawnattr_setsigmask(&attr, &none), "signal mask");
  check(posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK),
        "spawn flags");
}

}  // namespace

std::string noTerminal() {
  try {
    const Ends ends = terminalEnds();
    ::close(ends.child);
    ::close(ends.ours);
    return {};
  } catch (const std::system_error& e) {
    return e.what();
  }
}

Outcome run(const Launch& launch) {
  const detail::ScratchFiles files(launch.stdinText);

  posix_spawn_file_actions_t actions;
  check(posix_spawn_file_actions_init(&actions), "file actions");
  posix_spawnattr_t attr;
  check(posix_spawnattr_init(&attr), "spawn attributes");
  const Ends ends = redirect(actions, launch, files);
  defaultSignals(attr);

  std::vector<std::string> command = launch.argv;
  if (launch.out == Stdout::Scripted) {
    command.insert(command.begin(), {launch.notifier, std::to_string(kNotifierSocket)});
  }
  auto argv = cStrings(command);
  auto envp = cStrings(launch.env);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (ends.child != -1) {
    ::close(ends.child);
  }
  check(spawned, "posix_spawnp");

  Outcome outcome;
  std::string captured;
  if (launch.out == Stdout::FullPipe) {
    awaitBlockedWrite(pid);
    captured = drain(ends.ours).substr(ends.filled);
  } else if (launch.out == Stdout::Scripted) {
    outcome.offers = detail::superviseWrites(ends.ours, pid, launch.answers);
  } else if (ends.ours != -1) {
    captured = drain(ends.ours);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) == -1) {
    checkErrno(errno == EINTR, "waitpid");
  }
  if (ends.ours != -1) {
    ::close(ends.ours);
  }

  outcome.exited = WIFEXITED(status);
  outcome.exitCode = outcome.exited ? WEXITSTATUS(status) : -1;
  outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  files.collect(outcome, launch.out, std::move(captured));
  return outcome;
}

}  // namespace process
