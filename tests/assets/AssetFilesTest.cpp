// SPDX-License-Identifier: MIT
// Runs the asset generator into a scratch folder and reads back what it wrote,
// as the game and its sound library will: raw bytes, no imaging library.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const std::vector<std::string> kBitmapNames = {
    "dice1.bmp",    "dice2.bmp",    "dice3.bmp",      "dice4.bmp",    "dice5.bmp",
    "dice6.bmp",    "dice1sel.bmp", "dice2sel.bmp",   "dice3sel.bmp", "dice4sel.bmp",
    "dice5sel.bmp", "dice6sel.bmp", "emptysquare.bmp"};
const std::vector<std::string> kWaveNames = {"rolldice.wav", "dropdice.wav"};

// ---- Running the generator ---------------------------------------------------

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "quintumble-assets-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Exit status of the generator run with `arguments` (already quoted), or -1.
int runGenerator(const std::string& arguments) {
    const std::string command = std::string("'") + QUINTUMBLE_MAKE_ASSETS + "' " + arguments;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Appended piece by piece: GCC 12 at -O3 takes "'" + path.string() for overlapping copies
// inside libstdc++ (a false -Wrestrict, GCC bug 105329).
std::string quoted(const fs::path& path) {
    std::string text = "'";
    text += path.string();
    text += '\'';
    return text;
}

// One generator run per test process, shared by the checks below.
const fs::path& generatedDir() {
    static ScratchDir dir;
    static const int status = runGenerator(quoted(dir.path() / "data"));
    if (status != 0)
        throw std::runtime_error("the generator failed with status " + std::to_string(status));
    static const fs::path data = dir.path() / "data";
    return data;
}

Bytes readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path.string());
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

std::uint32_t u32(const Bytes& b, std::size_t at) {
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | std::uint32_t{b.at(at + 3)} << 24;
}
std::uint16_t u16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
std::string tag(const Bytes& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

// ---- Bitmaps -------------------------------------------------------------------

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

constexpr int kSide = 49;
constexpr Rgb kNavy{0, 0, 128};

// A face as the game will show it, rows from the top.
struct Face {
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kSide + x)]; }
};

// Checks every header field of a 49 x 49, 24-bit, uncompressed, bottom-up bitmap.
Face parseFace(const std::string& name) {
    SCOPED_TRACE(name);
    const Bytes b = readFile(generatedDir() / name);
    constexpr std::uint32_t stride = 148; // 49 * 3 bytes, padded to a multiple of 4
    constexpr std::uint32_t pixelBytes = stride * kSide;
    EXPECT_EQ(b.size(), 54 + pixelBytes);
    if (b.size() != 54 + pixelBytes)
        return {};
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(b, 2), b.size()) << "file size field";
    EXPECT_EQ(u32(b, 6), 0U) << "reserved";
    EXPECT_EQ(u32(b, 10), 54U) << "pixel data offset";
    EXPECT_EQ(u32(b, 14), 40U) << "BITMAPINFOHEADER";
    EXPECT_EQ(static_cast<std::int32_t>(u32(b, 18)), kSide) << "width";
    EXPECT_EQ(static_cast<std::int32_t>(u32(b, 22)), kSide) << "height, positive: bottom-up";
    EXPECT_EQ(u16(b, 26), 1) << "planes";
    EXPECT_EQ(u16(b, 28), 24) << "bits per pixel";
    EXPECT_EQ(u32(b, 30), 0U) << "compression: none";
    const std::uint32_t sizeImage = u32(b, 34);
    EXPECT_TRUE(sizeImage == 0 || sizeImage == pixelBytes) << sizeImage;
    EXPECT_EQ(u32(b, 46), 0U) << "no palette";

    Face face;
    for (int y = 0; y < kSide; ++y) {
        const std::size_t row = 54 + static_cast<std::size_t>(kSide - 1 - y) * stride;
        for (int x = 0; x < kSide; ++x) {
            const std::size_t p = row + static_cast<std::size_t>(x) * 3;
            face.pixels.push_back({b[p + 2], b[p + 1], b[p]});
        }
        for (std::size_t pad = row + kSide * 3; pad < row + stride; ++pad)
            EXPECT_EQ(b[pad], 0) << "row padding of row " << y;
    }
    return face;
}

double luminance(Rgb c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

struct Blob {
    double x, y; // centroid, in pixel units from the top-left corner
    int size;
};

// The dark regions enclosed by the face: the pips. The board around the die is
// dark too, but it reaches the picture's edge.
std::vector<Blob> enclosedDarkBlobs(const Face& face) {
    std::vector<int> label(kSide * kSide, 0); // 0 unvisited, -1 light or edge-connected
    auto dark = [&](int x, int y) { return luminance(face.at(x, y)) < 110.0; };
    std::vector<Blob> blobs;
    for (int start = 0; start < kSide * kSide; ++start) {
        if (label[static_cast<std::size_t>(start)] != 0)
            continue;
        if (!dark(start % kSide, start / kSide)) {
            label[static_cast<std::size_t>(start)] = -1;
            continue;
        }
        std::vector<int> stack{start}, members;
        label[static_cast<std::size_t>(start)] = 1;
        bool touchesEdge = false;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            members.push_back(p);
            const int x = p % kSide, y = p / kSide;
            touchesEdge = touchesEdge || x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide)
                    continue;
                const auto n = static_cast<std::size_t>(ny * kSide + nx);
                if (label[n] == 0 && dark(nx, ny)) {
                    label[n] = 1;
                    stack.push_back(ny * kSide + nx);
                }
            }
        }
        if (touchesEdge)
            continue;
        Blob blob{0, 0, static_cast<int>(members.size())};
        for (int p : members) {
            blob.x += p % kSide + 0.5;
            blob.y += p / kSide + 0.5;
        }
        blob.x /= blob.size;
        blob.y /= blob.size;
        blobs.push_back(blob);
    }
    return blobs;
}

using Cells = std::set<std::pair<int, int>>; // (column, row) on a 3 x 3 grid

// The classic arrangements, allowing a die turned a quarter for 2, 3 and 6.
std::vector<Cells> classicLayouts(int pips) {
    const Cells corners = {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
    const Cells diagonal = {{0, 0}, {2, 2}};
    const Cells antiDiagonal = {{2, 0}, {0, 2}};
    auto plusCentre = [](Cells c) {
        c.insert({1, 1});
        return c;
    };
    switch (pips) {
    case 1:
        return {{{1, 1}}};
    case 2:
        return {diagonal, antiDiagonal};
    case 3:
        return {plusCentre(diagonal), plusCentre(antiDiagonal)};
    case 4:
        return {corners};
    case 5:
        return {plusCentre(corners)};
    case 6:
        return {{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}},
                {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}}};
    }
    return {};
}

TEST(AssetBitmaps, AllThirteenAre49x49Uncompressed24BitOnTheNavyBoard) {
    for (const std::string& name : kBitmapNames) {
        SCOPED_TRACE(name);
        const Face face = parseFace(name);
        ASSERT_EQ(face.pixels.size(), std::size_t{kSide * kSide});
        // The corners of the place belong to the board, so the die sits on it seamlessly.
        EXPECT_EQ(face.at(0, 0), kNavy);
        EXPECT_EQ(face.at(kSide - 1, 0), kNavy);
        EXPECT_EQ(face.at(0, kSide - 1), kNavy);
    }
}

TEST(AssetBitmaps, EachFaceShowsItsPipsInAClassicLayout) {
    for (const char* suffix : {"", "sel"}) {
        for (int pips = 1; pips <= 6; ++pips) {
            const std::string name = "dice" + std::to_string(pips) + suffix + ".bmp";
            SCOPED_TRACE(name);
            const Face face = parseFace(name);
            ASSERT_FALSE(face.pixels.empty());
            const std::vector<Blob> blobs = enclosedDarkBlobs(face);
            ASSERT_EQ(blobs.size(), static_cast<std::size_t>(pips));

            Cells cells;
            for (const Blob& blob : blobs) {
                // Round pips: each a solid disc of a few dozen pixels, not a speck.
                EXPECT_GE(blob.size, 25);
                EXPECT_LE(blob.size, 120);
                cells.insert(
                    {static_cast<int>(blob.x * 3 / kSide), static_cast<int>(blob.y * 3 / kSide)});
            }
            const std::vector<Cells> layouts = classicLayouts(pips);
            EXPECT_NE(std::find(layouts.begin(), layouts.end(), cells), layouts.end());
        }
    }
}

TEST(AssetBitmaps, SelectedFacesStandOutFromPlainOnes) {
    for (int pips = 1; pips <= 6; ++pips) {
        SCOPED_TRACE(pips);
        const Face plain = parseFace("dice" + std::to_string(pips) + ".bmp");
        const Face selected = parseFace("dice" + std::to_string(pips) + "sel.bmp");
        ASSERT_EQ(plain.pixels.size(), selected.pixels.size());
        int different = 0;
        for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
            const Rgb a = plain.pixels[i], b = selected.pixels[i];
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60)
                ++different;
        }
        // The whole die changes colour, not just a detail.
        EXPECT_GT(different, kSide * kSide / 2);
    }
}

// The window's built-in empty-slot picture, for comparison: black inside a
// two-pixel white and very light grey frame.
Rgb builtInEmptySlot(int x, int y) {
    const int ring = std::min({x, y, kSide - 1 - x, kSide - 1 - y});
    if (ring == 0)
        return {255, 255, 255};
    if (ring == 1)
        return {240, 240, 240}; // stands for 234, 235 and 253 alike
    return {0, 0, 0};
}

TEST(AssetBitmaps, EmptySquareIsClearlyNotTheBuiltInEmptySlot) {
    const Face empty = parseFace("emptysquare.bmp");
    ASSERT_FALSE(empty.pixels.empty());
    // The telling places: the white outer ring, the light inner ring and the black centre.
    EXPECT_LT(luminance(empty.at(0, 0)), 200);
    EXPECT_LT(luminance(empty.at(24, 0)), 200);
    EXPECT_LT(luminance(empty.at(1, 1)), 200);
    EXPECT_LT(luminance(empty.at(24, 1)), 200);
    EXPECT_NE(empty.at(24, 24), (Rgb{0, 0, 0}));

    int alike = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Rgb a = empty.at(x, y), b = builtInEmptySlot(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 45)
                ++alike;
        }
    }
    EXPECT_LT(alike, kSide * kSide / 10);
    // Nor does it look like a die: one dark well, no pips, inside a light outline.
    EXPECT_LT(luminance(empty.at(24, 24)), 100);
    const std::vector<Blob> wells = enclosedDarkBlobs(empty);
    ASSERT_EQ(wells.size(), 1U);
    EXPECT_GT(wells[0].size, 1000);
}

// ---- Sounds --------------------------------------------------------------------

struct Sound {
    std::vector<std::int16_t> samples;
};

// Walks the RIFF chunks and checks the format: PCM, 16-bit, mono, 44100 Hz.
Sound parseSound(const std::string& name) {
    SCOPED_TRACE(name);
    const Bytes b = readFile(generatedDir() / name);
    Sound sound;
    EXPECT_GE(b.size(), 44U);
    if (b.size() < 44)
        return sound;
    EXPECT_EQ(tag(b, 0), "RIFF");
    EXPECT_EQ(u32(b, 4), b.size() - 8) << "RIFF size";
    EXPECT_EQ(tag(b, 8), "WAVE");
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = tag(b, at);
        const std::uint32_t size = u32(b, at + 4);
        const std::size_t body = at + 8;
        EXPECT_LE(body + size, b.size()) << id << " chunk runs past the end";
        if (body + size > b.size())
            return sound;
        if (id == "fmt ") {
            haveFormat = true;
            EXPECT_GE(size, 16U);
            EXPECT_EQ(u16(b, body), 1) << "PCM";
            EXPECT_EQ(u16(b, body + 2), 1) << "mono";
            EXPECT_EQ(u32(b, body + 4), 44100U) << "sample rate";
            EXPECT_EQ(u32(b, body + 8), 88200U) << "byte rate";
            EXPECT_EQ(u16(b, body + 12), 2) << "block align";
            EXPECT_EQ(u16(b, body + 14), 16) << "bits per sample";
        } else if (id == "data") {
            EXPECT_TRUE(haveFormat) << "data before fmt";
            haveData = true;
            EXPECT_EQ(size % 2, 0U);
            for (std::size_t i = body; i + 1 < body + size; i += 2)
                sound.samples.push_back(static_cast<std::int16_t>(u16(b, i)));
        }
        at = body + size + (size & 1);
    }
    EXPECT_EQ(at, b.size()) << "trailing bytes";
    EXPECT_TRUE(haveFormat);
    EXPECT_TRUE(haveData);
    return sound;
}

double peakDbfs(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
}

double energy(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return sum;
}

// Sharp attacks: 2 ms windows at least four times louder than the window before.
int countHits(const std::vector<std::int16_t>& s) {
    constexpr std::size_t window = 88;
    const double floor = energy(s, 0, s.size()) / static_cast<double>(s.size()) * window * 0.05;
    int hits = 0;
    double previous = 0;
    for (std::size_t i = 0; i + window <= s.size(); i += window) {
        const double e = energy(s, i, i + window);
        if (e > floor && e > 4.0 * previous)
            ++hits;
        previous = e;
    }
    return hits;
}

struct SoundCase {
    const char* name;
    double minSeconds, maxSeconds;
    int minHits; // a rattle is many clicks, a drop a knock and a bounce or two
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetSounds : public ::testing::TestWithParam<SoundCase> {};

TEST_P(AssetSounds, AreShortPcmClicksThatFadeToSilence) {
    const SoundCase& c = GetParam();
    const Sound sound = parseSound(c.name);
    const std::vector<std::int16_t>& s = sound.samples;
    ASSERT_FALSE(s.empty());

    const double seconds = static_cast<double>(s.size()) / 44100.0;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);

    // Loud, but never at full scale: peak about -3 dBFS.
    for (std::int16_t v : s)
        ASSERT_TRUE(v > -32767 && v < 32767) << v;
    EXPECT_NEAR(peakDbfs(s, 0, s.size()), -3.0, 0.5);
    const double rms = std::sqrt(energy(s, 0, s.size()) / static_cast<double>(s.size()));
    EXPECT_GT(20.0 * std::log10(rms / 32768.0), -40.0) << "practically silent";

    // The clicks die away: the last third holds little of the sound and the
    // final 10 ms are silent, so playback never ends on a click.
    const std::size_t third = s.size() / 3;
    EXPECT_LT(energy(s, 2 * third, s.size()), 0.1 * energy(s, 0, third));
    EXPECT_LT(peakDbfs(s, s.size() - 441, s.size()), -60.0);

    EXPECT_GE(countHits(s), c.minHits);
}

INSTANTIATE_TEST_SUITE_P(Files, AssetSounds,
                         ::testing::Values(SoundCase{"rolldice.wav", 0.7, 1.0, 12},
                                           SoundCase{"dropdice.wav", 0.2, 0.35, 2}),
                         [](const auto& info) {
                             return std::string(info.param.name).substr(0, 4);
                         });

// ---- The generator itself ------------------------------------------------------

TEST(AssetGenerator, TwoRunsWriteTheSameBytes) {
    ScratchDir second;
    ASSERT_EQ(runGenerator(quoted(second.path())), 0);
    std::vector<std::string> names = kBitmapNames;
    names.insert(names.end(), kWaveNames.begin(), kWaveNames.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readFile(generatedDir() / name), readFile(second.path() / name));
    }
    // Nothing else is written.
    EXPECT_EQ(std::distance(fs::directory_iterator(second.path()), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(names.size()));
}

TEST(AssetGenerator, FailsWithoutAUsableOutputFolder) {
    EXPECT_NE(runGenerator("2>/dev/null"), 0) << "no folder named";
    ScratchDir scratch;
    const fs::path file = scratch.path() / "not-a-folder";
    std::ofstream(file) << "x";
    EXPECT_NE(runGenerator(quoted(file) + " 2>/dev/null"), 0);
    EXPECT_NE(runGenerator(quoted(file / "below") + " 2>/dev/null"), 0);
}

} // namespace
