#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The launcher entry and the metainfo speak every language the game speaks: each
# translatable key of the entry, the summary and every paragraph.
# Usage: translated-test.sh DESKTOP-FILE METAINFO-FILE LANGUAGE...
set -euo pipefail
entry=$1
metainfo=$2
shift 2

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

paragraphs=$(grep -c '<p>' "$metainfo")
check "the metainfo has paragraphs to translate" test "$paragraphs" -gt 0
for language in "$@"; do
    for key in GenericName Comment Keywords; do
        check "$key[$language] in the launcher entry" grep -q "^$key\[$language\]=." "$entry"
    done
    check "the summary in $language" grep -q "<summary xml:lang=\"$language\">." "$metainfo"
    check "every paragraph in $language" \
        test "$(grep -c "<p xml:lang=\"$language\">" "$metainfo")" -eq "$paragraphs"
done
finish
