// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
/* The floor for a whole run: the program's writes, one a line, and nothing else. */
#include <string.h>
#include <unistd.h>

#include "expected_output.h"

int main(void) {
  const char* line = kOutput;
  for (const char* end; (end = strchr(line, '\n')) != NULL; line = end + 1) {
    (void)!write(1, line, (size_t)(end + 1 - line));
  }
  return 0;
}
