// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
/* The floor for a whole run: the same three writes, and nothing else. */
#include <unistd.h>

int main(void) {
  (void)!write(1, "2 <nil>\n", 8);
  (void)!write(1, "0 division by zero\n", 19);
  (void)!write(1, "2 <nil>\n", 8);
  return 0;
}
