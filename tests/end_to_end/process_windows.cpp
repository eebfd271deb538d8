// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// process::run for Windows, on CreateProcessW.
#include "process.hpp"
#include "write_debugger.hpp"

#include <windows.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace process {
namespace {

// Runs one child process to its end and gives back what it wrote and its exit code. The run
// function opens an inheritable handle for each standard stream, starts the child, then closes its
// own copies so that a pipe can reach its end. Next it drains the pipe, or answers the child's
// writes as its debugger, and only then waits for the exit and collects the files. The helper here
// reads GetLastError, so it must be called straight after the call that failed.
[[noreturn]] void fail(const char* what) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// Owns one kernel handle, or none.
class Handle {
 public:
  Handle() = default;
  // CreateFileW reports failure with INVALID_HANDLE_VALUE; storing it as null leaves a single
  // value to test for.
  explicit Handle(HANDLE h) noexcept : handle_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  // Swapping closes nothing here: the old handle goes to the source and is closed when that is
  // destroyed.
  Handle& operator=(Handle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (handle_ != nullptr) {
      CloseHandle(handle_);
    }
  }
  [[nodiscard]] HANDLE get() const noexcept { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

std::wstring widen(std::string_view s) {
  // MultiByteToWideChar rejects a length of 0, so empty text returns early.
  if (s.empty()) {
    return {};
  }
  const int size = static_cast<int>(s.size());
  const int wide = MultiByteToWideChar(CP_UTF8, 0, s.data(), size, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), size, result.data(), wide);
  return result;
}

// Quotes one argument so that the child's CommandLineToArgvW gives it back unchanged.
std::wstring quoted(const std::wstring& arg) {
  // Backslashes alone need no quoting, but an empty argument does, or it would vanish from the
  // command line.
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return arg;
  }
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special only before a quote: one pending backslash becomes 2 * 1 + 1 = 3
    // before a quote, and stays one before a letter.
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out.push_back(c);
  }
  // Trailing backslashes are doubled, or the last would escape the closing quote.
  out.append(2 * backslashes, L'\\');
  out.push_back(L'"');
  return out;
}

SECURITY_ATTRIBUTES inheritable() noexcept { return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE}; }

Handle inheritableFile(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  auto attributes = inheritable();
  Handle file(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                          disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == nullptr) {
    fail("CreateFileW");
  }
  return file;
}

// A pipe whose write end the child inherits and whose read end stays ours.
struct Pipe {
  Handle read;
  Handle write;
};

Pipe pipe() {
  auto attributes = inheritable();
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  if (CreatePipe(&read, &write, &attributes, 0) == FALSE) {
    fail("CreatePipe");
  }
  Pipe result{Handle(read), Handle(write)};
  // CreatePipe made both ends inheritable; without this the child would hold a reader of its own
  // output.
  if (SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0) == FALSE) {
    fail("SetHandleInformation");
  }
  return result;
}

// Until every write end is closed.
std::string drain(const Handle& read) {
  std::string bytes;
  std::array<char, 4096> chunk{};
  DWORD n = 0;
  while (ReadFile(read.get(), chunk.data(), static_cast<DWORD>(chunk.size()), &n, nullptr) !=
             FALSE &&
         n > 0) {
    bytes.append(chunk.data(), n);
  }
  return bytes;
}

}  // namespace

std::string noTerminal() { return "no pseudo-terminal on Windows"; }

Outcome run(const Launch& launch) {
  const detail::ScratchFiles files(launch.stdinText);

  PROCESS_INFORMATION child{};
  Handle readEnd;                // where we read what the child wrote
  // An inherited handle has the same value in the child, so this number still names the child's
  // handle after ours is closed.
  HANDLE stdoutValue = nullptr;  // the child's handle to its stdout file
  {
    const Handle in = inheritableFile(files.in, GENERIC_READ, OPEN_EXISTING);
    const Handle err = inheritableFile(files.err, GENERIC_WRITE, CREATE_ALWAYS);
    Handle out;  // none for Stdout::Closed
    switch (launch.out) {
      case Stdout::File:
      case Stdout::Scripted:
        out = inheritableFile(files.out, GENERIC_WRITE, CREATE_ALWAYS);
        stdoutValue = out.get();
        break;
      case Stdout::Closed:
        break;
      case Stdout::ReadOnly:
        out = inheritableFile(files.in, GENERIC_READ, OPEN_EXISTING);
        break;
      case Stdout::Pipe:
      case Stdout::BrokenPipe: {
        auto ends = pipe();
        out = std::move(ends.write);
        if (launch.out == Stdout::Pipe) {
          readEnd = std::move(ends.read);
        }  // else the reader is gone before the child starts
        break;
      }
      case Stdout::FullDevice:
      case Stdout::Terminal:
      case Stdout::FullPipe:
        throw std::invalid_argument(std::string("no ") + name(launch.out) + " on Windows");
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.get();
    startup.hStdOutput = out.get();
    startup.hStdError = err.get();

    std::wstring commandLine;
    for (const auto& arg : launch.argv) {
      // An empty argument is quoted to two quote marks, so the line is empty only before the first
      // argument.
      commandLine += (commandLine.empty() ? L"" : L" ") + quoted(widen(arg));
    }
    std::wstring environment;  // "NAME=value\0...\0\0"
    for (const auto& entry : launch.env) {
      environment += widen(entry);
      environment.push_back(L'\0');
    }
    // Each entry brought its own terminator and one more ends the block; with no entries both must
    // come from here.
    environment.append(launch.env.empty() ? 2 : 1, L'\0');

    const std::wstring application = widen(launch.argv.at(0));
    DWORD flags = CREATE_UNICODE_ENVIRONMENT;
    if (launch.out == Stdout::Scripted) {
      flags |= DEBUG_ONLY_THIS_PROCESS;  // its writes stop for detail::debugWrites
    }
    // The command line must be a writable buffer, as CreateProcessW may change it.
    if (CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags,
                       environment.data(), nullptr, &startup, &child) == FALSE) {
      fail("CreateProcessW");
    }
  }
  const Handle process(child.hProcess);
  const Handle thread(child.hThread);
  Outcome outcome;
  std::string captured;
  if (launch.out == Stdout::Scripted) {
    try {
      outcome.offers = detail::debugWrites(stdoutValue, launch.answers);
    } catch (...) {
      TerminateProcess(process.get(), 1);  // not left stopped at a write
      throw;
    }
  } else if (launch.out == Stdout::Pipe) {
    // Draining comes before the wait: a child blocked on a full pipe would never exit.
    captured = drain(readEnd);
  }
  DWORD exitCode = 0;
  if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 ||
      GetExitCodeProcess(process.get(), &exitCode) == FALSE) {
    fail("waiting for the child");
  }

  // There are no signals here, so a crash shows only in the exit code: 0xC0000005 becomes
  // -1073741819.
  outcome.exited = true;
  outcome.exitCode = static_cast<int>(exitCode);
  files.collect(outcome, launch.out, std::move(captured));
  return outcome;
}

}  // namespace process
