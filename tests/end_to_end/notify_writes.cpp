// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// notify_writes FD COMMAND [ARG...]: runs COMMAND with each of its writes to
// standard output held until a supervisor answers it (Linux).
//
// A seccomp filter refers every write(2) to fd 1, by COMMAND or anything it
// starts, to a listener. Any other way of writing there goes past it, and the
// tests see those bytes in the file behind fd 1. The listener goes to the supervisor
// over the Unix socket at FD; then this process becomes COMMAND. The filter
// acts on this machine's system calls, so it works as well for a program
// run by an emulator as for a native one.
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

#if defined(__x86_64__)
constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
#error "notify_writes knows the system calls of x86-64 and AArch64 only"
#endif

// Where the low and high halves of the first argument lie in seccomp_data.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;
constexpr std::uint32_t kFdLow = offsetof(seccomp_data, args) + (kLittleEndian ? 0 : 4);
constexpr std::uint32_t kFdHigh = offsetof(seccomp_data, args) + (kLittleEndian ? 4 : 0);

constexpr sock_filter statement(std::uint16_t code, std::uint32_t k) { return {code, 0, 0, k}; }
constexpr sock_filter jumpIfEqual(std::uint32_t k, std::uint8_t ifTrue, std::uint8_t ifFalse) {
  return {BPF_JMP | BPF_JEQ | BPF_K, ifTrue, ifFalse, k};
}

// Jumps count the instructions skipped: 0 is the next one.
constexpr std::array kFilter = {
    statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
    jumpIfEqual(kArch, 0, 6),
    statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    jumpIfEqual(SYS_write, 0, 4),
    statement(BPF_LD | BPF_W | BPF_ABS, kFdLow),
    jumpIfEqual(1, 0, 2),
    statement(BPF_LD | BPF_W | BPF_ABS, kFdHigh),
    jumpIfEqual(0, 1, 0),
    statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    statement(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
};

int fail(const char* what) {
  std::fprintf(stderr, "notify_writes: %s: %s\n", what, std::strerror(errno));
  return 125;
}

// Sends `fd` over the socket `to`.
bool sendFd(int to, int fd) {
  char byte = 0;
  iovec data{&byte, 1};
  alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof fd)> control{};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control.data();
  message.msg_controllen = control.size();
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  header->cmsg_len = CMSG_LEN(sizeof fd);
  std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
  return ::sendmsg(to, &message, 0) == 1;
}

}  // namespace

int main(int argc, char** argv) {
  int socket = -1;
  const std::string_view fd = argc > 2 ? argv[1] : "";
  if (std::from_chars(fd.data(), fd.data() + fd.size(), socket).ec != std::errc() || socket < 0) {
    std::fputs("usage: notify_writes FD COMMAND [ARG...]\n", stderr);
    return 2;
  }
  sock_fprog program{
      static_cast<unsigned short>(kFilter.size()),
      const_cast<sock_filter*>(kFilter.data())};  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
    return fail("prctl");
  }
  const auto listener = static_cast<int>(
      ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
  if (listener < 0) {
    return fail("seccomp");
  }
  if (!sendFd(socket, listener)) {
    return fail("sending the listener");
  }
  ::close(listener);
  ::close(socket);
  ::execvp(argv[2], argv + 2);
  return fail(argv[2]);
}
