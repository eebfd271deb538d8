// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// For the libraries preloaded into the program (environment_spy.cpp,
// out_of_memory.cpp): the definition one of their functions stands in front of.
#pragma once

#include <dlfcn.h>

namespace preloaded {

template <typename Function>
Function* next(const char* name) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym's documented use
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace preloaded
