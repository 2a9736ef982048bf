# SPDX-License-Identifier: MIT
# Sourced by the desktop tests: counts checks and prints one closing line.
failures=0
passes=0
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}
# The last command of a test: the count, and its exit status.
finish() {
    echo "$passes passed, $failures failed"
    [[ $failures -eq 0 ]]
}
