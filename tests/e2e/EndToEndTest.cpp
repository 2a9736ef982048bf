// SPDX-License-Identifier: MIT
// The real game binary on a real X server, played with real clicks and keys
// and checked on screenshots. Each case runs the game in a fresh folder that
// holds test faces of one flat colour each, so a pixel tells the face.

#include "Board.h"
#include "Desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <csignal>
#include <map>

using namespace quintumble::e2e;

namespace {

const QStringList kSounds = {QStringLiteral("rolldice.wav"), QStringLiteral("dropdice.wav")};
const QStringList kRealFaces = {QStringLiteral("dice1.bmp"),      QStringLiteral("dice2.bmp"),
                                QStringLiteral("dice3.bmp"),      QStringLiteral("dice4.bmp"),
                                QStringLiteral("dice5.bmp"),      QStringLiteral("dice6.bmp"),
                                QStringLiteral("dice1sel.bmp"),   QStringLiteral("dice2sel.bmp"),
                                QStringLiteral("dice3sel.bmp"),   QStringLiteral("dice4sel.bmp"),
                                QStringLiteral("dice5sel.bmp"),   QStringLiteral("dice6sel.bmp"),
                                QStringLiteral("emptysquare.bmp")};

enum Menu { FileMenu = 0, OptionsMenu = 1, HelpMenu = 2 };
constexpr int kFileItems = 3; // New Game, High Score, Exit
constexpr int kOptionsItems = 1;
constexpr int kHelpItems = 2; // Rules, About

QDateTime utc(int hour, int minute, int second) {
    return QDateTime(QDate(2024, 1, 1), QTime(hour, minute, second), QTimeZone::utc());
}

// A fresh working directory: the test faces and the real sounds.
struct Folder {
    QTemporaryDir dir;
    Folder() {
        expect(dir.isValid(), QStringLiteral("cannot make a temporary folder"));
        writeTestFaces(dir.path());
        copyDataFiles(dir.path(), kSounds);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

// A message box as Qt draws it with this caption, icon and text, to hold the
// game's box against: what no tool can read off the screen, the pixels show.
QImage messageBoxLike(QMessageBox::Icon icon, const QString& caption, const QString& text,
                      const QString& okText) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(okText);
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    QTest::qWait(20);
    QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    box.hide();
    return image;
}

QImage labelLike(const QString& text, QSize size, int pixelHeight, const QColor& ink,
                 QRgb background) {
    QLabel label(text);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelHeight);
    label.setFont(font);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(background));
    palette.setColor(QPalette::WindowText, ink);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setFixedSize(size);
    label.setAttribute(Qt::WA_DontShowOnScreen);
    label.show();
    QTest::qWait(20);
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels that differ between two pictures of the same size.
double difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return double(differing) / double(a.width() * a.height());
}

// The box's caption, and its icon, text and button by their pixels: the game's
// box must look exactly like a box that carries the expected ones.
void expectMessageBox(const Window& box, QMessageBox::Icon icon, const QString& caption,
                      const QString& text, const QString& okText = QStringLiteral("OK")) {
    expect(box.name == caption,
           QStringLiteral("box captioned \"%1\", expected \"%2\"").arg(box.name, caption));
    const QImage expected = messageBoxLike(icon, caption, text, okText);
    QImage seen;
    const bool same = waitUntil(
        [&] {
            seen = screenshot().copy(box.geometry);
            return difference(seen, expected) == 0.0;
        },
        3000, 100);
    if (!same) {
        const QString where =
            QDir::temp().filePath(QStringLiteral("quintumble-e2e-expected-box.png"));
        expected.save(where);
        fail(QStringLiteral(
                 "the box \"%1\" does not show \"%2\" (it is %3x%4, a box with that text %5x%6; "
                 "that box is saved as %7)")
                 .arg(caption, text)
                 .arg(seen.width())
                 .arg(seen.height())
                 .arg(expected.width())
                 .arg(expected.height())
                 .arg(where));
    }
}

QString fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromLatin1(file.readAll());
}

// How the player reaches the window: by the mouse, or by the keyboard alone.
class Hands {
  public:
    virtual ~Hands() = default;
    // A click on a place, or its keys; `rollDiceOn` says whether the fifth roll is still to come.
    virtual void actOn(int place, bool rollDiceOn) = 0;
    virtual void rollDice() = 0;
    virtual void figureTotalScore() = 0;
    // Only a mouse can press a button that is off, and find that nothing happens.
    virtual bool pressesButtonsThatAreOff() const = 0;
};

class Mouse final : public Hands {
  public:
    explicit Mouse(MainWindow& main) : main_(main) {}
    void actOn(int place, bool) override { main_.clickPlace(place); }
    void rollDice() override { main_.clickRollDice(); }
    void figureTotalScore() override { main_.clickFigureTotalScore(); }
    bool pressesButtonsThatAreOff() const override { return true; }

  private:
    MainWindow& main_;
};

// Key presses only, as a player who cannot use a mouse plays: Ctrl+Home to the
// first rolled die, then the arrow keys along the board's lines, and Space or Enter.
class Keyboard final : public Hands {
  public:
    explicit Keyboard(MainWindow& main) : main_(main) {}

    // File > New Game by its access keys. It leaves the focus where it was: in a game
    // just started, on the board's first place, from where Tab reaches Roll Dice.
    void newGame() {
        main_.chooseByKeys(QStringLiteral("f"), QStringLiteral("n"));
        justStarted_ = true;
        atRollDice_ = false;
    }

    void actOn(int place, bool rollDiceOn) override {
        QStringList keys = {QStringLiteral("ctrl+Home")};
        auto repeat = [&](const char* key, int times) {
            for (int i = 0; i < times; ++i)
                keys << QString::fromLatin1(key);
        };
        const std::array<int, 7> firsts = {Str1, Full1, Five1, Four1, Three1, Run1, End1};
        if (place <= Roll5) {
            repeat("Down", place >= Roll4 ? 1 : 0);
            repeat("Right", (place - Roll1) % 3);
        } else if (place >= End1) {
            repeat("Down", rollDiceOn ? 3 : 2); // past Roll Dice while it is on
            repeat("Home", 1);
            repeat("Right", place - End1);
        } else {
            const auto row =
                std::upper_bound(firsts.begin(), firsts.end(), place) - firsts.begin() - 1;
            repeat("Right", 3); // from the third rolled die over to Straight's first slot
            repeat("Down", int(row));
            repeat("Right", place - firsts[std::size_t(row)]);
        }
        keys << QStringLiteral("space");
        type(keys);
        atRollDice_ = false;
    }

    void rollDice() override {
        QStringList keys;
        if (justStarted_)
            keys << QStringLiteral("Tab");
        else if (!atRollDice_)
            keys << QStringLiteral("ctrl+Home") << QStringLiteral("Down") << QStringLiteral("Down");
        type(keys << QStringLiteral("space"));
        atRollDice_ = true;
        justStarted_ = false;
    }

    // Roll Dice is off by now and the keys pass over it: the pile, then the button.
    void figureTotalScore() override {
        type({QStringLiteral("ctrl+Home"), QStringLiteral("Down"), QStringLiteral("Down"),
              QStringLiteral("Down"), QStringLiteral("Return")});
    }

    bool pressesButtonsThatAreOff() const override { return false; }

  private:
    void type(const QStringList& keyNames) { keys(main_.window(), keyNames); }

    MainWindow& main_;
    bool atRollDice_ = false;
    bool justStarted_ = false;
};

// The player's view of the board: what each place holds and shows, kept by the
// rules of taking and dropping, and held against the screen after every step.
class Player {
  public:
    Player(MainWindow& window, Hands& hands, bool checkFaces)
        : main_(window), hands_(hands), checkFaces_(checkFaces) {}

    void newGameShown(const QString& how) {
        values_.fill(0);
        faces_ = allFaces(EmptyFace);
        hand_ = -1;
        rolls_ = 0;
        verify(how);
    }

    void roll(const std::array<int, 5>& dice, const QString& step) {
        hands_.rollDice();
        ++rolls_;
        for (int n = 0; n < 5; ++n) {
            values_[std::size_t(Roll1 + n)] = dice[std::size_t(n)];
            faces_[std::size_t(Roll1 + n)] = plain(dice[std::size_t(n)]);
        }
        verify(step);
    }

    // A take shows the other dice of its group plain and this one selected.
    void take(int place) {
        actOn(place);
        const bool pile = place >= End1;
        const int first = pile ? End1 : Roll1, last = pile ? End3 : Roll5;
        for (int other = first; other <= last; ++other)
            if (values_[std::size_t(other)] > 0)
                faces_[std::size_t(other)] = plain(values_[std::size_t(other)]);
        faces_[std::size_t(place)] = selected(values_[std::size_t(place)]);
        hand_ = place;
        verify(QStringLiteral("taking %1").arg(placeName(place)));
    }

    // A drop shows the die plain in its new place and empties its source.
    void drop(int target) {
        actOn(target);
        values_[std::size_t(target)] = values_[std::size_t(hand_)];
        faces_[std::size_t(target)] = plain(values_[std::size_t(target)]);
        values_[std::size_t(hand_)] = 0;
        faces_[std::size_t(hand_)] = EmptyFace;
        verify(QStringLiteral("dropping %1 on %2").arg(placeName(hand_), placeName(target)));
        hand_ = -1;
    }

    void move(int from, int to) {
        take(from);
        drop(to);
    }

    // A take whose selected face cannot be loaded: the hand takes the die, the
    // other dice of the group are redrawn first, and the die keeps its face.
    void takeWithoutFace(int place) {
        actOn(place);
        for (int other = Roll1; other <= Roll5; ++other)
            if (other != place && values_[std::size_t(other)] > 0)
                faces_[std::size_t(other)] = plain(values_[std::size_t(other)]);
        hand_ = place;
    }

    void verify(const QString& step) {
        if (checkFaces_)
            main_.waitForFaces(faces_, step);
    }

    // A click or the keys on a place that the rules refuse, so nothing changes.
    void actOn(int place) { hands_.actOn(place, rolls_ < 5); }

    int placeOf(int value) const {
        for (int n = Roll1; n <= Roll5; ++n)
            if (values_[std::size_t(n)] == value)
                return n;
        fail(QStringLiteral("no rolled die shows %1").arg(value));
    }

    Rows rows() const {
        Rows rows;
        auto fill = [&](auto& cells, int first) {
            for (std::size_t k = 0; k < cells.size(); ++k)
                cells[k] = values_[std::size_t(first) + k];
        };
        fill(rows.straight, Str1);
        fill(rows.fullHouse, Full1);
        fill(rows.fiveKind, Five1);
        fill(rows.fourKind, Four1);
        fill(rows.threeKind, Three1);
        fill(rows.run, Run1);
        return rows;
    }

  private:
    MainWindow& main_;
    Hands& hands_;
    bool checkFaces_;
    std::array<int, PlaceCount> values_{};
    Faces faces_ = allFaces(BuiltIn);
    int hand_ = -1;
    int rolls_ = 0;
};

// A second whose roll is one die of each value 2 to 6. The clock stands still,
// so all five rolls of the game bring the same dice.
const QDateTime kStraightSecond = utc(0, 0, 23);

// Where the player puts the die of each value, roll by roll: a made Straight,
// Full House, 4 of a Kind, 3 of a Kind and Run, and a 5 of a Kind of 3 3 3 2 4 that fails.
const std::map<int, std::array<int, 5>> kTargets = {
    {6, {Str5, Four1, Four2, Four3, Four4}},    {5, {Str4, Full1, Full2, Full3, Run3}},
    {4, {Str3, Full4, Full5, Run2, Five5}},     {3, {Str2, Run1, Five1, Five2, Five3}},
    {2, {Str1, Three1, Three2, Three3, Five4}},
};

// Dice parked on the pile before the last roll, and taken back after it.
struct Parked {
    int roll;
    int value;
    int pile;
};
const std::array<Parked, 3> kParked = {{{0, 2, End1}, {1, 3, End2}, {2, 6, End3}}};

// A figured game with its new-best box still open.
struct Figured {
    RowScores expected;
    Window box;
};

// Plays the whole game of the plan above, from New Game to the figured total,
// and leaves the new-best box open, its look checked.
Figured playWholeGame(Game& game, Hands& hands, Player& player) {
    const std::array<int, 5> dice = diceAt(kStraightSecond.toSecsSinceEpoch());
    std::array<int, 5> sorted = dice;
    std::sort(sorted.begin(), sorted.end());
    expect(sorted == std::array<int, 5>{2, 3, 4, 5, 6},
           QStringLiteral("the generator gives no one-of-each roll at the chosen second"));

    for (int roll = 0; roll < 5; ++roll) {
        player.roll(dice, QStringLiteral("roll %1").arg(roll + 1));

        if (roll == 4) {
            // The end phase: the pile's dice come back into the rows...
            for (const Parked& parked : kParked)
                player.move(parked.pile, kTargets.at(parked.value)[std::size_t(parked.roll)]);
            // ...and the pile takes no more dice, even in an empty place.
            const int first = player.placeOf(dice[0]);
            player.take(first);
            player.actOn(End1); // refused: the drop below still finds the die in hand
            player.drop(kTargets.at(dice[0])[std::size_t(roll)]);
            // "Roll Dice" is off: a sixth roll would refill the emptied place.
            if (hands.pressesButtonsThatAreOff())
                hands.rollDice();
            for (int n = 1; n < 5; ++n)
                player.move(player.placeOf(dice[std::size_t(n)]),
                            kTargets.at(dice[std::size_t(n)])[std::size_t(roll)]);
            break;
        }

        if (roll == 0) {
            // A second take puts the first die back to its plain face.
            player.take(Roll2);
        }
        for (int n = 0; n < 5; ++n) {
            const int value = dice[std::size_t(n)];
            int target = kTargets.at(value)[std::size_t(roll)];
            for (const Parked& parked : kParked)
                if (parked.roll == roll && parked.value == value)
                    target = parked.pile;
            player.move(Roll1 + n, target);
            if (roll == 0 && n == 0) {
                // A roll while dice wait to be placed is refused.
                hands.rollDice();
            }
        }
    }

    const RowScores expected = scoreRows(player.rows());
    hands.figureTotalScore();
    const Window box = game.waitForDialog(QStringLiteral("Congratulations"));
    expectMessageBox(box, QMessageBox::Warning, QStringLiteral("Congratulations"),
                     QStringLiteral("You Set A New High Score"));
    return {expected, box};
}

void answerBox(Game& game, const Window& box) {
    keys(box, {QStringLiteral("Return")});
    game.waitForWindowGone(box);
}

// Runs one case; a failure names what went wrong and keeps the last screenshot.
template <typename Body> void runCase(Body body) {
    lastScreenshot() = QImage();
    try {
        body();
    } catch (const Failure& failure) {
        QString message = QString::fromStdString(failure.what());
        if (!lastScreenshot().isNull()) {
            const QString shot = QDir::temp().filePath(
                QStringLiteral("quintumble-e2e-%1.png").arg(QTest::currentTestFunction()));
            lastScreenshot().save(shot);
            message += QStringLiteral(" (last screenshot: %1)").arg(shot);
        }
        QFAIL(qPrintable(message));
    }
}

// The mixed output of the game's sounds, as SDL's disk driver records it:
// headerless samples, zero while nothing plays.
class Recording {
  public:
    explicit Recording(QString path) : path_(std::move(path)) {}

    qint64 size() const { return QFileInfo(path_).size(); }

    bool audibleBetween(qint64 from, qint64 to) const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
            return false;
        const QByteArray bytes = file.read(std::max<qint64>(0, to - from));
        return std::any_of(bytes.begin(), bytes.end(), [](char c) { return c != 0; });
    }

    // Waits until a stretch of a third of a second is recorded silent.
    void waitForSilence() const {
        const bool silent = waitUntil(
            [&] {
                const qint64 from = size();
                QTest::qWait(330);
                const qint64 to = size();
                return to > from && !audibleBetween(from, to);
            },
            10000, 10);
        expect(silent, QStringLiteral("the recorded output never falls silent"));
    }

    void expectHeardSince(qint64 mark, const QString& what) const {
        expect(waitUntil([&] { return audibleBetween(mark, size()); }, 3000, 50),
               QStringLiteral("%1 was not heard").arg(what));
    }

    // A sound asked for would start within a buffer; a second is ample.
    void expectSilentSince(qint64 mark, const QString& what) const {
        QTest::qWait(1000);
        const qint64 end = size();
        expect(end > mark, QStringLiteral("nothing was recorded after %1").arg(what));
        expect(!audibleBetween(mark, end), QStringLiteral("%1 was heard").arg(what));
    }

  private:
    QString path_;
};

int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
    return dark;
}

// Waits for the window to stop changing and returns its picture.
QImage settledPicture(const MainWindow& main) {
    QImage previous, current;
    const bool settled = waitUntil(
        [&] {
            previous = current;
            current = main.grab(screenshot());
            return !previous.isNull() && difference(current, previous) == 0.0;
        },
        5000, 200);
    expect(settled, QStringLiteral("the window never stops changing"));
    return current;
}

// Plays the whole game of the plan by the mouse or by the keyboard alone, and
// checks the best score, the check marks and the keyboard's focus mark.
void wholeGame(bool byKeys) {
    Folder folder;
    Game game(GameOptions(folder.dir.path(), kStraightSecond));
    MainWindow main(game);
    Mouse mouse(main);
    Keyboard keyboard(main);
    Hands& hands = byKeys ? static_cast<Hands&>(keyboard) : mouse;
    Player player(main, hands, true);

    keyboard.newGame();
    player.newGameShown(QStringLiteral("New Game by Alt+F, N"));

    const auto [expected, box] = playWholeGame(game, hands, player);
    const QString stored = fileText(folder.path(QStringLiteral("technical.dat")));
    expect(stored == QString::number(expected.total),
           QStringLiteral("with the box open technical.dat holds \"%1\", expected \"%2\"")
               .arg(stored)
               .arg(expected.total));
    answerBox(game, box);

    // Where the box stood, the board is drawn again only after the box has gone:
    // judge the window once it is still.
    settledPicture(main);
    QImage screen = screenshot();
    for (int row = 0; row < 6; ++row)
        expect(main.checkMarkShown(screen, row) == expected.made[std::size_t(row)],
               QStringLiteral("check mark of row %1 %2")
                   .arg(row + 1)
                   .arg(expected.made[std::size_t(row)] ? "hidden" : "shown"));

    // The focus mark: never for the mouse; for the keys, around the place they reach.
    std::vector<int> marked = main.markedPlaces(screen);
    if (byKeys) {
        expect(marked.empty(),
               QStringLiteral("a place is marked while Figure Total Score has the focus"));
        keys(main.window(), {QStringLiteral("ctrl+End")});
        waitUntil([&] { return !(marked = main.markedPlaces(screenshot())).empty(); }, 3000);
        expect(marked == std::vector<int>{Run3},
               QStringLiteral("Ctrl+End does not mark %1 alone").arg(placeName(Run3)));
    } else {
        expect(marked.empty(), QStringLiteral("%1 shows the keyboard's mark in a game of clicks")
                                   .arg(marked.empty() ? QString() : placeName(marked.front())));
    }

    if (byKeys)
        main.chooseByKeys(QStringLiteral("f"), QStringLiteral("x"));
    else
        requestClose(main.window());
    const int status = game.waitForExit();
    expect(status == 0, QStringLiteral("the end of the game ended with status %1").arg(status));
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        runCase([] {
            // Each of these missing is a failure of the suite, never a skip.
            tool(QStringLiteral("faketime"), {QStringLiteral("--version")});
            expect(xSession().screen().width > 0, QStringLiteral("the X server has no screen"));
            expect(QFile::exists(gameBinary()),
                   QStringLiteral("no game binary at %1").arg(gameBinary()));
        });
    }

    // Start-up shows the captioned window with the window's own empty places;
    // New Game by the mouse loads the empty face everywhere; File > Exit ends with 0.
    void startUpNewGameAndExitByMouse() {
        runCase([] {
            Folder folder;
            Game game(GameOptions(folder.dir.path()));
            MainWindow main(game);
            expect(main.caption() == QLatin1String("Quintumble v1.0 for Windows"),
                   QStringLiteral("caption \"%1\"").arg(main.caption()));
            // With no window manager there is no frame: the outer size is the window's own.
            const QRect placed = main.window().geometry;
            expect(placed == QRect(208, 133, 698, 481),
                   QStringLiteral("the window is at %1,%2 in %3x%4, not at 208,133 in 698x481")
                       .arg(placed.x())
                       .arg(placed.y())
                       .arg(placed.width())
                       .arg(placed.height()));
            main.waitForFaces(allFaces(BuiltIn), QStringLiteral("start-up"));

            main.chooseByMouse(FileMenu, 0, kFileItems);
            main.waitForFaces(allFaces(EmptyFace), QStringLiteral("File > New Game"));

            main.chooseByMouse(FileMenu, 2, kFileItems);
            const int status = game.waitForExit();
            expect(status == 0, QStringLiteral("File > Exit ended with status %1").arg(status));
        });
    }

    // A whole game played as a player plays it, every step checked on the
    // screen, the new best stored by the time its box shows, the close box at the end.
    void wholeGameByClicks() {
        runCase([] { wholeGame(false); });
    }

    // The same game with key presses only, not one mouse event, from New Game by
    // its access keys to File > Exit.
    void wholeGameByKeys() {
        runCase([] { wholeGame(true); });
    }

    // The session ends (a logout, a shutdown) while the new-best box is open:
    // the game gets SIGTERM and nothing of it runs after that, so the best must
    // already be stored.
    void newBestSurvivesSigtermWhileItsBoxIsOpen() {
        runCase([] {
            Folder folder;
            QFile best(folder.path(QStringLiteral("technical.dat")));
            expect(best.open(QIODevice::WriteOnly) && best.write("-5") == 2,
                   QStringLiteral("cannot write technical.dat"));
            best.close();
            Game game(GameOptions(folder.dir.path(), kStraightSecond));
            MainWindow main(game);
            Mouse mouse(main);
            Player player(main, mouse, false);
            main.chooseByKeys(QStringLiteral("f"), QStringLiteral("n"));
            player.newGameShown(QStringLiteral("New Game"));

            const Figured figured = playWholeGame(game, mouse, player);
            expect(game.hasWindow([&](const Window& w) { return w.id == figured.box.id; }),
                   QStringLiteral("the box closed by itself"));
            game.endBySignal(SIGTERM);
            const QString stored = fileText(folder.path(QStringLiteral("technical.dat")));
            expect(stored == QString::number(figured.expected.total),
                   QStringLiteral("after SIGTERM with the box open technical.dat holds \"%1\", "
                                  "expected \"%2\"")
                       .arg(stored)
                       .arg(figured.expected.total));
        });
    }

    // Without one of its sounds the game shows one error box, never its window,
    // and ends with a failure status once the box is answered.
    void missingSoundStopsStartUp_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("roll sound missing") << "rolldice.wav"
                                            << "remove"
                                            << "rolldice.wav: No such file or directory.";
        QTest::newRow("roll sound unreadable") << "rolldice.wav"
                                               << "unreadable"
                                               << "rolldice.wav: Permission denied.";
        QTest::newRow("text in place of the roll sound") << "rolldice.wav"
                                                         << "text"
                                                         << "rolldice.wav: Not a wave sound file.";
        QTest::newRow("only the drop sound missing") << "dropdice.wav"
                                                     << "remove"
                                                     << "dropdice.wav: No such file or directory.";
    }
    void missingSoundStopsStartUp() {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(QString, message);
        runCase([&] {
            Folder folder;
            GameOptions options(folder.dir.path());
            const QString path = folder.path(file);
            if (damage == QLatin1String("remove")) {
                expect(QFile::remove(path), QStringLiteral("cannot remove %1").arg(file));
            } else if (damage == QLatin1String("unreadable")) {
                expect(QFile::setPermissions(path, {}),
                       QStringLiteral("cannot make %1 unreadable").arg(file));
                options.unprivileged = true;
            } else {
                QFile text(path);
                expect(text.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                           text.write("This is not a sound.\n") > 0,
                       QStringLiteral("cannot write text into %1").arg(file));
            }
            Game game(options);

            bool mainWindowSeen = false;
            const Window box = game.waitForWindow(
                [&](const Window& w) {
                    mainWindowSeen =
                        mainWindowSeen || w.name == QLatin1String("Quintumble v1.0 for Windows");
                    return !w.overrideRedirect &&
                           w.name != QLatin1String("Quintumble v1.0 for Windows");
                },
                QStringLiteral("error box"));
            expectMessageBox(box, QMessageBox::Critical, QStringLiteral("Quintumble"), message);
            const std::vector<Window> shown = game.windows();
            expect(!mainWindowSeen && shown.size() == 1,
                   QStringLiteral("%1 windows beside the one error box").arg(shown.size() - 1));

            keys(box, {QStringLiteral("Return")});
            waitUntil(
                [&] {
                    mainWindowSeen = mainWindowSeen || game.hasWindow([](const Window& w) {
                        return w.name == QLatin1String("Quintumble v1.0 for Windows");
                    });
                    return !game.running();
                },
                10000, 50);
            const int status = game.waitForExit();
            expect(!mainWindowSeen, QStringLiteral("the main window showed after the error box"));
            expect(status != 0, QStringLiteral("a failed start-up ended with status 0"));
        });
    }

    // Started where no window can be opened, the game says why in one line that names the
    // variables a player would set, and ends with status 1 instead of aborting.
    void noDisplayEndsInOneLine_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("named");
        // A display number no X server on this machine listens on.
        int free = 150;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free)) ||
               QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(free)))
            ++free;
        const QString silent = QStringLiteral(":%1").arg(free);
        QTest::newRow("no display at all") << QStringList() << "neither";
        QTest::newRow("X11 asked for, no display")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << "neither";
        QTest::newRow("an X display that does not answer")
            << QStringList{QStringLiteral("DISPLAY=") + silent} << silent;
        QTest::newRow("a Wayland display that does not answer")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"),
                           QStringLiteral("WAYLAND_DISPLAY=quintumble-nobody-listens")}
            << "quintumble-nobody-listens";
    }
    void noDisplayEndsInOneLine() {
        QFETCH(QStringList, environment);
        QFETCH(QString, named);
        runCase([&] {
            Folder folder;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                     "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
                env.remove(QString::fromLatin1(name));
            env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
            // As in a session, where a Wayland client finds its display's socket.
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.dir.path());
            for (const QString& assignment : environment)
                env.insert(assignment.section(QLatin1Char('='), 0, 0),
                           assignment.section(QLatin1Char('='), 1));
            QProcess game;
            game.setProcessEnvironment(env);
            game.setWorkingDirectory(folder.dir.path());
            game.start(gameBinary(), {});
            expect(game.waitForFinished(30000), QStringLiteral("the game did not end"));
            const QString said = QString::fromLocal8Bit(game.readAllStandardError()).trimmed();
            expect(game.exitStatus() == QProcess::NormalExit,
                   QStringLiteral("the game crashed (%1)").arg(said));
            expect(game.exitCode() == 1,
                   QStringLiteral("status %1, not 1 (%2)").arg(game.exitCode()).arg(said));
            expect(!said.isEmpty() && !said.contains(QLatin1Char('\n')),
                   QStringLiteral("not one line: \"%1\"").arg(said));
            expect(said.contains(QLatin1String("DISPLAY")) &&
                       said.contains(QLatin1String("WAYLAND_DISPLAY")) && said.contains(named),
                   QStringLiteral("\"%1\" does not name DISPLAY, WAYLAND_DISPLAY and %2")
                       .arg(said, named));
            expect(game.readAllStandardOutput().isEmpty(), QStringLiteral("output on stdout"));
        });
    }

    // A face file that goes missing during play: the take's error box names it,
    // the take is still made though its face stays plain, and play goes on.
    void missingFaceDuringPlay() {
        runCase([] {
            Folder folder;
            const QDateTime second = utc(0, 0, 0);
            const std::array<int, 5> dice = diceAt(second.toSecsSinceEpoch());
            Game game(GameOptions(folder.dir.path(), second));
            MainWindow main(game);
            Mouse mouse(main);
            Player player(main, mouse, true);
            main.chooseByMouse(FileMenu, 0, kFileItems);
            player.newGameShown(QStringLiteral("File > New Game"));
            player.roll(dice, QStringLiteral("the roll"));
            player.take(Roll1);

            const int victim = Roll2;
            const int value = dice[1];
            const QString missing = QStringLiteral("dice%1sel.bmp").arg(value);
            expect(QFile::remove(folder.path(missing)),
                   QStringLiteral("cannot remove %1").arg(missing));
            player.takeWithoutFace(victim);
            const Window box = game.waitForDialog(QStringLiteral("Quintumble"));
            expectMessageBox(box, QMessageBox::Critical, QStringLiteral("Quintumble"),
                             QStringLiteral("Cannot open file %1.").arg(missing));
            keys(box, {QStringLiteral("Return")});
            game.waitForWindowGone(box);
            // The steps before the failed face stay done: the first die is plain again.
            player.verify(QStringLiteral("the take whose face is missing"));

            // The hand holds the die whose face could not change: it is the one dropped.
            player.drop(Str1);
            // Play goes on.
            player.take(Roll3);

            keys(main.window(), {QStringLiteral("alt+f"), QStringLiteral("x")});
            const int status = game.waitForExit();
            expect(status == 0,
                   QStringLiteral("File > Exit by keys ended with status %1").arg(status));
        });
    }
    // A Spanish desktop gets the game in Spanish, menus and access keys too, and Qt's own
    // words with it; the window's caption and the error box's stay the game's name.
    void startsInTheDesktopsLanguage() {
        runCase([] {
            Folder folder;
            GameOptions options(folder.dir.path());
            options.language = QStringLiteral("es_ES.UTF-8");
            Game game(options);
            MainWindow main(game);
            expect(main.caption() == QLatin1String("Quintumble v1.0 for Windows"),
                   QStringLiteral("caption \"%1\"").arg(main.caption()));

            keys(main.window(), {QStringLiteral("alt+y"), QStringLiteral("a")});
            const Window about = game.waitForDialog(QStringLiteral("Acerca de Quintumble"));
            keys(about, {QStringLiteral("Return")});
            game.waitForWindowGone(about);

            expect(QFile::remove(folder.path(QStringLiteral("emptysquare.bmp"))),
                   QStringLiteral("cannot remove emptysquare.bmp"));
            keys(main.window(), {QStringLiteral("alt+a"), QStringLiteral("n")});
            const Window box = game.waitForDialog(QStringLiteral("Quintumble"));
            expectMessageBox(box, QMessageBox::Critical, QStringLiteral("Quintumble"),
                             QStringLiteral("No se puede abrir el archivo emptysquare.bmp."),
                             QStringLiteral("Aceptar"));
            keys(box, {QStringLiteral("Return")});
            game.waitForWindowGone(box);

            keys(main.window(), {QStringLiteral("alt+a"), QStringLiteral("s")});
            const int status = game.waitForExit();
            expect(status == 0, QStringLiteral("Archivo > Salir ended with status %1").arg(status));
        });
    }

    // Options > Sounds, chosen with the mouse, silences rolls and drops and
    // brings them back; the open menu shows the item's check mark go and return.
    void soundSwitchByMenu() {
        runCase([] {
            Folder folder;
            const QDateTime second = utc(0, 0, 0);
            const std::array<int, 5> dice = diceAt(second.toSecsSinceEpoch());
            GameOptions options(folder.dir.path(), second);
            options.audioDriver = QStringLiteral("disk");
            options.diskAudioFile = folder.path(QStringLiteral("heard.raw"));
            Game game(options);
            MainWindow main(game);
            Mouse mouse(main);
            Player player(main, mouse, true);
            const Recording heard(options.diskAudioFile);

            main.chooseByMouse(FileMenu, 0, kFileItems);
            player.newGameShown(QStringLiteral("File > New Game"));
            heard.waitForSilence();
            qint64 mark = heard.size();
            player.roll(dice, QStringLiteral("a roll with sounds on"));
            heard.expectHeardSince(mark, QStringLiteral("the roll with sounds on"));
            for (int n = 0; n < 5; ++n)
                player.move(Roll1 + n, Str1 + n);

            // Opens Options, keeps its picture, and either chooses Sounds or leaves by Esc.
            auto optionsMenu = [&](bool chooseSounds) {
                const Window popup = main.openMenu(OptionsMenu, kOptionsItems);
                const QImage menu = screenshot().copy(popup.geometry);
                if (chooseSounds)
                    click(popup, main.menuItems(popup).at(0));
                else
                    keys({QStringLiteral("Escape")});
                game.waitForWindowGone(popup);
                return menu;
            };
            const QImage checked = optionsMenu(true);

            heard.waitForSilence();
            mark = heard.size();
            player.roll(dice, QStringLiteral("a roll with sounds off"));
            for (int n = 0; n < 5; ++n)
                player.move(Roll1 + n, Full1 + n);
            heard.expectSilentSince(mark, QStringLiteral("a roll and five drops with sounds off"));

            const QImage unchecked = optionsMenu(true);
            expect(
                darkPixels(unchecked) < darkPixels(checked),
                QStringLiteral("Options > Sounds still shows its check mark after switching off"));
            const QImage checkedAgain = optionsMenu(false);
            expect(
                difference(checkedAgain, checked) == 0.0,
                QStringLiteral("Options > Sounds does not show its check mark after switching on"));

            heard.waitForSilence();
            mark = heard.size();
            player.roll(dice, QStringLiteral("a roll with sounds on again"));
            heard.expectHeardSince(mark, QStringLiteral("the roll with sounds on again"));

            main.chooseByMouse(FileMenu, 2, kFileItems);
            const int status = game.waitForExit();
            expect(status == 0, QStringLiteral("File > Exit ended with status %1").arg(status));
        });
    }

    // About: centred, Esc leaves it open, OK by the mouse, Enter and Space close it.
    void aboutDialog() {
        runCase([] {
            Folder folder;
            Game game(GameOptions(folder.dir.path()));
            MainWindow main(game);
            const QPoint ok(120 + 75 / 2, 96 + 25 / 2);

            main.chooseByMouse(HelpMenu, 1, kHelpItems);
            Window about = game.waitForDialog(QStringLiteral("About"));
            expect(about.geometry ==
                       QRect(QPoint((1280 - 313) / 2, (1024 - 126) / 2), QSize(313, 126)),
                   QStringLiteral("About is not centred at 313x126: %1,%2 %3x%4")
                       .arg(about.geometry.x())
                       .arg(about.geometry.y())
                       .arg(about.geometry.width())
                       .arg(about.geometry.height()));
            keys(about, {QStringLiteral("Escape")});
            QTest::qWait(500);
            expect(game.hasWindow([&](const Window& w) { return w.id == about.id; }),
                   QStringLiteral("Esc closed the About box"));
            click(about, ok);
            game.waitForWindowGone(about);

            for (const QString& key : {QStringLiteral("Return"), QStringLiteral("space")}) {
                keys(main.window(), {QStringLiteral("alt+h"), QStringLiteral("a")});
                about = game.waitForDialog(QStringLiteral("About"));
                keys(about, {key});
                game.waitForWindowGone(about);
            }

            // The main window takes input again.
            main.chooseByMouse(FileMenu, 0, kFileItems);
            main.waitForFaces(allFaces(EmptyFace),
                              QStringLiteral("File > New Game after the About box"));
        });
    }

    // How To Play: Enter in the memo adds a line, Tab and Enter close it; the
    // memo keeps what was typed until the mouse opens it again, and OK closes it.
    void rulesDialog() {
        runCase([] {
            Folder folder;
            Game game(GameOptions(folder.dir.path()));
            MainWindow main(game);
            const QRect memo(8, 8, 297, 257);
            auto memoPicture = [&](const Window& dialog) {
                return screenshot().copy(memo.translated(dialog.geometry.topLeft()));
            };

            keys(main.window(), {QStringLiteral("alt+h"), QStringLiteral("r")});
            Window rules = game.waitForDialog(QStringLiteral("How To Play"));
            expect(rules.geometry == QRect(393, 212, 313, 303),
                   QStringLiteral("How To Play is not at 393,212 in 313x303"));
            QImage before;
            expect(waitUntil([&] { return darkPixels(before = memoPicture(rules)) > 500; }, 5000),
                   QStringLiteral("the rules text is not shown"));
            keys(rules, {QStringLiteral("Return")});
            // The caret blinks; a new line moves every line of the text.
            QImage typed;
            expect(waitUntil([&] { return difference(typed = memoPicture(rules), before) > 0.02; },
                             3000),
                   QStringLiteral("Enter in the memo changed nothing"));
            // A screenshot can catch the repaint half done: keep the memo once it is still.
            expect(waitUntil(
                       [&] {
                           const QImage now = memoPicture(rules);
                           const bool still = difference(now, typed) < 0.002;
                           typed = now;
                           return still;
                       },
                       3000),
                   QStringLiteral("the memo did not settle after Enter"));
            expect(game.hasWindow([&](const Window& w) { return w.id == rules.id; }),
                   QStringLiteral("Enter closed How To Play"));
            keys(rules, {QStringLiteral("Tab"), QStringLiteral("Return")});
            game.waitForWindowGone(rules);

            main.chooseByMouse(HelpMenu, 0, kHelpItems);
            rules = game.waitForDialog(QStringLiteral("How To Play"));
            expect(waitUntil([&] { return difference(memoPicture(rules), typed) < 0.002; }, 3000),
                   QStringLiteral("the memo lost the line typed into it"));
            click(rules, QPoint(112 + 75 / 2, 272 + 25 / 2));
            game.waitForWindowGone(rules);
        });
    }

    // High Score shows the best total read from the file; OK and Enter close it.
    void highScoreDialog() {
        runCase([] {
            Folder folder;
            QFile best(folder.path(QStringLiteral("technical.dat")));
            expect(best.open(QIODevice::WriteOnly) && best.write("123") == 3,
                   QStringLiteral("cannot write technical.dat"));
            best.close();
            Game game(GameOptions(folder.dir.path()));
            MainWindow main(game);

            main.chooseByMouse(FileMenu, 1, kFileItems);
            Window dialog = game.waitForDialog(QStringLiteral("High Score"));
            expect(dialog.geometry == QRect(466, 298, 146, 106),
                   QStringLiteral("High Score is not at 466,298 in 146x106"));

            // The number as a label draws it: navy, 24 pixels high in the sans-serif face,
            // from the top-left corner of its opaque 49 x 29 box, on the light face it
            // keeps under any desktop colours.
            const QRect score(48, 40, 49, 29);
            QImage shown, expected;
            const bool same = waitUntil(
                [&] {
                    const QImage screen = screenshot();
                    shown = screen.copy(score.translated(dialog.geometry.topLeft()));
                    expected = labelLike(QStringLiteral("123"), score.size(), 24, QColor(0, 0, 128),
                                         qRgb(240, 240, 240));
                    return difference(shown, expected) == 0.0;
                },
                3000, 100);
            if (!same) {
                shown.save(QDir::temp().filePath(QStringLiteral("quintumble-e2e-score-shown.png")));
                expected.save(
                    QDir::temp().filePath(QStringLiteral("quintumble-e2e-score-expected.png")));
            }
            expect(same, QStringLiteral(
                             "High Score does not show 123 (see quintumble-e2e-score-*.png in %1)")
                             .arg(QDir::tempPath()));
            click(dialog, QPoint(32 + 75 / 2, 80 + 25 / 2));
            game.waitForWindowGone(dialog);

            keys(main.window(), {QStringLiteral("alt+f"), QStringLiteral("g")});
            dialog = game.waitForDialog(QStringLiteral("High Score"));
            keys(dialog, {QStringLiteral("Return")});
            game.waitForWindowGone(dialog);
        });
    }

    // Not a test: with QUINTUMBLE_SCREENSHOT=path, saves a picture of the window
    // after a whole game, with the real faces, for the documentation.
    void documentationScreenshot() {
        const QString target = qEnvironmentVariable("QUINTUMBLE_SCREENSHOT");
        if (target.isEmpty())
            QSKIP("set QUINTUMBLE_SCREENSHOT=path to save a picture of the game in play");
        runCase([&] {
            QTemporaryDir dir;
            copyDataFiles(dir.path(), kRealFaces + kSounds);
            Game game(GameOptions(dir.path(), kStraightSecond));
            MainWindow main(game);
            Mouse mouse(main);
            Player player(main, mouse, false);
            main.chooseByKeys(QStringLiteral("f"), QStringLiteral("n"));
            player.newGameShown(QStringLiteral("New Game"));
            answerBox(game, playWholeGame(game, mouse, player).box);

            const QFileInfo file(target);
            expect(QDir().mkpath(file.absolutePath()) &&
                       settledPicture(main).save(file.absoluteFilePath()),
                   QStringLiteral("cannot save %1").arg(file.absoluteFilePath()));
            qInfo("saved %s", qPrintable(file.absoluteFilePath()));
        });
    }
};

int main(int argc, char* argv[]) {
    // The harness itself is a client of the same X server: it renders the boxes
    // it compares with and sends the close request.
    XServer server;
    QString reason;
    if (!server.start(reason)) {
        std::fprintf(stderr, "FAIL: cannot start an X server for the end-to-end tests: %s\n",
                     qPrintable(reason));
        return 1;
    }
    qputenv("DISPLAY", server.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 0;
    {
        QApplication application(argc, argv);
        EndToEndTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    server.stop();
    return status;
}

#include "EndToEndTest.moc"
