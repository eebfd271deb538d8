# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Fails unless BINARY is a 64-bit Windows console program that imports only
# Windows' own DLLs. Run as: cmake -DOBJDUMP=... -DBINARY=... -P pe.cmake
# OBJDUMP may be GNU objdump or llvm-objdump.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${OBJDUMP}" -p "${BINARY}"
                OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${BINARY}")
endif()
if(NOT headers MATCHES "file format (pei|coff)-x86-64" OR NOT headers MATCHES "Magic[ \t]+020b")
  message(FATAL_ERROR "${BINARY} is not a 64-bit PE image")
endif()
if(NOT headers MATCHES "Subsystem[ \t]+0+3[ \t]+\\(Windows CUI\\)")
  message(FATAL_ERROR "${BINARY} is not a console program")
endif()

string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
set(foreign "")
foreach(line IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${line}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" name)
  message(STATUS "imports ${dll}")
  if(NOT name MATCHES "^(kernel32|ntdll|msvcrt|ucrtbase|advapi32|user32|api-ms-win-.*)\\.dll$")
    list(APPEND foreign "${dll}")
  endif()
endforeach()
if(foreign)
  message(FATAL_ERROR "${BINARY} needs DLLs that Windows does not ship: ${foreign}")
endif()
