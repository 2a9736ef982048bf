// SPDX-License-Identifier: MIT
// The oracles for the tests that are not written in C++:
//   quintumble_oracle dice SECONDS        the five dice of a roll at that second
//   quintumble_oracle score ROW D1 D2...  "made 70", "failed 0" or "left 0" for
//                                         row 1 to 6 (0 for an empty slot)
#include "Oracle.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

long long whole(const char* text) {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (text[used] != '\0')
        throw std::invalid_argument(std::string("not a whole number: ") + text);
    return value;
}

int run(int argc, char* argv[]) {
    using namespace quintumble::oracle;
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "dice" && argc == 3) {
        const auto dice = rollAt(whole(argv[2]));
        std::printf("%d %d %d %d %d\n", dice[0], dice[1], dice[2], dice[3], dice[4]);
        return 0;
    }
    if (command == "score" && argc >= 3) {
        std::vector<int> slots;
        for (int i = 3; i < argc; ++i)
            slots.push_back(static_cast<int>(whole(argv[i])));
        const RowResult result = figureRow(static_cast<int>(whole(argv[2])) - 1, slots);
        std::printf("%s %d\n", outcomeName(result.outcome).c_str(), result.score);
        return 0;
    }
    std::fprintf(stderr, "usage: quintumble_oracle dice SECONDS | score ROW D1 D2...\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quintumble_oracle: %s\n", error.what());
        return 2;
    }
}
