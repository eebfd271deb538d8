# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Fails unless the built program carries its protections, and, for Windows,
# is a console program that runs on a bare system. Run as:
#   cmake -DFORMAT=ELF|PE -DOBJDUMP=... [-DREADELF=...] -DPROCESSOR=... -DPIE=ON|OFF
#         -DVERSION=... -DPRODUCT=... -DBINARY=... -P hardening.cmake
cmake_minimum_required(VERSION 3.25)
set(failures "")
macro(missing what)
  list(APPEND failures "${what}")
endmacro()

function(run output)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "failed: ${ARGN}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

# The program's own code, as linked: main, into which the division and the
# line are inlined. (Its object files would not do: under LTO they hold only
# intermediate code.) GNU objdump and llvm-objdump name the option
# differently; ppc64's ELFv1 names the code .main.
set(code "")
foreach(symbol IN ITEMS main .main)
  foreach(option IN ITEMS --disassemble=${symbol} --disassemble-symbols=${symbol})
    execute_process(COMMAND ${OBJDUMP} -dr ${option} ${BINARY}
                    OUTPUT_VARIABLE out ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed AND out MATCHES "<\\.?main>:")
      set(code "${out}")
      break()
    endif()
  endforeach()
  if(code)
    break()
  endif()
endforeach()
if(NOT code)
  message(FATAL_ERROR "${OBJDUMP} found no main in ${BINARY}")
endif()
if(NOT code MATCHES "__stack_chk_fail")
  missing("a stack protector in main")
endif()

if(FORMAT STREQUAL "ELF")
  # Its code marks indirect-branch targets, where the processor has such marks.
  foreach(mark IN ITEMS x86_64=endbr64 i686=endbr32 aarch64=paciasp|bti)
    string(REGEX MATCH "^([^=]+)=(.*)" _ "${mark}")
    set(processor ${CMAKE_MATCH_1})
    set(instruction ${CMAKE_MATCH_2})
    if(PROCESSOR STREQUAL processor AND NOT code MATCHES "${instruction}")
      missing("${instruction} (branch protection) in main")
    endif()
  endforeach()

  run(segments ${READELF} -lW ${BINARY})
  run(sections ${READELF} -SW ${BINARY})
  run(dynamic ${READELF} -dW ${BINARY})
  run(header ${READELF} -hW ${BINARY})

  # The stack is never executable.
  string(REGEX MATCH "GNU_STACK[^\n]*" stack "${segments}")
  if(NOT stack OR stack MATCHES " RWE ")
    missing("a stack that is not executable (${stack})")
  endif()

  # Full RELRO: every GOT lies in the part made read-only after relocation,
  # and a dynamic program binds every symbol at start.
  if(segments MATCHES
     "GNU_RELRO +0x[0-9a-f]+ 0x([0-9a-f]+) 0x[0-9a-f]+ 0x[0-9a-f]+ 0x([0-9a-f]+)")
    math(EXPR relro_begin "0x${CMAKE_MATCH_1}")
    math(EXPR relro_end "0x${CMAKE_MATCH_1} + 0x${CMAKE_MATCH_2}")
    string(REGEX MATCHALL " \\.got[.a-z]* +[A-Z]+ +[0-9a-f]+ [0-9a-f]+ [0-9a-f]+ [0-9a-f]+ +[A-Z]*W"
           gots "${sections}")
    foreach(got IN LISTS gots)
      string(REGEX MATCH "^ ([.a-z]+) +[A-Z]+ +([0-9a-f]+) [0-9a-f]+ ([0-9a-f]+)" _ "${got}")
      set(name ${CMAKE_MATCH_1})
      math(EXPR begin "0x${CMAKE_MATCH_2}")
      math(EXPR end "0x${CMAKE_MATCH_2} + 0x${CMAKE_MATCH_3}")
      if(begin GREATER_EQUAL relro_begin AND end LESS_EQUAL relro_end)
        continue()
      endif()
      # Debian 12's riscv64 linker script (binutils 2.40) puts .got after
      # the RELRO part, and no link option moves it.
      if(PROCESSOR STREQUAL "riscv64" AND name STREQUAL ".got")
        message(STATUS "note: .got stays writable on riscv64 with this linker")
      else()
        missing("a read-only ${name} (it lies outside RELRO)")
      endif()
    endforeach()
  else()
    missing("a RELRO segment")
  endif()
  if(dynamic MATCHES "Dynamic section at offset" AND NOT dynamic MATCHES "BIND_NOW|FLAGS_1[^\n]*NOW")
    missing("binding at start (-z now)")
  endif()
  if(PIE AND NOT header MATCHES "Type: +DYN")
    missing("position independence")
  endif()
elseif(FORMAT STREQUAL "PE")
  # A 64-bit console program for a bare Windows: it imports only Windows' own
  # DLLs, no MinGW runtime.
  run(headers ${OBJDUMP} -p ${BINARY})
  if(NOT headers MATCHES "file format (pei|coff)-x86-64" OR NOT headers MATCHES "Magic[ \t]+020b")
    missing("a 64-bit PE image")
  endif()
  if(NOT headers MATCHES "Subsystem[ \t]+0+3[ \t]+\\(Windows CUI\\)")
    missing("the console subsystem")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
  foreach(line IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${line}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" name)
    message(STATUS "imports ${dll}")
    if(NOT name MATCHES "^(kernel32|ntdll|msvcrt|ucrtbase|advapi32|user32|api-ms-win-.*)\\.dll$")
      missing("no import of ${dll}, which Windows does not ship")
    endif()
  endforeach()

  # GNU objdump says TERMINAL_SERVICE_AWARE, llvm-objdump TERMINAL_SERVER_AWARE.
  foreach(flag IN ITEMS HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE)
    string(REPLACE "SERVICE" "SERV(ICE|ER)" pattern ${flag})
    if(NOT headers MATCHES "\n[ \t]+${pattern}[\r\n]")
      missing("${flag} in DllCharacteristics")
    endif()
  endforeach()

  # The version resource, whose strings are UTF-16: each name, then its value.
  file(STRINGS ${BINARY} strings ENCODING UTF-16LE)
  foreach(pair IN ITEMS VS_VERSION_INFO FileVersion=${VERSION}
                        ProductVersion=${VERSION} ProductName=${PRODUCT} FileDescription=[^;]+)
    string(REPLACE "=" ";" pair_pattern "${pair}")
    if(NOT ";${strings};" MATCHES ";${pair_pattern};")
      missing("${pair} in the version resource")
    endif()
  endforeach()
endif()

if(failures)
  list(JOIN failures "\n  " failures)
  message(FATAL_ERROR "${BINARY} lacks:\n  ${failures}")
endif()
message(STATUS "${BINARY}: protections in place")
