# SPDX-License-Identifier: MIT
# Read by ctest (through a file that quintumble_add_qtest in tests/CMakeLists.txt writes for each
# Qt Test binary, which sets the quintumble_qtest_* variables first): one CTest case per test
# function, which runs the binary for that function alone. The binary lists its functions
# itself (-functions); the list is kept beside it and made again whenever the binary is newer.

if(NOT EXISTS "${quintumble_qtest_binary}")
    # Fails with "Could not find executable", naming the binary that was not built.
    add_test("${quintumble_qtest_prefix}NOT_BUILT" "${quintumble_qtest_binary}")
    return()
endif()

set(quintumble_qtest_list "${quintumble_qtest_binary}.functions")
if(NOT EXISTS "${quintumble_qtest_list}" OR NOT "${quintumble_qtest_list}" IS_NEWER_THAN "${quintumble_qtest_binary}")
    # Listed with the cases' own environment, set for the listing alone: ctest's environment is
    # every test's.
    execute_process(
        COMMAND "${quintumble_cmake}" -E env ${quintumble_qtest_environment}
                "${quintumble_qtest_binary}" -functions
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE errors
        RESULT_VARIABLE status
        TIMEOUT 120)
    string(REPLACE "\n" ";" lines "${listing}")
    set(functions "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
            list(APPEND functions "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT status EQUAL 0 OR NOT functions)
        message(FATAL_ERROR "${quintumble_qtest_binary} -functions listed no test function "
            "(status ${status}):\n${listing}${errors}")
    endif()
    file(WRITE "${quintumble_qtest_list}" "${functions}")
endif()

file(READ "${quintumble_qtest_list}" functions)
foreach(function IN LISTS functions)
    set(name "${quintumble_qtest_prefix}${function}")
    add_test("${name}" "${quintumble_qtest_binary}" "${function}")
    # Quoted, the environment stays one value: the list of its variables.
    set_tests_properties("${name}" PROPERTIES
        LABELS "${quintumble_qtest_label}" ENVIRONMENT "${quintumble_qtest_environment}")
    if(quintumble_qtest_timeout)
        set_tests_properties("${name}" PROPERTIES TIMEOUT "${quintumble_qtest_timeout}")
    endif()
endforeach()
