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

# The fuzzers are built by clang++ with its libFuzzer runtime; a clang++ without the runtime
# is found at once by building a tiny fuzzer.
find_program(QUINTUMBLE_FUZZ_CXX NAMES clang++ clang++-14 clang++-15 clang++-16 DOC "clang++ with libFuzzer")
if(NOT QUINTUMBLE_FUZZ_CXX)
    quintumble_test_tool_missing(clang)
    quintumble_test_tool_missing(libclang-rt-dev)
elseif(NOT QUINTUMBLE_FUZZ_CXX_WORKS STREQUAL QUINTUMBLE_FUZZ_CXX)
    set(probe_dir ${CMAKE_BINARY_DIR}/CMakeFiles/fuzzer-probe)
    file(WRITE ${probe_dir}/probe.cpp
        "#include <cstddef>\n#include <cstdint>\n"
        "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
    execute_process(
        COMMAND ${QUINTUMBLE_FUZZ_CXX} -std=c++20 -fsanitize=fuzzer,address,undefined probe.cpp -o probe
        WORKING_DIRECTORY ${probe_dir}
        RESULT_VARIABLE probe_result
        OUTPUT_QUIET ERROR_QUIET)
    if(probe_result EQUAL 0)
        set(QUINTUMBLE_FUZZ_CXX_WORKS ${QUINTUMBLE_FUZZ_CXX} CACHE INTERNAL
            "The clang++ that was seen to build libFuzzer targets")
    else()
        quintumble_test_tool_missing(libclang-rt-dev)
    endif()
endif()
