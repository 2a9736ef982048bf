// SPDX-License-Identifier: MIT
// quintumble_make_assets OUTDIR: writes the die face bitmaps and the two
// sounds the game reads from its working directory. Same bytes on every run.
#include "Bitmap.h"
#include "DiceSounds.h"
#include "DieFaces.h"
#include "Wave.h"
#include "assets/AssetNames.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The loudest moment of each sound, a little under full scale.
constexpr double kPeakDbfs = -3.0;

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only at that point. A failed open leaves the stream in a failed state too, and one check
    // covers all three.
    file.close();
    if (!file) {
        std::cerr << "quintumble_make_assets: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    using namespace quintumble;
    // A wrong call ends with status 2, apart from the 1 that reports a directory or file that
    // could not be written.
    if (argc != 2) {
        std::cerr << "usage: quintumble_make_assets OUTDIR\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code error;
    // A directory that already exists is not an error, so the tool can run again over its earlier
    // output.
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::cerr << "quintumble_make_assets: cannot create " << outDir.string() << ": "
                  << error.message() << '\n';
        return 1;
    }

    bool ok = true;
    for (int pips = 1; pips <= 6; ++pips) {
        // Faces count from 1 and the name tables from 0: pips 6 takes entry 5.
        const auto k = static_cast<std::size_t>(pips - 1);
        // writeFile stands to the left of && so that it runs even when ok is already false. With
        // the operands swapped, the first failure would skip every later file; this way each one
        // is tried and each failure gets its own message.
        ok = writeFile(outDir / assets::kPlainFaces.at(k),
                       encodeBmp(drawDieFace(pips, DieLook::AsItLies))) &&
             ok;
        ok = writeFile(outDir / assets::kSelectedFaces.at(k),
                       encodeBmp(drawDieFace(pips, DieLook::InHand))) &&
             ok;
    }
    ok = writeFile(outDir / assets::kEmptyFace, encodeBmp(drawEmptyPlace())) && ok;
    // Each synthesis call seeds its own generator, so the order of these two lines does not change
    // the bytes.
    ok = writeFile(outDir / assets::kRollSound, encodeWave(synthesiseRoll(), kPeakDbfs)) && ok;
    ok = writeFile(outDir / assets::kDropSound, encodeWave(synthesiseDrop(), kPeakDbfs)) && ok;
    return ok ? 0 : 1;
}
