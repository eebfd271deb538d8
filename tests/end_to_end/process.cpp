// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// The parts of process::run that every platform shares.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "process.hpp"

namespace process::detail {

// Past the end of the list a default Answer applies, so a short script is enough. The copy is
// clamped, never the script: `takes` of 100 against a write of 4 bytes becomes 4.
Answer answer(const std::vector<Answer>& answers, std::size_t n, std::uint64_t size) {
  Answer a = n < answers.size() ? answers[n] : Answer{};
  a.takes = std::min(a.takes, size);
  return a;
}

std::filesystem::path scratchPath(const char* what) {
  // Drawn once per process to keep concurrent test processes apart; `serial` separates the paths
  // within one.
  static const auto tag = std::to_string(std::random_device{}());
  static int serial = 0;
  return std::filesystem::temp_directory_path() /
         ("simple_calculator_test_" + tag + "_" + std::to_string(serial++) + "_" + what);
}

namespace {

// Binary mode keeps line endings as written. A file that cannot be opened reads as empty.
std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ScratchFiles::ScratchFiles(const std::string& stdinText) {
  // The temporary stream closes at the semicolon, so the text is flushed before anyone opens the
  // file.
  std::ofstream(in, std::ios::binary) << stdinText;
}

ScratchFiles::~ScratchFiles() {
  std::error_code ignored;
  for (const auto* path : {&in, &out, &err}) {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove(*path, ignored);
  }
}

void ScratchFiles::collect(Outcome& outcome, Stdout stdoutKind, std::string captured) const {
  // For these two kinds the output is in the file `out`, and `captured` is ignored.
  const bool file = stdoutKind == Stdout::File || stdoutKind == Stdout::Scripted;
  outcome.out = file ? slurp(out) : std::move(captured);
  outcome.err = slurp(err);
}

}  // namespace process::detail
