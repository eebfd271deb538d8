# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, by component:
#   program       bin/simple_calculator
#   development   include/simple_calculator.hpp, and for find_package
#                 share/cmake/simple_calculator/ (a header-only library is
#                 the same on every processor)
install(TARGETS simple_calculator RUNTIME COMPONENT program)

include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_DATADIR}/cmake/simple_calculator)
install(TARGETS simple_calculator_calc EXPORT simple_calculatorTargets COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/include/simple_calculator.hpp
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(EXPORT simple_calculatorTargets NAMESPACE simple_calculator::
        DESTINATION ${package_dir} COMPONENT development)
write_basic_package_version_file(simple_calculatorConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/simple_calculatorConfig.cmake
              ${PROJECT_BINARY_DIR}/simple_calculatorConfigVersion.cmake
        DESTINATION ${package_dir} COMPONENT development)
