// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Preloaded into a program (LD_PRELOAD), says on standard error that it is
// loaded, then reports each call that reads the environment: getenv,
// secure_getenv, and setlocale with an empty name, which takes the locale
// from it. Each call is then made as asked. Calls made before it is loaded
// are the C++ runtime's own, as its libraries start (libstdc++ 14 reads
// GLIBCXX_TUNABLES): the program's own code runs only after every library's
// initialisers, this one's among them.
#include <unistd.h>

#include <string_view>

#include "preloaded.hpp"

namespace {

void say(std::string_view text) {
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
}

bool loadedYet = false;

void report(std::string_view call, const char* name) {
  if (!loadedYet) {
    return;
  }
  say("environment spy: ");
  say(call);
  say("(\"");
  say(name != nullptr ? name : "");
  say("\")\n");
}

[[gnu::constructor]] void loaded() {
  say("environment spy: loaded\n");
  loadedYet = true;
}

}  // namespace

extern "C" char* getenv(const char* name) noexcept {
  report("getenv", name);
  return preloaded::next<char*(const char*)>("getenv")(name);
}

// NOLINTNEXTLINE(readability-identifier-naming): the C library's name
extern "C" char* secure_getenv(const char* name) noexcept {
  report("secure_getenv", name);
  return preloaded::next<char*(const char*)>("secure_getenv")(name);
}

extern "C" char* setlocale(int category, const char* locale) noexcept {
  if (locale != nullptr && *locale == '\0') {
    report("setlocale", locale);
  }
  return preloaded::next<char*(int, const char*)>("setlocale")(category, locale);
}
