# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# find_package(simple_calculator): the header-only library simple_calculator::calc.
include(${CMAKE_CURRENT_LIST_DIR}/simple_calculatorTargets.cmake)
