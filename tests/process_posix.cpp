// process::run for POSIX systems, on posix_spawn.
#include "process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace process {
namespace {

// The posix_spawn family returns its error number instead of setting errno, so rc itself becomes
// the exception's code; 0 is success.
void check(int rc, const char* what) {
  if (rc != 0) {
    throw std::system_error(rc, std::generic_category(), what);
  }
}

// The pointers borrow the strings' own storage, so the argument must outlive the result unchanged.
// Two strings give three entries, the last being the null that ends argv and envp.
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

}  // namespace

Outcome run(const Launch& launch) {
  const detail::ScratchFiles files(launch.stdinText);

  posix_spawn_file_actions_t actions;
  check(posix_spawn_file_actions_init(&actions), "file actions");
  check(posix_spawn_file_actions_addopen(&actions, 0, files.in.c_str(), O_RDONLY, 0), "stdin");
  check(posix_spawn_file_actions_addopen(&actions, 2, files.err.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600),
        "stderr");

  // Stays -1 unless BrokenPipe opens a pipe, which tells the cleanup after the spawn whether there
  // is an end to close.
  int pipeEnds[2] = {-1, -1};
  switch (launch.out) {
    case Stdout::File:
      check(posix_spawn_file_actions_addopen(&actions, 1, files.out.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600),
            "stdout");
      break;
    case Stdout::Closed:
      check(posix_spawn_file_actions_addclose(&actions, 1), "stdout");
      break;
    case Stdout::ReadOnly:
      check(posix_spawn_file_actions_addopen(&actions, 1, files.in.c_str(), O_RDONLY, 0), "stdout");
      break;
    case Stdout::FullDevice:
      check(posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0), "stdout");
      break;
    case Stdout::BrokenPipe:
      // Unlike the spawn calls, pipe reports through errno, so its result is turned into the form
      // check takes.
      check(::pipe(pipeEnds) == 0 ? 0 : errno, "pipe");
      ::close(pipeEnds[0]);  // the reader is gone before the child starts
      // File actions run in the order added: the write end must become descriptor 1 before its
      // first number is closed.
      check(posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1), "stdout");
      check(posix_spawn_file_actions_addclose(&actions, pipeEnds[1]), "stdout");
      break;
  }

  // The child starts with SIGPIPE at its default action, whatever ours is.
  posix_spawnattr_t attr;
  check(posix_spawnattr_init(&attr), "spawn attributes");
  // An ignored signal stays ignored across exec, and a write to the broken pipe would then fail
  // with EPIPE instead of ending the child.
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  check(posix_spawnattr_setsigdefault(&attr, &pipeSignal), "signal defaults");
  // The blocked set is inherited too; a blocked SIGPIPE would stay pending.
  sigset_t none;
  sigemptyset(&none);
  check(posix_spawnattr_setsigmask(&attr, &none), "signal mask");
  // Without these flags the two sets above have no effect.
  check(posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK),
        "spawn flags");

  auto argv = cStrings(launch.argv);
  auto envp = cStrings(launch.env);
  pid_t pid = -1;
  // Checked only after the cleanup below, so that a failed spawn throws with the attributes,
  // actions and pipe end already released.
  const int spawned = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeEnds[1] != -1) {
    ::close(pipeEnds[1]);
  }
  check(spawned, "posix_spawnp");

  int status = 0;
  // A signal handled here can interrupt the wait, which is then repeated.
  while (::waitpid(pid, &status, 0) == -1) {
    if (errno != EINTR) {
      throw std::system_error(errno, std::generic_category(), "waitpid");
    }
  }

  Outcome outcome;
  // Exit status 3 gives true, 3 and 0; death by SIGPIPE gives false, -1 and SIGPIPE.
  outcome.exited = WIFEXITED(status);
  outcome.exitCode = outcome.exited ? WEXITSTATUS(status) : -1;
  outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  files.collect(outcome);
  return outcome;
}

}  // namespace process
