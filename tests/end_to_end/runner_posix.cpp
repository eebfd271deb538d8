// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// runner::run for POSIX systems, on fork and execve.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "runner.hpp"

namespace runner {
namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    throw std::system_error(errno, std::generic_category(), what);
  }
}

// Owns one descriptor, or none; ours are closed in the program as it starts.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd, const char* what) : fd_(fd) {
    check(fd_ != -1 && ::fcntl(fd_, F_SETFD, FD_CLOEXEC) == 0, what);
  }
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ != -1) {
      ::close(fd_);
    }
  }
  [[nodiscard]] int get() const noexcept { return fd_; }
  void close() { Fd().swap(*this); }

 private:
  void swap(Fd& other) noexcept { std::swap(fd_, other.fd_); }
  int fd_ = -1;
};

struct Pipe {
  Fd read;
  Fd write;
};

Pipe makePipe([[maybe_unused]] bool packets = false) {
  std::array<int, 2> ends{-1, -1};
#if defined(__linux__)
  check(::pipe2(ends.data(), packets ? O_DIRECT : 0) == 0, "pipe");
#else
  check(::pipe(ends.data()) == 0, "pipe");
#endif
  return {Fd(ends[0], "pipe"), Fd(ends[1], "pipe")};
}

void setNonBlocking(int fd, bool on) {
  const int flags = ::fcntl(fd, F_GETFL);
  check(flags != -1 && ::fcntl(fd, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) == 0,
        "fcntl");
}

// Writes filler into a pipe until it is full, or until only `room` bytes are
// free; returns how much it wrote.
std::size_t fill(const Pipe& pipe, std::optional<std::size_t> room) {
  setNonBlocking(pipe.write.get(), true);
  std::size_t filled = 0;
  if (room) {
#if defined(F_SETPIPE_SZ)
    // One page: the filler and every later write merge into it.
    const int capacity = ::fcntl(pipe.write.get(), F_SETPIPE_SZ, 1);
    check(capacity > 0 && static_cast<std::size_t>(capacity) > *room, "F_SETPIPE_SZ");
    const std::vector<char> filler(static_cast<std::size_t>(capacity) - *room, '.');
    check(::write(pipe.write.get(), filler.data(), filler.size()) ==
              static_cast<ssize_t>(filler.size()),
          "filling the pipe");
    filled = filler.size();
#else
    throw std::invalid_argument("no pipe size to set here");
#endif
  } else {
    const std::array<char, 4096> filler{};
    for (ssize_t n = 0; (n = ::write(pipe.write.get(), filler.data(), filler.size())) > 0;) {
      filled += static_cast<std::size_t>(n);
    }
    check(errno == EAGAIN, "filling the pipe");
    setNonBlocking(pipe.write.get(), false);
  }
  return filled;
}

// A pseudo-terminal in raw mode, which passes the bytes through as written:
// the controller's end, then the terminal's.
std::pair<Fd, Fd> terminal() {
  Fd controller(::posix_openpt(O_RDWR | O_NOCTTY), "pseudo-terminal");
  check(::grantpt(controller.get()) == 0 && ::unlockpt(controller.get()) == 0, "pseudo-terminal");
  // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests start one program at a time
  Fd tty(::open(::ptsname(controller.get()), O_RDWR | O_NOCTTY), "pseudo-terminal");
  termios mode{};
  check(::tcgetattr(tty.get(), &mode) == 0, "tcgetattr");
  ::cfmakeraw(&mode);
  check(::tcsetattr(tty.get(), TCSANOW, &mode) == 0, "tcsetattr");
  return {std::move(controller), std::move(tty)};
}

std::filesystem::path scratchFile() {
  static const auto tag = std::to_string(std::random_device{}());
  static int serial = 0;
  return std::filesystem::temp_directory_path() /
         ("simple_calculator_test_" + tag + "_" + std::to_string(serial++));
}

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the process or one of its children (the program, under strace)
// waits to write to a pipe, as Linux shows it.
bool waitsToWrite(pid_t pid) {
  std::vector<std::string> family{std::to_string(pid)};
  for (std::size_t i = 0; i < family.size(); ++i) {
    std::string where;
    std::ifstream("/proc/" + family[i] + "/wchan") >> where;
    if (where.find("pipe_write") != std::string::npos) {  // or anon_pipe_write
      return true;
    }
    std::ifstream children("/proc/" + family[i] + "/task/" + family[i] + "/children");
    for (std::string child; children >> child;) {
      family.push_back(child);
    }
  }
  return false;
}

bool ended(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

// Returns once the program waits to write, has ended, or the deadline has
// passed; without /proc, after a second.
void awaitBlockedWrite(pid_t pid, std::chrono::steady_clock::time_point deadline) {
  if (!std::filesystem::exists("/proc/self/wchan")) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return;
  }
  while (std::chrono::steady_clock::now() < deadline && !ended(pid) && !waitsToWrite(pid)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Reads what is there: a packet, a chunk, or 0 at the end (a terminal's EIO
// once no one has it open).
ssize_t readSome(int fd, std::string& into) {
  std::array<char, 65536> chunk{};
  ssize_t n = 0;
  do {
    n = ::read(fd, chunk.data(), chunk.size());
  } while (n == -1 && errno == EINTR);
  if (n > 0) {
    into.assign(chunk.data(), static_cast<std::size_t>(n));
  }
  return n == -1 && errno == EIO ? 0 : n;
}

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

// The program's standard output, and our end of it.
struct Output {
  Fd program;          // its fd 1, none for Closed
  Fd ours;             // where we read what it wrote
  std::size_t filled;  // filler bytes ahead of its output
};

Output makeOutput(const Launch& launch, const std::filesystem::path& file) {
  switch (launch.out) {
    case Stdout::File:
      return {Fd(::open(file.c_str(), O_WRONLY | O_TRUNC), "stdout"), {}, 0};
    case Stdout::ReadOnly:
      return {Fd(::open(file.c_str(), O_RDONLY), "stdout"), {}, 0};
    case Stdout::FullDevice:
      return {Fd(::open("/dev/full", O_WRONLY), "/dev/full"), {}, 0};
    case Stdout::Terminal: {
      auto [controller, tty] = terminal();
      return {std::move(tty), std::move(controller), 0};
    }
    case Stdout::Closed:
      return {{}, {}, 0};
    case Stdout::Pipe:
    case Stdout::PacketPipe:
    case Stdout::ReaderGone: {
      Pipe pipe = makePipe(launch.out == Stdout::PacketPipe);
      if (launch.out == Stdout::ReaderGone) {
        pipe.read.close();
      }
      return {std::move(pipe.write), std::move(pipe.read), 0};
    }
    case Stdout::NonBlockingPipe:
    case Stdout::FullPipe: {
      Pipe pipe = makePipe();
      const std::size_t filled =
          launch.out == Stdout::FullPipe ? fill(pipe, std::nullopt) : fill(pipe, launch.room);
      return {std::move(pipe.write), std::move(pipe.read), filled};
    }
    case Stdout::Console:
    case Stdout::Mailslot:
      break;
  }
  throw std::invalid_argument("no such standard output on POSIX");
}

// The program's standard input: the descriptor it gets, which we read the
// rest from afterwards (a file's offset is shared with the program), and a
// pipe's writing end, held open for the whole run.
struct Input {
  Fd read;
  Fd writer;  // none for a file
};

Input makeInput(const Launch& launch, const std::filesystem::path& file) {
  if (launch.in == Stdin::File) {
    std::ofstream(file, std::ios::binary) << launch.input;
    return {Fd(::open(file.c_str(), O_RDONLY), "stdin"), {}};
  }
  Pipe pipe = makePipe();
  if (launch.in == Stdin::Pipe) {
    check(::write(pipe.write.get(), launch.input.data(), launch.input.size()) ==
              static_cast<ssize_t>(launch.input.size()),
          "filling stdin");
  }
  return {std::move(pipe.read), std::move(pipe.write)};
}

// Starts the program with these standard streams.
pid_t start(const Launch& launch, const Fd& in, const Fd& out, const Fd& err) {
  auto argv = cStrings(launch.argv);
  auto envp = cStrings(launch.env);
  const pid_t pid = ::fork();
  check(pid != -1, "fork");
  if (pid != 0) {
    return pid;
  }
  // The program: only async-signal-safe calls from here to execve.
  ::dup2(in.get(), 0);
  if (out.get() == -1) {
    ::close(1);
  } else {
    ::dup2(out.get(), 1);
  }
  ::dup2(err.get(), 2);
  if (launch.fileSizeLimit) {
    const rlimit limit{*launch.fileSizeLimit, *launch.fileSizeLimit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The signals the program sets start at their defaults, and none is blocked.
  ::signal(SIGPIPE, SIG_DFL);
  ::signal(SIGXFSZ, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::execve(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

// Reads standard error, and the output where it is read as it comes, to
// their ends, or kills the program at the deadline.
void readAlong(pid_t pid, std::chrono::steady_clock::time_point deadline, const Fd& err,
               const Fd* out, Outcome& outcome) {
  std::vector<pollfd> open = {{err.get(), POLLIN, 0}};
  if (out != nullptr) {
    open.push_back({out->get(), POLLIN, 0});
  }
  while (!open.empty()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      outcome.pastDeadline = true;
      return;
    }
    check(::poll(open.data(), open.size(), static_cast<int>(left.count())) != -1 || errno == EINTR,
          "poll");
    for (auto it = open.begin(); it != open.end();) {
      std::string bytes;
      if (it->revents == 0) {
        ++it;
      } else if (readSome(it->fd, bytes) <= 0) {
        it = open.erase(it);
      } else {
        if (it->fd == err.get()) {
          outcome.err += bytes;
        } else {
          outcome.out += bytes;
          outcome.writes.push_back(bytes);
        }
        it->revents = 0;
        ++it;
      }
    }
  }
}

}  // namespace

std::string unavailable(Stdout out) {
  if (out == Stdout::Terminal) {
    try {
      terminal();
    } catch (const std::system_error& e) {
      return e.what();
    }
  }
  return {};
}

Outcome run(const Launch& launch) {
  const auto file = scratchFile();
  std::ofstream(file, std::ios::binary).flush();
  const auto inputFile = scratchFile();
  Input in = makeInput(launch, inputFile);
  Pipe err = makePipe();
  Output out = makeOutput(launch, file);
  const pid_t pid = start(launch, in.read, out.program, err.write);
  out.program.close();
  err.write.close();

  Outcome outcome;
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  if (launch.out == Stdout::FullPipe) {
    awaitBlockedWrite(pid, deadline);
  }
  // A non-blocking pipe is read once the program has ended, or it would make room.
  const bool along = out.ours.get() != -1 && launch.out != Stdout::NonBlockingPipe;
  readAlong(pid, deadline, err.read, along ? &out.ours : nullptr, outcome);
  int status = 0;
  while (::waitpid(pid, &status, 0) == -1) {
    check(errno == EINTR, "waitpid");
  }
  if (out.ours.get() != -1 && !along) {
    for (std::string bytes; readSome(out.ours.get(), bytes) > 0;) {
      outcome.out += bytes;
    }
  }
  if (launch.out == Stdout::File) {
    outcome.out = slurp(file);
  }
  outcome.out.erase(0, out.filled);
  in.writer.close();
  for (std::string bytes; readSome(in.read.get(), bytes) > 0;) {
    outcome.unread += bytes;
  }
  outcome.exited = WIFEXITED(status) && !outcome.pastDeadline;
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  std::filesystem::remove(file);
  std::filesystem::remove(inputFile);
  return outcome;
}

}  // namespace runner
