// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// runner::run for Windows, on CreateProcessW.
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "runner.hpp"

namespace runner {
namespace {

// Starts a program with chosen standard input, output and environment, waits for it up to a
// deadline and gathers what it wrote, left unread or changed on the console. Before the start, run
// builds handles that the program inherits while its own ends stay private. Once the program has
// started, run closes its copies of the writing ends, since the draining loops end only when no
// writer is left. Threads empty standard error and an ordinary output pipe while the program runs;
// other outputs are collected after it has ended. Failing system calls mostly surface as
// std::system_error, and Handle closes what was opened.
[[noreturn]] void fail(const char* what) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// Owns one kernel handle, or none.
class Handle {
 public:
  Handle() = default;
  // Takes both failure values, as CreateFileW reports INVALID_HANDLE_VALUE and other calls report
  // null. The error text comes from GetLastError, so build the Handle directly from the call's
  // result.
  explicit Handle(HANDLE h, const char* what) : handle_(h == INVALID_HANDLE_VALUE ? nullptr : h) {
    if (handle_ == nullptr) {
      fail(what);
    }
  }
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  // The swap leaves the old handle in `other`, which closes it when destroyed; for a temporary
  // that is the end of the statement.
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
  // The temporary takes the handle and closes it at the end of the statement. This object is then
  // empty, so closing it again does nothing.
  void close() { Handle().swap(*this); }

 private:
  void swap(Handle& other) noexcept { std::swap(handle_, other.handle_); }
  HANDLE handle_ = nullptr;
};

std::wstring widen(std::string_view s) {
  // Zero is an invalid length for MultiByteToWideChar, so empty text never reaches it.
  if (s.empty()) {
    return {};
  }
  const int size = static_cast<int>(s.size());
  // This first call only measures. The length is explicit, so no terminator is counted or written.
  const int wide = MultiByteToWideChar(CP_UTF8, 0, s.data(), size, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), size, result.data(), wide);
  return result;
}

// Quotes one argument so that the program's CommandLineToArgvW gives it back unchanged.
std::wstring quoted(const std::wstring& arg) {
  // An empty argument must be quoted or it would vanish from the command line. Backslashes alone
  // need no quoting, as they are special only before a quote.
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
    // Backslashes before a quote are doubled, and one more escapes the quote: one backslash and a
    // quote become three backslashes and a quote. Before other characters they are copied as
    // counted.
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out.push_back(c);
  }
  // Trailing backslashes now precede the closing quote, so they are doubled; otherwise the last
  // one would escape it.
  out.append(2 * backslashes, L'\\');
  out.push_back(L'"');
  return out;
}

// Handles the program inherits; ours are not inheritable.
SECURITY_ATTRIBUTES inheritable() noexcept { return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE}; }

Handle openFile(const std::filesystem::path& path, DWORD access) {
  // OPEN_EXISTING means the file, pipe or mailslot must have been made before this call.
  auto attributes = inheritable();
  return Handle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
                "CreateFileW");
}

struct Pipe {
  Handle read;
  Handle write;
};

// An anonymous pipe; `inherited` is the end the program gets.
Pipe makePipe(bool programReads) {
  auto attributes = inheritable();
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  if (CreatePipe(&read, &write, &attributes, 0) == FALSE) {
    fail("CreatePipe");
  }
  // Both ends get owners before the next call that can fail, so an exception closes them.
  Pipe pipe{Handle(read, "CreatePipe"), Handle(write, "CreatePipe")};
  // Takes inheritance from our end. A program that held the writing end of its own input, for
  // instance, would never see that input end.
  if (SetHandleInformation(programReads ? write : read, HANDLE_FLAG_INHERIT, 0) == FALSE) {
    fail("SetHandleInformation");
  }
  return pipe;
}

// A name no other run uses, under the given namespace ("\\.\pipe\").
std::wstring uniqueName(const wchar_t* space) {
  static int serial = 0;
  return space + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(serial++);
}

std::filesystem::path scratchFile(std::string_view use) {
  return std::filesystem::temp_directory_path() /
         ("simple_calculator_test_" + std::to_string(GetCurrentProcessId()) + "_" +
          std::string(use));
}

// Until every write end is closed.
std::string drain(HANDLE read) {
  std::string bytes;
  std::array<char, 4096> chunk{};
  DWORD n = 0;
  // A pipe ends with a failed read once its last writer has closed, a file with a successful read
  // of zero bytes. Both stop the loop, and what was read so far is returned.
  while (ReadFile(read, chunk.data(), static_cast<DWORD>(chunk.size()), &n, nullptr) != FALSE &&
         n > 0) {
    bytes.append(chunk.data(), n);
  }
  return bytes;
}

std::string narrow(std::wstring_view s) {
  if (s.empty()) {
    return {};
  }
  const int size = static_cast<int>(s.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, s.data(), size, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, s.data(), size, result.data(), bytes, nullptr, nullptr);
  return result;
}

CONSOLE_SCREEN_BUFFER_INFO screenInfo(HANDLE buffer) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(buffer, &info) == FALSE) {
    fail("GetConsoleScreenBufferInfo");
  }
  return info;
}

// A fresh screen buffer of this process's console, made with AllocConsole
// where it has none.
Handle screenBuffer() {
  auto attributes = inheritable();
  const auto make = [&] {
    return CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                                     CONSOLE_TEXTMODE_BUFFER, nullptr);
  };
  HANDLE buffer = make();
  // AllocConsole fails where the process already has a console; the first failure then stands and
  // Handle throws.
  if (buffer == INVALID_HANDLE_VALUE && AllocConsole() != FALSE) {
    buffer = make();
  }
  Handle made(buffer, "CreateConsoleScreenBuffer");
  screenInfo(made.get());  // where a console cannot be had, its calls fail
  return made;
}

// What the buffer shows, row by row, and the cells whose attributes are not `attributes`.
Screen readScreen(HANDLE buffer, WORD attributes) {
  const auto info = screenInfo(buffer);
  const auto width = static_cast<DWORD>(info.dwSize.X);
  std::wstring row(width, L' ');
  std::vector<WORD> cells(width);
  Screen screen;
  // Walks the whole buffer, not just the part visible in the window.
  for (SHORT y = 0; y < info.dwSize.Y; ++y) {
    DWORD n = 0;
    if (ReadConsoleOutputCharacterW(buffer, row.data(), width, {0, y}, &n) == FALSE ||
        ReadConsoleOutputAttribute(buffer, cells.data(), width, {0, y}, &n) == FALSE) {
      fail("ReadConsoleOutput");
    }
    screen.recoloured += static_cast<std::size_t>(
        std::count_if(cells.begin(), cells.end(), [&](WORD cell) { return cell != attributes; }));
    // For a blank row the search gives npos, and npos + 1 wraps to 0, so the row becomes empty.
    // With "ab" and padding it gives 1 + 1 = 2 characters.
    const auto shown = std::wstring_view(row).substr(0, row.find_last_not_of(L' ') + 1);
    screen.rows.push_back(narrow(shown));
  }
  // Drops blank rows at the bottom only; those between written rows stay, so row indexes still
  // match the buffer.
  while (!screen.rows.empty() && screen.rows.back().empty()) {
    screen.rows.pop_back();
  }
  screen.cursorRow = info.dwCursorPosition.Y;
  screen.cursorColumn = info.dwCursorPosition.X;
  return screen;
}

// The console's settings that outlive a program run in it: the modes of its
// input and of the buffer, and its code pages.
std::vector<std::pair<const char*, DWORD>> consoleSettings(HANDLE buffer) {
  // CONIN$ reaches the console's input even where our standard input is redirected.
  const Handle input(CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, 0, nullptr),
                     "CONIN$");
  DWORD inputMode = 0;
  DWORD outputMode = 0;
  if (GetConsoleMode(input.get(), &inputMode) == FALSE ||
      GetConsoleMode(buffer, &outputMode) == FALSE) {
    fail("GetConsoleMode");
  }
  // The order is fixed because changes() pairs the entries by index.
  return {{"input mode", inputMode},
          {"output mode", outputMode},
          {"input code page", GetConsoleCP()},
          {"output code page", GetConsoleOutputCP()}};
}

// Each setting that differs, as "name: before, then after".
std::vector<std::string> changes(const std::vector<std::pair<const char*, DWORD>>& before,
                                 const std::vector<std::pair<const char*, DWORD>>& after) {
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < before.size(); ++i) {
    // An output mode going from 3 to 7 gives "output mode: 3, then 7".
    if (after.at(i).second != before[i].second) {
      changed.push_back(std::string(before[i].first) + ": " + std::to_string(before[i].second) +
                        ", then " + std::to_string(after[i].second));
    }
  }
  return changed;
}

std::vector<std::string> messages(HANDLE slot) {
  std::vector<std::string> all;
  DWORD next = 0;
  while (GetMailslotInfo(slot, nullptr, &next, nullptr, nullptr) != FALSE &&
         next != MAILSLOT_NO_MESSAGE) {
    // A mailslot read takes one whole message, so the buffer has the size of the next one and the
    // boundaries between writes survive.
    std::string message(next, '\0');
    DWORD n = 0;
    if (ReadFile(slot, message.data(), next, &n, nullptr) == FALSE) {
      fail("ReadFile");
    }
    all.push_back(message.substr(0, n));
  }
  return all;
}

// The program's standard input: the handle it gets, which we read the rest
// from afterwards (a file's position is shared with the program), and a
// pipe's writing end, held open for the whole run.
struct Input {
  Handle read;
  Handle writer;  // none for a file
};

Input makeInput(const Launch& launch, const std::filesystem::path& file) {
  if (launch.in == Stdin::File) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is opened for the program.
    std::ofstream(file, std::ios::binary) << launch.input;
    return {openFile(file, GENERIC_READ), {}};
  }
  Pipe pipe = makePipe(true);
  DWORD n = 0;
  // The pipe is filled before the program exists to read it, so the input has to fit the pipe's
  // buffer. Other kinds of input leave the pipe empty.
  if (launch.in == Stdin::Pipe &&
      (WriteFile(pipe.write.get(), launch.input.data(), static_cast<DWORD>(launch.input.size()), &n,
                 nullptr) == FALSE ||
       n != launch.input.size())) {
    fail("filling stdin");
  }
  // With the writer still open, a program that reads past the input waits instead of seeing its
  // end.
  return {std::move(pipe.read), std::move(pipe.write)};
}

}  // namespace

std::string unavailable(Stdout out) {
  if (out == Stdout::Console) {
    try {
      // The buffer is only a probe and is closed at once.
      screenBuffer();
    } catch (const std::system_error& e) {
      return std::string("no console: ") + e.what();
    }
  }
  return {};
}

Outcome run(const Launch& launch) {
  const auto file = scratchFile("out");
  // Creates the file, or empties one left by an earlier run, because openFile needs it to exist.
  std::ofstream(file, std::ios::binary).flush();
  const auto inputFile = scratchFile("in");
  Input in = makeInput(launch, inputFile);
  Pipe err = makePipe(false);
  WORD attributes = 0;  // Console's, before the run
  std::vector<std::pair<const char*, DWORD>> settings;
  Handle childOut;  // the program's standard output where it is not ours: none for Closed
  Handle ours;      // where we read what it wrote
  switch (launch.out) {
    case Stdout::File:
      childOut = openFile(file, GENERIC_WRITE);
      break;
    case Stdout::ReadOnly:
      // The handle lacks write access, so the program's writes to it fail.
      childOut = openFile(file, GENERIC_READ);
      break;
    case Stdout::Pipe:
    case Stdout::ReaderGone: {
      Pipe pipe = makePipe(false);
      childOut = std::move(pipe.write);
      // For ReaderGone the reading end stays in `pipe` and closes with this scope, before the
      // program starts, so its writes find no reader.
      if (launch.out == Stdout::Pipe) {
        ours = std::move(pipe.read);
      }
      break;
    }
    case Stdout::Mailslot: {
      const auto name = uniqueName(L"\\\\.\\mailslot\\simple_calculator_");
      // The slot must exist before its writing end can be opened. The zeros allow messages of any
      // size and make reads return without waiting.
      ours = Handle(CreateMailslotW(name.c_str(), 0, 0, nullptr), "CreateMailslotW");
      childOut = openFile(name, GENERIC_WRITE);
      break;
    }
    case Stdout::NonBlockingPipe: {
      // A named pipe whose buffer holds `room` bytes, and whose writing end
      // takes what fits and returns at once.
      const auto name = uniqueName(L"\\\\.\\pipe\\simple_calculator_");
      const auto room = static_cast<DWORD>(launch.room);
      ours = Handle(CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                     1, room, room, 0, nullptr),
                    "CreateNamedPipeW");
      childOut = openFile(name, GENERIC_WRITE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES);
      DWORD mode = PIPE_NOWAIT;
      if (SetNamedPipeHandleState(childOut.get(), &mode, nullptr, nullptr) == FALSE) {
        fail("SetNamedPipeHandleState");
      }
      break;
    }
    case Stdout::Console:  // given as it is: a buffer lives while a handle to it does
      ours = screenBuffer();
      // Taken before the start, as the baseline that readScreen and changes() compare with.
      attributes = screenInfo(ours.get()).wAttributes;
      settings = consoleSettings(ours.get());
      break;
    case Stdout::Closed:
      break;
    case Stdout::Terminal:
    case Stdout::PacketPipe:
    case Stdout::FullPipe:
    case Stdout::FullDevice:
      throw std::invalid_argument("no such standard output on Windows");
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.read.get();
  startup.hStdOutput = launch.out == Stdout::Console ? ours.get() : childOut.get();
  startup.hStdError = err.write.get();
  std::wstring commandLine;
  for (const auto& arg : launch.argv) {
    // quoted() never returns an empty string, so an empty command line here means the first
    // argument, which takes no leading space.
    commandLine += (commandLine.empty() ? L"" : L" ") + quoted(widen(arg));
  }
  std::wstring environment;  // "NAME=value\0...\0\0"
  for (const auto& entry : launch.env) {
    environment += widen(entry);
    environment.push_back(L'\0');
  }
  // Each entry already ends in a null and one more ends the block: "A=1" gives A=1\0\0. With no
  // entries both must be added.
  environment.append(launch.env.empty() ? 2 : 1, L'\0');
  PROCESS_INFORMATION child{};
  // at(0) throws on an empty argv. Inheritance must be on for the standard handles to reach the
  // program, and the environment flag says the block is wide characters.
  if (CreateProcessW(widen(launch.argv.at(0)).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup,
                     &child) == FALSE) {
    fail("CreateProcessW");
  }
  const Handle process(child.hProcess, "CreateProcessW");
  const Handle thread(child.hThread, "CreateProcessW");
  // While we hold a writing end, a drain on that pipe cannot finish, even after the program has
  // exited.
  childOut.close();
  err.write.close();

  // Standard error, and a pipe's output, read as they come.
  Outcome outcome;
  std::string out;
  // Reading has to go on during the wait, or a program that fills the pipe would block until the
  // deadline. outcome.err belongs to this thread until the join.
  std::thread errReader([&] { outcome.err = drain(err.read.get()); });
  std::thread outReader;
  if (launch.out == Stdout::Pipe) {
    outReader = std::thread([&] { out = drain(ours.get()); });
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(kDeadline).count();
  if (WaitForSingleObject(process.get(), static_cast<DWORD>(ms)) == WAIT_TIMEOUT) {
    TerminateProcess(process.get(), 1);
    // Termination may still be under way when TerminateProcess returns, and the exit code is final
    // only after this wait.
    WaitForSingleObject(process.get(), INFINITE);
    outcome.pastDeadline = true;
  }
  errReader.join();
  if (outReader.joinable()) {
    outReader.join();
  }
  DWORD exitCode = 0;
  if (GetExitCodeProcess(process.get(), &exitCode) == FALSE) {
    fail("GetExitCodeProcess");
  }
  outcome.exited = !outcome.pastDeadline;
  // Large codes turn negative: 0xC0000005 becomes -1073741819.
  outcome.exitCode = static_cast<int>(exitCode);

  // A pipe's output is already in `out`. ReadOnly, ReaderGone and Closed have no branch here and
  // leave it empty.
  if (launch.out == Stdout::File) {
    std::ifstream written(file, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>());
  } else if (launch.out == Stdout::Mailslot) {
    outcome.writes = messages(ours.get());
    for (const auto& message : outcome.writes) {
      out += message;
    }
  } else if (launch.out == Stdout::NonBlockingPipe) {
    out = drain(ours.get());
  } else if (launch.out == Stdout::Console) {
    outcome.screen = readScreen(ours.get(), attributes);
    outcome.screen.changed = changes(settings, consoleSettings(ours.get()));
  }
  outcome.out = out;
  // Must come before the drain, which would otherwise wait for our own writer. A file has no
  // writer and is read on from the shared position: if the program took 4 of 5 bytes, one is left.
  in.writer.close();
  outcome.unread = drain(in.read.get());
  // openFile does not share deletion, so the input file can be removed only after this handle is
  // closed.
  in.read.close();
  std::filesystem::remove(file);
  std::filesystem::remove(inputFile);
  return outcome;
}

}  // namespace runner
