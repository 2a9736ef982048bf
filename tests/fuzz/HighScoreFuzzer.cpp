// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the high score reader and holds it to a second,
// deliberately plain reading of the same bytes: by index over the whole input,
// comparing digit strings instead of accumulating, so it shares no arithmetic
// with the reader under test.

#include "store/HighScoreFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Reading {
    std::optional<std::int64_t> value;
    // Where the reader should stand afterwards: after the digits on success,
    // on the digit that left the range on overflow. Unset for other failures.
    std::optional<std::size_t> stop;
};

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

Reading referenceRead(std::string_view bytes) {
    std::size_t i = 0;
    // A UTF-8 byte order mark is passed over at the very start; a file that
    // begins with its first byte and not the whole mark holds no number.
    if (!bytes.empty() && bytes[0] == '\xEF') {
        if (bytes.substr(0, 3) != "\xEF\xBB\xBF") {
            return {};
        }
        i = 3;
    }
    while (i < bytes.size() && isBlank(bytes[i])) {
        ++i;
    }
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+')) {
        negative = bytes[i] == '-';
        ++i;
        while (i < bytes.size() && isBlank(bytes[i])) {
            ++i;
        }
    }
    const std::size_t first = i;
    while (i < bytes.size() && isDigit(bytes[i])) {
        ++i;
    }
    if (i == first) {
        return {};
    }
    std::size_t significant = first;
    while (significant < i - 1 && bytes[significant] == '0') {
        ++significant;
    }
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    // The digit that leaves the range is the first at which the significant
    // prefix is longer than the limit, or as long and greater.
    for (std::size_t end = significant + 1; end <= i; ++end) {
        const std::string_view prefix = bytes.substr(significant, end - significant);
        if (prefix.size() > limit.size() || (prefix.size() == limit.size() && prefix > limit)) {
            return {std::nullopt, end - 1};
        }
    }
    std::int64_t magnitude = 0;
    for (std::size_t k = significant; k < i; ++k) {
        magnitude = magnitude * 10 + (bytes[k] - '0');
    }
    return {negative ? -magnitude : magnitude, i};
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "high score reader disagrees: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const quintumble::ParsedHighScore parsed = quintumble::parseHighScore(bytes);
    const std::optional<std::int32_t> got = parsed.value;
    const Reading expected = referenceRead(bytes);

    if (got.has_value() != expected.value.has_value()) {
        fail(got ? "accepted what the plain reading refuses" : "refused a number in range");
    }
    if (got && *got != *expected.value) {
        fail("different value");
    }
    if (expected.stop && parsed.end != *expected.stop) {
        fail("read past the end of the number or past the digit that left the range");
    }
    if (got) {
        if (quintumble::parseHighScore(std::to_string(*got)).value != got) {
            fail("its own text of the value reads back differently");
        }
    }
    return 0;
}
