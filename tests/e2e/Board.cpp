// SPDX-License-Identifier: MIT
#include "Board.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <numeric>
#include <span>

namespace quintumble::e2e {
namespace {

constexpr int kPlaceSize = 49; // a die place, and each test face filling it
const QRgb kNavy = qRgb(0, 0, 128);

// The board as designed, and where its buttons are clicked.
const test::BoardLayout& board() {
    // The positions of the layout are relative to the panel, so they need panel_ added for a click
    // or panelOnScreen() for a pixel.
    return test::designedBoard();
}

// The test faces: the empty face, then dice 1 to 6 plain, then selected. Each
// is far from the others and from the window's own colours.
// clang-format off
const std::array<QColor, 13> kFaceColours = {{
    {112, 72, 32},                                                                                // empty
    {230, 40, 40}, {40, 200, 40}, {60, 100, 240}, {240, 210, 40}, {210, 60, 210}, {40, 210, 210}, // plain
    {120, 0, 60},  {0, 96, 48},   {24, 40, 112},  {128, 104, 0},  {96, 24, 120},  {0, 104, 112},  // selected
}};
// clang-format on

QString faceFile(int face) {
    // Codes 1 to 6 are plain dice and 7 to 12 the same dice selected, so 9 gives dice3sel.bmp. The
    // codes are also the indices into kFaceColours, and the two must stay in step.
    if (face == EmptyFace)
        return QStringLiteral("emptysquare.bmp");
    if (face <= 6)
        return QStringLiteral("dice%1.bmp").arg(face);
    return QStringLiteral("dice%1sel.bmp").arg(face - 6);
}

// Allows each channel to be off by 3, as a display may round colours. Red 230 accepts 227 to 233.
bool near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) <= 3 &&
           std::abs(qGreen(pixel) - colour.green()) <= 3 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 3;
}

int classify(QRgb pixel) {
    // The test colours differ by more than twice the tolerance in at least one channel, so a pixel
    // can match one of them at most and the order of the search does not matter.
    for (int face = 0; face < int(kFaceColours.size()); ++face)
        if (near(pixel, kFaceColours[std::size_t(face)]))
            return face;
    return Unknown;
}

// All three channels must be low, so the navy panel is not dark in this sense: its blue is 128.
// Only text close to black or dark grey counts.
bool isDark(QRgb pixel) {
    return qRed(pixel) < 110 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

// Runs of indices where `hit` holds, split where more than `gap` misses follow each other.
std::vector<std::pair<int, int>> bands(int from, int to, int gap,
                                       const std::function<bool(int)>& hit) {
    // Both ends of a run are included, while `to` is not examined. With a gap of 3, hits at 5, 6,
    // 9 and 14 give 5 to 9 and 14 to 14: two misses are bridged, four are not. No hits give an
    // empty list.
    std::vector<std::pair<int, int>> result;
    int misses = gap + 1;
    for (int i = from; i < to; ++i) {
        if (!hit(i)) {
            ++misses;
            continue;
        }
        if (misses > gap || result.empty())
            result.push_back({i, i});
        else
            result.back().second = i;
        misses = 0;
    }
    return result;
}

// Builds a whole uncompressed BMP file in memory, one flat colour, with its headers written field
// by field in the order the format lays down.
QByteArray bitmap24(const QColor& colour) {
    const int width = kPlaceSize, height = kPlaceSize;
    // BMP rows are padded to a multiple of 4 bytes: 49 pixels take 147 bytes and the row 148. The
    // image is then 148 * 49 = 7252 bytes, and the file 7306 with its 54 bytes of headers.
    const int rowBytes = (width * 3 + 3) & ~3;
    const int imageBytes = rowBytes * height;
    QByteArray file;
    // The format is little-endian, so the low byte goes first whatever machine runs the test.
    auto put16 = [&](quint16 v) { file.append(char(v & 0xff)).append(char(v >> 8)); };
    auto put32 = [&](quint32 v) {
        put16(quint16(v & 0xffff));
        put16(quint16(v >> 16));
    };
    file.append("BM");
    put32(quint32(54 + imageBytes));
    put32(0);
    put32(54);
    put32(40);
    put32(quint32(width));
    put32(quint32(height));
    put16(1);
    put16(24);
    put32(0); // uncompressed
    put32(quint32(imageBytes));
    put32(3780); // 96 dpi
    put32(3780);
    put32(0);
    put32(0);
    for (int y = 0; y < height; ++y) {
        // Pixels are stored as blue, green, red. Rows run from the bottom up when the height is
        // positive, which makes no difference to a flat colour.
        for (int x = 0; x < width; ++x)
            file.append(char(colour.blue()))
                .append(char(colour.green()))
                .append(char(colour.red()));
        file.append(QByteArray(rowBytes - width * 3, '\0'));
    }
    return file;
}

} // namespace

QString placeName(int place) {
    return board().places().at(place);
}

// Relative to the panel and not the screen, so callers that read pixels add panelOnScreen() first.
QPoint placeOnPanel(int place) {
    return board().control(placeName(place)).box.topLeft();
}

QString faceName(int face) {
    // The two special codes have no file behind them and must be caught before faceFile(), which
    // would make up a file name for them.
    if (face == BuiltIn)
        return QStringLiteral("built-in empty slot");
    if (face == Unknown)
        return QStringLiteral("unknown picture");
    return faceFile(face);
}

Faces allFaces(int face) {
    Faces faces;
    faces.fill(face);
    return faces;
}

// Gives each face its own flat colour, so that faces() can tell from a few pixels which picture a
// place shows.
void writeTestFaces(const QString& dir) {
    for (int face = 0; face < int(kFaceColours.size()); ++face) {
        QFile file(QDir(dir).filePath(faceFile(face)));
        expect(file.open(QIODevice::WriteOnly) &&
                   file.write(bitmap24(kFaceColours[std::size_t(face)])) > 0,
               QStringLiteral("cannot write %1").arg(file.fileName()));
    }
}

void copyDataFiles(const QString& dir, const QStringList& names) {
    for (const QString& name : names) {
        const QString target = QDir(dir).filePath(name);
        // QFile::copy() refuses to overwrite, so an older copy has to go first. The result is
        // ignored because there may be none.
        QFile::remove(target);
        expect(QFile::copy(QDir(dataDir()).filePath(name), target),
               QStringLiteral("cannot copy %1 from %2").arg(name, dataDir()));
    }
}

std::array<int, 5> diceAt(std::int64_t seconds) {
    return oracle::rollAt(seconds);
}

RowScores scoreRows(const Rows& rows) {
    // The position in this list is the row number given to figureRow() and the index in the
    // result, so the order must not change. The spans only view the cells and copy nothing.
    const std::array<std::span<const int>, 6> cells = {rows.straight, rows.fullHouse, rows.fiveKind,
                                                       rows.fourKind, rows.threeKind, rows.run};
    RowScores result;
    for (std::size_t row = 0; row < cells.size(); ++row) {
        const oracle::RowResult figured = oracle::figureRow(int(row), cells[row]);
        result.outcome[row] = figured.outcome;
        result.made[row] = figured.outcome == oracle::Outcome::Made;
        result.score[row] = figured.score;
    }
    result.total = std::accumulate(result.score.begin(), result.score.end(), 0);
    return result;
}

// ---------------------------------------------------------------------------

MainWindow::MainWindow(Game& game) : game_(game), window_(game.waitForMainWindow()) {
    // The panel is the navy area under the menu bar; the menu titles are the dark
    // text above it. Both are there once the window has painted.
    const bool drawn = waitUntil(
        [&] {
            const QImage screen = screenshot();
            const QImage shot = grab(screen);
            // Looks down column 2 for the first navy pixel. Before the window has painted there is
            // none, `top` stays -1, and the next poll tries again.
            int top = -1;
            for (int y = 0; y < shot.height() && top < 0; ++y)
                if (shot.pixel(2, y) == kNavy)
                    top = y;
            if (top < 8)
                return false;
            int left = -1;
            for (int x = 0; x < shot.width() && left < 0; ++x)
                if (shot.pixel(x, top + 2) == kNavy)
                    left = x;
            panel_ = QPoint(left, top);
            // The last 8 pixel rows above the panel are left out of the search for titles, so a
            // border there cannot join them into one band.
            const int barHeight = top - 8;
            // This lambda runs again on each poll, so centres found in a half-painted window must
            // not pile up.
            titleCentres_.clear();
            // Columns with dark pixels form the titles. Up to 7 empty columns are bridged, which
            // keeps the letters of one title together, and a wider space starts the next.
            for (auto [from, to] : bands(0, shot.width(), 7, [&](int x) {
                     for (int y = 0; y < barHeight; ++y)
                         if (isDark(shot.pixel(x, y)))
                             return true;
                     return false;
                 }))
                titleCentres_.push_back((from + to) / 2);
            menuBarMiddle_ = barHeight / 2;
            return titleCentres_.size() == 3;
        },
        10000, 100);
    expect(drawn,
           QStringLiteral("the main window shows no navy panel under a menu bar of three titles"));
}

QString MainWindow::caption() {
    return windowName(window_);
}

QPoint MainWindow::panelOnScreen() const {
    return window_.geometry.topLeft() + panel_;
}

QImage MainWindow::grab(const QImage& screen) const {
    return screen.copy(window_.geometry);
}

void MainWindow::clickPlace(int place) {
    // click() takes a point inside the window, so panel_ is added here and not panelOnScreen().
    click(window_, panel_ + board().control(placeName(place)).centre());
}

void MainWindow::clickRollDice() {
    click(window_, panel_ + board().control(board().rollButton).centre());
}

void MainWindow::clickFigureTotalScore() {
    click(window_, panel_ + board().control(board().figureButton).centre());
}

Faces MainWindow::faces(const QImage& screen) const {
    Faces result;
    for (int place = 0; place < PlaceCount; ++place) {
        const QPoint at = panelOnScreen() + placeOnPanel(place);
        const QRgb centre = screen.pixel(at + QPoint(24, 24));
        // The built-in slot has a black centre and a white corner. No test face is black or white,
        // so this cannot be mistaken for a file.
        if (centre == qRgb(0, 0, 0) && screen.pixel(at) == qRgb(255, 255, 255)) {
            result[std::size_t(place)] = BuiltIn;
            continue;
        }
        // A face file fills the whole place: its corners show the same flat colour.
        const int face = classify(centre);
        // Two opposite corners must agree with the centre. If something covers part of the place,
        // or a picture is drawn off its spot, the answer is Unknown and not a guess from one
        // pixel.
        const bool flat = classify(screen.pixel(at + QPoint(1, 1))) == face &&
                          classify(screen.pixel(at + QPoint(47, 47))) == face;
        result[std::size_t(place)] = flat ? face : Unknown;
    }
    return result;
}

void MainWindow::waitForFaces(const Faces& expected, const QString& step, int deadlineMs) {
    // Lives outside the lambda so that the last reading is still there after the deadline, when
    // the message lists just the places that differ.
    Faces seen{};
    if (waitUntil(
            [&] {
                seen = faces(screenshot());
                return seen == expected;
            },
            deadlineMs, 30))
        return;
    QStringList wrong;
    for (int place = 0; place < PlaceCount; ++place)
        if (seen[std::size_t(place)] != expected[std::size_t(place)])
            wrong << QStringLiteral("%1 shows %2, expected %3")
                         .arg(placeName(place), faceName(seen[std::size_t(place)]),
                              faceName(expected[std::size_t(place)]));
    fail(QStringLiteral("after %1: %2").arg(step, wrong.join(QStringLiteral("; "))));
}

bool MainWindow::checkMarkShown(const QImage& screen, int row) const {
    const QPoint at =
        panelOnScreen() + board().control(board().rows.at(std::size_t(row)).check).box.topLeft();
    int white = 0;
    for (int y = 0; y < kPlaceSize; ++y)
        for (int x = 0; x < kPlaceSize; ++x)
            white += screen.pixel(at + QPoint(x, y)) == qRgb(255, 255, 255) ? 1 : 0;
    // Pure white pixels are counted over all 2401 of the place. A few stray ones are not enough to
    // count as a mark.
    return white > 40;
}

std::vector<int> MainWindow::markedPlaces(const QImage& screen) const {
    std::vector<int> marked;
    // The pixel looked at has three pixels of the gap between it and the picture.
    constexpr int middle = kPlaceSize / 2, outside = 3;
    for (int place = 0; place < PlaceCount; ++place) {
        const QPoint at = panelOnScreen() + placeOnPanel(place);
        // With 3 pixels between, the points lie at -4 and 52 on each axis of a 49 pixel picture.
        const std::array<QPoint, 4> beside = {
            at + QPoint(-outside - 1, middle), at + QPoint(kPlaceSize + outside, middle),
            at + QPoint(middle, -outside - 1), at + QPoint(middle, kPlaceSize + outside)};
        // All four sides must have lost the navy of the panel. One side alone could be coloured by
        // something next to the place.
        if (std::all_of(beside.begin(), beside.end(),
                        [&](QPoint p) { return screen.pixel(p) != kNavy; }))
            marked.push_back(place);
    }
    return marked;
}

std::vector<QPoint> MainWindow::menuItems(const Window& popup) const {
    // Takes a new screenshot on each call, so openMenu() can poll with it. The points returned are
    // relative to the popup, ready for click().
    const QImage shot = screenshot().copy(popup.geometry);
    std::vector<QPoint> items;
    // Item texts are dark on a light menu; the separator line is light.
    for (auto [from, to] : bands(3, shot.height() - 3, 3, [&](int y) {
             for (int x = 4; x < shot.width() - 4; ++x)
                 if (isDark(shot.pixel(x, y)))
                     return true;
             return false;
         }))
        items.push_back(QPoint(shot.width() / 2, (from + to) / 2));
    return items;
}

Window MainWindow::openMenu(int title, int expectedItems) {
    auto isMenu = [](const Window& w) { return w.isMenu(); };
    // With a menu already open, the wait below could return that one instead of the one clicked
    // for.
    expect(!game_.hasWindow(isMenu), QStringLiteral("a menu is already open"));
    click(window_, QPoint(titleCentres_.at(std::size_t(title)), menuBarMiddle_));
    const Window popup = game_.waitForWindow(isMenu, QStringLiteral("menu %1").arg(title), 5000);
    std::size_t seen = 0;
    // The popup can exist before its items are painted, so its window alone is not proof that it
    // can be used. Counting the items also catches a menu with one too many or too few.
    const bool drawn = waitUntil(
        [&] {
            seen = menuItems(popup).size();
            return seen == std::size_t(expectedItems);
        },
        5000, 50);
    expect(drawn, QStringLiteral("menu %1 shows %2 items, expected %3")
                      .arg(title)
                      .arg(seen)
                      .arg(expectedItems));
    return popup;
}

void MainWindow::chooseByKeys(const QString& title, const QString& item) {
    auto isMenu = [](const Window& w) { return w.isMenu(); };
    expect(!game_.hasWindow(isMenu), QStringLiteral("a menu is already open"));
    // Alt is held until the menu shows, as a typist holds it: let go sooner, on a
    // slow run, it would reach the menu bar before the menu and close the menu again.
    focus(window_);
    const QString chord = QStringLiteral("alt+") + title;
    keyDown(chord);
    Window popup;
    try {
        popup = game_.waitForWindow(isMenu, QStringLiteral("menu Alt+%1").arg(title), 5000);
    } catch (const Failure&) {
        // Without this release a menu that failed to open would leave Alt held down, and later
        // keys would arrive as Alt combinations. The failure is then passed on.
        keyUp(chord);
        throw;
    }
    keyUp(chord);
    keys({item});
    // Waiting for the menu to go keeps the next call from finding it still open and failing its
    // first check.
    game_.waitForWindowGone(popup, 5000);
}

void MainWindow::chooseByMouse(int title, int item, int itemCount) {
    const Window popup = openMenu(title, itemCount);
    // `item` counts from 0 over the lines of text, since separators are not found by menuItems().
    click(popup, menuItems(popup).at(std::size_t(item)));
    game_.waitForWindowGone(popup, 5000);
}

} // namespace quintumble::e2e
