// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The Scripted output on Windows: the test is the child's debugger.
#include "write_debugger.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace process::detail {

#if defined(__x86_64__) || defined(_M_X64)

namespace {

[[noreturn]] void fail(const char* what) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// The debugger of debugWrites. Every WriteFile ends in NtWriteFile; the
// child's handle to its stdout has the value of ours, since it inherited it.
class WriteDebugger {
 public:
  WriteDebugger(HANDLE stdoutValue, const std::vector<Answer>& answers)
      : stdout_(stdoutValue), answers_(answers) {}

  // Handles the child's debug events until it has exited; returns what each
  // write to its stdout offered.
  std::vector<std::string> run() {
    for (bool exited = false; !exited;) {
      DEBUG_EVENT event{};
      if (WaitForDebugEvent(&event, 30'000) == FALSE) {
        fail("WaitForDebugEvent");
      }
      DWORD status = DBG_CONTINUE;
      // DEBUG_EVENT is a union tagged by its event code.
      // NOLINTBEGIN(cppcoreguidelines-pro-type-union-access)
      switch (event.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT:
          CloseHandle(event.u.CreateProcessInfo.hFile);
          process_ = event.u.CreateProcessInfo.hProcess;
          threads_[event.dwThreadId] = event.u.CreateProcessInfo.hThread;
          arm();
          break;
        case CREATE_THREAD_DEBUG_EVENT:
          threads_[event.dwThreadId] = event.u.CreateThread.hThread;
          break;
        case EXIT_THREAD_DEBUG_EVENT:
          threads_.erase(event.dwThreadId);
          break;
        case LOAD_DLL_DEBUG_EVENT:
          CloseHandle(event.u.LoadDll.hFile);
          break;
        case EXCEPTION_DEBUG_EVENT:
          status = onException(event.dwThreadId, event.u.Exception.ExceptionRecord);
          break;
        case EXIT_PROCESS_DEBUG_EVENT:
          exited = true;
          break;
        default:
          break;
      }
      // NOLINTEND(cppcoreguidelines-pro-type-union-access)
      if (ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status) == FALSE) {
        fail("ContinueDebugEvent");
      }
    }
    return writes_;
  }

 private:
  static constexpr BYTE kBreakpoint = 0xCC;
  static constexpr DWORD kTrapFlag = 0x100;

  // The NTSTATUS with which NtWriteFile answers so; STATUS_SUCCESS (0) where
  // it takes bytes, as a full non-blocking pipe does, taking none.
  static ULONG statusOf(WriteError error) {
    switch (error) {
      case WriteError::None:
      case WriteError::Again:
        return 0;
      case WriteError::Interrupted:
        return 0xC0000120;  // STATUS_CANCELLED
      case WriteError::Io:
        return 0xC00000E9;  // STATUS_UNEXPECTED_IO_ERROR
      case WriteError::NoSpace:
        return 0xC000007F;  // STATUS_DISK_FULL
      case WriteError::BrokenPipe:
        return 0xC00000B1;  // STATUS_PIPE_CLOSING
      case WriteError::TooLarge:
        return 0xC0000904;  // STATUS_FILE_TOO_LARGE
    }
    return 0xC00000E9;
  }

  void read(std::uintptr_t address, void* to, std::size_t size) const {
    SIZE_T n = 0;
    if (ReadProcessMemory(process_, std::bit_cast<LPCVOID>(address), to, size, &n) == FALSE ||
        n != size) {
      fail("ReadProcessMemory");
    }
  }

  void write(std::uintptr_t address, const void* from, std::size_t size) const {
    auto* at = std::bit_cast<LPVOID>(address);
    DWORD protection = 0;
    SIZE_T n = 0;
    if (VirtualProtectEx(process_, at, size, PAGE_EXECUTE_READWRITE, &protection) == FALSE ||
        WriteProcessMemory(process_, at, from, size, &n) == FALSE || n != size ||
        VirtualProtectEx(process_, at, size, protection, &protection) == FALSE ||
        FlushInstructionCache(process_, at, size) == FALSE) {
      fail("WriteProcessMemory");
    }
  }

  // ntdll lies at the same address in every process; the bytes there say so.
  void arm() {
    std::array<BYTE, 16> ours{};
    std::array<BYTE, 16> theirs{};
    std::memcpy(ours.data(), std::bit_cast<const void*>(ntWriteFile_), ours.size());
    read(ntWriteFile_, theirs.data(), theirs.size());
    if (ours != theirs) {
      throw std::runtime_error("NtWriteFile is elsewhere in the child");
    }
    original_ = ours[0];
    write(ntWriteFile_, &kBreakpoint, 1);
  }

  DWORD onException(DWORD threadId, const EXCEPTION_RECORD& record) {
    const auto address = std::bit_cast<std::uintptr_t>(record.ExceptionAddress);
    if (record.ExceptionCode == EXCEPTION_BREAKPOINT && address == ntWriteFile_) {
      onWrite(threadId);
      return DBG_CONTINUE;
    }
    if (record.ExceptionCode == EXCEPTION_SINGLE_STEP && threadId == stepping_) {
      stepping_ = 0;
      write(ntWriteFile_, &kBreakpoint, 1);  // past the first instruction: stop the next write
      return DBG_CONTINUE;
    }
    // The loader's breakpoint at start-up is ours to pass over; anything else is the child's.
    return record.ExceptionCode == EXCEPTION_BREAKPOINT ? DBG_CONTINUE : DBG_EXCEPTION_NOT_HANDLED;
  }

  // At NtWriteFile's entry: the handle is in rcx; the return address, then
  // room for four arguments, then the I/O status block, the buffer and its
  // length are on the stack.
  void onWrite(DWORD threadId) {
    const HANDLE thread = threads_.at(threadId);
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER;
    if (GetThreadContext(thread, &context) == FALSE) {
      fail("GetThreadContext");
    }
    if (std::bit_cast<HANDLE>(context.Rcx) != stdout_) {
      write(ntWriteFile_, &original_, 1);  // let it through, one step, then stop again
      context.Rip = ntWriteFile_;
      context.EFlags |= kTrapFlag;
      stepping_ = threadId;
    } else {
      std::array<std::uint64_t, 8> stack{};
      read(context.Rsp, stack.data(), sizeof stack);
      const std::uint64_t size = stack[7] & 0xFFFF'FFFFU;  // a ULONG
      std::string bytes(std::min<std::uint64_t>(size, 4096), '\0');
      read(stack[6], bytes.data(), bytes.size());
      const Answer scripted = answer(answers_, writes_.size(), size);
      const ULONG status = statusOf(scripted.fails);
      if (status == 0) {  // STATUS_SUCCESS, and the count taken
        const std::array<std::uint64_t, 2> ioStatus{0, scripted.takes};
        write(stack[5], ioStatus.data(), sizeof ioStatus);
      }
      context.Rax = status;
      writes_.push_back(std::move(bytes));
      context.Rip = stack[0];  // return to the caller, the write not made
      context.Rsp += sizeof(std::uint64_t);
    }
    if (SetThreadContext(thread, &context) == FALSE) {
      fail("SetThreadContext");
    }
  }

  HANDLE stdout_;
  const std::vector<Answer>& answers_;
  const std::uintptr_t ntWriteFile_ =
      std::bit_cast<std::uintptr_t>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtWriteFile"));
  HANDLE process_ = nullptr;
  std::map<DWORD, HANDLE> threads_;
  BYTE original_ = 0;
  DWORD stepping_ = 0;
  std::vector<std::string> writes_;
};

}  // namespace

std::vector<std::string> debugWrites(void* childStdout, const std::vector<Answer>& answers) {
  return WriteDebugger(childStdout, answers).run();
}

#else

std::vector<std::string> debugWrites(void* /*childStdout*/,
                                     const std::vector<Answer>& /*answers*/) {
  throw std::invalid_argument("no Scripted outside x86-64");
}

#endif

}  // namespace process::detail
