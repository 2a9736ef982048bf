# SPDX-License-Identifier: MIT
# The hardening that Debian 12 gives its packages (dpkg-buildflags with hardening=+all), so that
# the game and its launcher built from this tree, and the package CPack makes of them, carry it
# whatever the build type: position-independent executables, a stack protector, fortified libc
# calls, and relocations resolved at start-up and then made read-only. A packager's own flags
# come first on the command line; these repeat or add to them.
if(NOT QUINTUMBLE_HARDENING)
    return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX C)

add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# _FORTIFY_SOURCE needs the optimiser (without it glibc warns and does nothing), clashes with
# AddressSanitizer's own checks, and is left alone when the flags or the compiler already set it.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles("
#include <cstdio>
#ifdef _FORTIFY_SOURCE
#error the compiler sets _FORTIFY_SOURCE itself
#endif
int main() { return 0; }" QUINTUMBLE_FORTIFY_UNSET)
unset(CMAKE_REQUIRED_FLAGS)
if(QUINTUMBLE_FORTIFY_UNSET AND NOT QUINTUMBLE_SANITIZE AND NOT "${CMAKE_CXX_FLAGS} ${CMAKE_C_FLAGS}" MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
