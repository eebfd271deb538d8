// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// What the shared end-to-end tests ask of Windows: it names its locales
// otherwise than POSIX, so none of those a case needs is there.
#include <string>

#include "program.hpp"

namespace program {

bool hasLocale(const std::string& /*name*/) { return false; }

}  // namespace program
