# SPDX-License-Identifier: MIT
# Looks for everything the tests build with or run, quietly, and lists the Debian 12 package
# of each thing that is missing in QUINTUMBLE_MISSING_TEST_PACKAGES. scripts/install-deps --test
# installs the same packages.

set(QUINTUMBLE_MISSING_TEST_PACKAGES "")
macro(quintumble_test_tool_missing package)
    list(APPEND QUINTUMBLE_MISSING_TEST_PACKAGES ${package})
    list(REMOVE_DUPLICATES QUINTUMBLE_MISSING_TEST_PACKAGES)
endmacro()

# Programs the tests run, each with the package that brings it.
set(quintumble_test_programs
    Xvfb xvfb
    xdotool xdotool
    xprop x11-utils
    import imagemagick
    convert imagemagick
    faketime faketime
    desktop-file-validate desktop-file-utils
    appstreamcli appstream
    dpkg-shlibdeps dpkg-dev
    dpkg-architecture dpkg-dev
    file file
    rsvg-convert librsvg2-bin
    readelf binutils
    objdump binutils
    lintian lintian
    weston weston
    dbus-run-session dbus-daemon
    python3 python3
)
while(quintumble_test_programs)
    list(POP_FRONT quintumble_test_programs program package)
    string(MAKE_C_IDENTIFIER "QUINTUMBLE_TOOL_${program}" variable)
    find_program(${variable} ${program})
    if(NOT ${variable})
        quintumble_test_tool_missing(${package})
    endif()
endwhile()

# What the screen-reader, Wayland and face tests run that is not on PATH: the accessibility bus,
# Debian's own python with its AT-SPI module, Qt's Wayland platform plugin and its SVG decoder.
find_program(QUINTUMBLE_TOOL_at_spi_bus_launcher at-spi-bus-launcher PATHS /usr/libexec NO_DEFAULT_PATH)
if(NOT QUINTUMBLE_TOOL_at_spi_bus_launcher)
    quintumble_test_tool_missing(at-spi2-core)
endif()
execute_process(COMMAND /usr/bin/python3 -c "import pyatspi"
    RESULT_VARIABLE pyatspi_result OUTPUT_QUIET ERROR_QUIET)
if(NOT pyatspi_result EQUAL 0)
    quintumble_test_tool_missing(python3-pyatspi)
endif()

find_package(GTest QUIET)
if(NOT GTest_FOUND)
    quintumble_test_tool_missing(libgtest-dev)
endif()
find_package(Qt6 QUIET COMPONENTS Test)
if(NOT Qt6Test_FOUND)
    quintumble_test_tool_missing(qt6-base-dev)
else()
    find_file(QUINTUMBLE_QT_WAYLAND_PLUGIN libqwayland-generic.so
        PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms NO_DEFAULT_PATH)
    if(NOT QUINTUMBLE_QT_WAYLAND_PLUGIN)
        quintumble_test_tool_missing(qt6-wayland)
    endif()
    # Qt's SVG decoder: the face tests make sure it never reads a face.
    find_file(QUINTUMBLE_QT_SVG_PLUGIN libqsvg.so
        PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/imageformats NO_DEFAULT_PATH)
    if(NOT QUINTUMBLE_QT_SVG_PLUGIN)
        quintumble_test_tool_missing(libqt6svg6)
    endif()
endif()
# The X harness of the end-to-end tests: Xlib to build with, and the XTEST library
# that it opens at run time for the real pointer and keyboard.
find_package(X11 QUIET)
if(NOT X11_FOUND)
    quintumble_test_tool_missing(libx11-dev)
endif()
find_library(QUINTUMBLE_TEST_XTST NAMES libXtst.so.6 Xtst)
if(NOT QUINTUMBLE_TEST_XTST)
    quintumble_test_tool_missing(libxtst6)
endif()

# The fuzzers need clang with its libFuzzer runtime; a clang without the runtime is found at once
# by building a tiny fuzzer.
if(QUINTUMBLE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "  QUINTUMBLE_FUZZ needs clang, and this build folder compiles with "
            "${CMAKE_CXX_COMPILER_ID}: use the clang preset (cmake --preset clang).")
    endif()
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer,address,undefined)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer,address,undefined)
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
]] QUINTUMBLE_LIBFUZZER_WORKS)
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    unset(CMAKE_REQUIRED_QUIET)
    if(NOT QUINTUMBLE_LIBFUZZER_WORKS)
        quintumble_test_tool_missing(libclang-rt-dev)
    endif()
endif()
