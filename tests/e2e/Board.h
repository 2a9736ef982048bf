// SPDX-License-Identifier: MIT
#pragma once

// The main window seen from outside: where its die places and buttons are (as
// designed, from tests/support/board.json) and where its menus are found on the
// screen, which face each place shows on a screenshot, and the test's own face
// files, each a flat colour so that one pixel tells the face.

#include "BoardLayout.h"
#include "Desktop.h"
#include "Oracle.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <array>

namespace quintumble::e2e {

// The 33 die places, in the game's order: rolled dice, the six rows, the pile.
// clang-format off
enum PlaceIndex : int {
    Roll1 = 0, Roll2, Roll3, Roll4, Roll5,
    Str1, Str2, Str3, Str4, Str5,
    Full1, Full2, Full3, Full4, Full5,
    Five1, Five2, Five3, Five4, Five5,
    Four1, Four2, Four3, Four4,
    Three1, Three2, Three3,
    Run1, Run2, Run3,
    End1, End2, End3,
    PlaceCount
};
// clang-format on

QString placeName(int place);
// Top-left of a place, on the navy panel.
QPoint placeOnPanel(int place);

// What a die place shows. Faces 1 to 6 plain, 7 to 12 the same dice selected.
enum Face : int {
    BuiltIn = -1, // the window's own empty-slot picture, before the first New Game
    Unknown = -2,
    EmptyFace = 0,
};
constexpr int plain(int value) {
    return value;
}
constexpr int selected(int value) {
    return value + 6;
}
QString faceName(int face);

using Faces = std::array<int, PlaceCount>;
Faces allFaces(int face);

// Writes the 13 test faces, 49 x 49 24-bit bitmaps of one flat colour each.
void writeTestFaces(const QString& dir);
// Copies the generated files (faces or sounds) from the game's data folder.
void copyDataFiles(const QString& dir, const QStringList& names);

// The five dice of a roll made at calendar second `seconds`, by the tests' oracle.
std::array<int, 5> diceAt(std::int64_t seconds);

// The rows as the player fills them, and what they score.
struct Rows {
    std::array<int, 5> straight{}, fullHouse{}, fiveKind{};
    std::array<int, 4> fourKind{};
    std::array<int, 3> threeKind{}, run{};
};
// What the tests' oracle says figuring makes of the rows, after a New Game.
struct RowScores {
    std::array<int, 6> score{};
    std::array<bool, 6> made{};
    std::array<oracle::Outcome, 6> outcome{};
    int total = 0;
};
RowScores scoreRows(const Rows& rows);

class MainWindow {
  public:
    // Waits until the game's main window is up and drawn, and finds its panel and menu bar.
    explicit MainWindow(Game& game);

    const Window& window() const { return window_; }
    QString caption();

    void clickPlace(int place);
    void clickRollDice();
    void clickFigureTotalScore();

    // The faces of all 33 places on a screenshot.
    Faces faces(const QImage& screen) const;
    // Waits until the screen shows exactly these faces.
    void waitForFaces(const Faces& expected, const QString& step, int deadlineMs = 8000);
    // Whether a row's check mark is showing.
    bool checkMarkShown(const QImage& screen, int row) const;
    // The places shown with the keyboard's focus mark: something other than navy
    // in the gap beside the middle of each of its four sides.
    std::vector<int> markedPlaces(const QImage& screen) const;

    // Opens a menu of the bar (0 File, 1 Options, 2 Help) with the mouse; returns the popup.
    Window openMenu(int title, int expectedItems);
    // The centres of the popup's items, from top to bottom, on the popup.
    std::vector<QPoint> menuItems(const Window& popup) const;
    // Opens the menu and clicks its item.
    void chooseByMouse(int title, int item, int itemCount);
    // Opens the menu by Alt and its access key (such as "f"), then types the item's.
    void chooseByKeys(const QString& title, const QString& item);
    // The window's picture as the screen shows it.
    QImage grab(const QImage& screen) const;

  private:
    QPoint panelOnScreen() const;

    Game& game_;
    Window window_;
    QPoint panel_;                  // the panel's top-left, on the window
    std::vector<int> titleCentres_; // x of each menu bar title, on the window
    int menuBarMiddle_ = 0;
};

} // namespace quintumble::e2e
