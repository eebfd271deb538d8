// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The Scripted output on Linux: notify_writes hands over a seccomp listener
// for the child's writes to fd 1, and each is answered here.
#include "write_supervisor.hpp"

#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace process::detail {
namespace {

void checkErrno(bool ok, const char* what) {
  if (!ok) {
    throw std::system_error(errno, std::generic_category(), what);
  }
}

// The file descriptor that comes over `from`, or -1 once it is closed without one.
int receiveFd(int from) {
  char byte = 0;
  iovec data{&byte, 1};
  alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> control{};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control.data();
  message.msg_controllen = control.size();
  ssize_t n = -1;
  while ((n = ::recvmsg(from, &message, MSG_CMSG_CLOEXEC)) == -1 && errno == EINTR) {
  }
  const cmsghdr* header = n == 1 ? CMSG_FIRSTHDR(&message) : nullptr;
  int fd = -1;
  if (header != nullptr && header->cmsg_type == SCM_RIGHTS) {
    std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
  }
  return fd;
}

// `size` bytes at `address` in the process `pid`.
std::string peek(pid_t pid, std::uint64_t address, std::size_t size) {
  std::string bytes(size, '\0');
  iovec local{bytes.data(), size};
  iovec remote{std::bit_cast<void*>(static_cast<std::uintptr_t>(address)), size};
  const ssize_t n = ::process_vm_readv(pid, &local, 1, &remote, 1, 0);
  bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return bytes;
}

// What a held write(2) offers: its first bytes, and how many in all.
struct Offer {
  std::string bytes;
  std::uint64_t size = 0;
};

Offer offered(const seccomp_notif& call) {
  const auto& args = call.data.args;
  return {peek(static_cast<pid_t>(call.pid), args[1], std::min<std::uint64_t>(args[2], 4096)),
          args[2]};
}

int errnoOf(WriteError error) {
  switch (error) {
    case WriteError::None:
      return 0;
    case WriteError::Again:
      return EAGAIN;
    case WriteError::Interrupted:
      return EINTR;
    case WriteError::Io:
      return EIO;
    case WriteError::NoSpace:
      return ENOSPC;
    case WriteError::BrokenPipe:
      return EPIPE;
    case WriteError::TooLarge:
      return EFBIG;
  }
  return EIO;
}

// Answers each write to fd 1 that `listener` holds as `answers` says, until
// the child has ended; returns what each offered.
std::vector<std::string> answerWrites(int listener, pid_t child,
                                      const std::vector<Answer>& answers) {
  // The kernel's structures may have grown since these headers: room for that.
  struct Call {
    seccomp_notif notif;
    std::array<std::byte, 256> spare;
  } call{};
  struct Reply {
    seccomp_notif_resp resp;
    std::array<std::byte, 256> spare;
  } answer{};
  seccomp_notif_sizes sizes{};
  checkErrno(::syscall(SYS_seccomp, SECCOMP_GET_NOTIF_SIZES, 0, &sizes) == 0, "seccomp sizes");
  if (sizes.seccomp_notif > sizeof call || sizes.seccomp_notif_resp > sizeof answer) {
    throw std::runtime_error("this kernel's seccomp notifications are too large");
  }

  std::vector<std::string> writes;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{listener, POLLIN, 0};
    if (::poll(&ready, 1, 10) <= 0 || (ready.revents & POLLIN) == 0) {
      siginfo_t info{};
      if ((ready.revents & POLLHUP) != 0 ||
          (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == child)) {
        break;  // no one is left to write
      }
      continue;
    }
    call = {};
    if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
      checkErrno(errno == EINTR || errno == ENOENT, "seccomp receive");
      continue;  // interrupted, or the writer died meanwhile
    }
    Offer offer = offered(call.notif);
    if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_ID_VALID, &call.notif.id) != 0) {
      continue;  // the writer died while we read it
    }
    answer = {};
    answer.resp.id = call.notif.id;
    const Answer scripted = detail::answer(answers, writes.size(), offer.size);
    if (scripted.fails == WriteError::None) {
      answer.resp.val = static_cast<std::int64_t>(scripted.takes);
    } else {
      answer.resp.error = -errnoOf(scripted.fails);
    }
    writes.push_back(std::move(offer.bytes));
    checkErrno(::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer) == 0 || errno == ENOENT,
               "seccomp answer");
  }
  return writes;
}

}  // namespace

std::vector<std::string> superviseWrites(int notifierEnd, pid_t child,
                                         const std::vector<Answer>& answers) {
  const int listener = receiveFd(notifierEnd);  // none if notify_writes failed: see stderr
  if (listener == -1) {
    return {};
  }
  try {
    auto offers = answerWrites(listener, child, answers);
    ::close(listener);
    return offers;
  } catch (...) {
    ::kill(child, SIGKILL);  // not left waiting at a write
    ::waitpid(child, nullptr, 0);
    ::close(listener);
    throw;
  }
}

}  // namespace process::detail
