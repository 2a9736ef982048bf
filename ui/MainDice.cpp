// SPDX-License-Identifier: MIT
#include "ui/MainDice.h"

#include "ui/AboutForm.h"
#include "ui/Announcer.h"
#include "ui/BoardPanel.h"
#include "ui/DeveloperLog.h"
#include "ui/ErrorBox.h"
#include "ui/HighScoreForm.h"
#include "ui/Look.h"
#include "ui/Pictures.h"
#include "ui/frmPlay.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>

namespace quintumble {
namespace {

// The prompt above "Figure Total Score" must fit three lines into its fixed
// 155 x 41 box. No stand-in face does that at 11 pixels (each needs four lines
// and cuts the last one off), so the prompt alone is set one pixel smaller in
// the narrower of our two faces.
const QString& kPromptFace = kArial;
constexpr int kPromptPixels = 10;

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

constexpr QPoint kWindowPlace(208, 133);
constexpr QSize kOuterSize(698, 481);
constexpr QRect kPanel(0, 8, 689, 425);

// Labels fill their box with the panel's navy and draw their text at its top left.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                  const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kNavy);
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at);
    label->adjustSize();
    return label;
}

// An auto-size label takes the size of its new text at once, its corner fixed.
void setAutoSizeText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

struct RowLayout {
    Group group;
    const char* captionName;
    int captionY;
    const char* scoreName;
    int scoreY;
    std::array<int, 5> slotX;
};

const std::array<RowLayout, kRowCount> kRowLayout = {{
    {Group::Straight, "Label1", 8, "lblStraight", 32, {304, 368, 432, 496, 560}},
    {Group::FullHouse, "Label2", 80, "lblFull", 112, {304, 360, 416, 504, 560}},
    {Group::FiveKind, "Label3", 152, "lblFive", 184, {304, 368, 432, 496, 560}},
    {Group::FourKind, "Label4", 224, "lblFour", 256, {304, 368, 432, 496, 0}},
    {Group::ThreeKind, "Label5", 296, "lblThree", 328, {304, 368, 432, 0, 0}},
    {Group::Run, "Label6", 368, "lblRun", 400, {304, 368, 432, 0, 0}},
}};

// The rows' names in scoring order, each shown left of its row's first slot: 104 pixels at most.
constexpr std::array<const char*, kRowCount> kRowNames = {
    //: A row of the board: five dice in a row, like 2 3 4 5 6.
    QT_TRANSLATE_NOOP("quintumble::TfrmMain", "Straight"),
    //: A row of the board: three dice the same and two the same, like 3 3 3 5 5.
    QT_TRANSLATE_NOOP("quintumble::TfrmMain", "Full House"),
    //: A row of the board: five dice the same.
    QT_TRANSLATE_NOOP("quintumble::TfrmMain", "5 of a Kind"),
    //: A row of the board: four dice the same.
    QT_TRANSLATE_NOOP("quintumble::TfrmMain", "4 of a Kind"),
    //: A row of the board: three dice the same.
    QT_TRANSLATE_NOOP("quintumble::TfrmMain", "3 of a Kind"),
    //: A row of the board: three dice in a row, like 4 5 6.
    QT_TRANSLATE_NOOP("quintumble::TfrmMain", "Run"),
};

// A text marked here for translation, in the player's language.
QString translated(const char* text) {
    return TfrmMain::tr(text);
}

QString rowName(int row) {
    return translated(kRowNames.at(static_cast<std::size_t>(row)));
}

//: The heading of the three places for dice kept back until the fifth roll.
const char* const kUseAtEnd = QT_TRANSLATE_NOOP("quintumble::TfrmMain", "Use At End");
//: The pile's heading from the fifth roll on, when its dice can be placed in the rows.
const char* const kTimeToUse = QT_TRANSLATE_NOOP("quintumble::TfrmMain", "Time To Use");

constexpr std::array<QPoint, 5> kRollAt = {QPoint(8, 8), QPoint(64, 8), QPoint(120, 8),
                                           QPoint(8, 64), QPoint(64, 64)};
constexpr std::array<QPoint, 3> kEndAt = {QPoint(8, 216), QPoint(64, 216), QPoint(120, 216)};

// Screen readers name each place after its row or heading and its slot.
QString placeAccessibleName(Place place) {
    if (place.group == Group::Roll)
        //: What a screen reader calls one of the five rolled dice.
        return TfrmMain::tr("Rolled die %1").arg(place.index);
    if (place.group == Group::End)
        //: What a screen reader calls one of the pile's three places.
        return TfrmMain::tr("Use At End, place %1").arg(place.index);
    //: What a screen reader calls a slot of a row: the row's name and the slot's number.
    return TfrmMain::tr("%1, slot %2").arg(rowName(rowNumber(place.group))).arg(place.index);
}

QString emptyPlaceValue() {
    //: What a screen reader says of a place without a die.
    return TfrmMain::tr("empty");
}

// What a screen reader reads after a place's name. Never a bare number: Orca
// leaves out a description that the name already holds, and "Rolled die 3"
// showing a 3 would sound empty.
QString placeDescription(int pips, const QString& words) {
    //: What a screen reader reads after a place's name when it holds a die: %1 is the die's
    //: value, like "4", or "4, in hand" when the player has picked it up.
    return pips == 0 ? words : TfrmMain::tr("shows %1").arg(words);
}

// What a face file shows: its pips, and in words "4", "4, in hand" for a
// selected face, or "empty".
struct FaceMeaning {
    int pips;
    QString words;
};

FaceMeaning faceMeaning(const std::string& file) {
    for (std::int32_t value = 1; value <= 6; ++value) {
        if (file == plainFace(value))
            return {value, QString::number(value)};
        if (file == selectedFace(value))
            //: What a screen reader says of a die the player has picked up.
            return {value, TfrmMain::tr("%1, in hand").arg(value)};
    }
    return {0, file == kEmptyFace ? emptyPlaceValue() : QString::fromStdString(file)};
}

// A score label is empty until figuring; its accessible name says which score
// it is, and what it reads once it has a number.
QString scoreAccessibleName(const QString& what, const QString& text) {
    //: What a screen reader says of a score: which score it is, and the number.
    return text.isEmpty() ? what : TfrmMain::tr("%1: %2").arg(what, text);
}

QString rowScoreName(int row) {
    //: What a screen reader calls a row's score: the row's name.
    return TfrmMain::tr("%1 score").arg(rowName(row));
}

QString totalName() {
    //: What a screen reader calls the game's total.
    return TfrmMain::tr("Total score");
}

QString nothingChanged() {
    //: What a screen reader says, briefly, when the rules refuse a click: a take from an
    //: empty place, a drop on a full one, a roll while dice are still to be placed.
    return TfrmMain::tr("Nothing changed.");
}

// Places are kept in one array: the rolled dice, the rows in order, then the pile.
int placeNumber(Place place) {
    int number = 0;
    for (int g = 0; g < static_cast<int>(place.group); ++g)
        number += slotCount(static_cast<Group>(g));
    return number + place.index - 1;
}

} // namespace

TfrmMain::TfrmMain(HighScoreFile& scores, Clock& clock, QWidget* parent)
    : QMainWindow(parent), scoreFile_(scores), game_(*this, *this, scoreFile_, clock) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Quintumble v1.0 for Windows"));
    setWindowIcon(mainIcon());
    buildMenu();
    buildLayout();
    move(kWindowPlace);
    resize(kOuterSize);

    openSounds();
    guarded([this] { game_.FormCreate(); });
}

TfrmMain::~TfrmMain() = default;

// A sound that cannot be opened ends start-up with its reason in the error box;
// the developer log adds which of SDL's audio drivers was asked for, and which
// one plays the sounds once they are open.
void TfrmMain::openSounds() {
    try {
        sounds_.OpenSounds();
    } catch (const SoundError& error) {
        const QString asked = qEnvironmentVariable("SDL_AUDIODRIVER");
        qCDebug(logSound).noquote()
            << "The sounds cannot be opened:" << error.what()
            << (asked.isEmpty() ? QStringLiteral("(SDL chose the audio driver)")
                                : QStringLiteral("(SDL_AUDIODRIVER=%1)").arg(asked));
        throw;
    }
    const std::string driver = Sounds::audioDriver();
    qCDebug(logSound).noquote() << "Both sounds are open on SDL's"
                                << (driver.empty() ? "unknown" : driver.c_str()) << "audio driver";
}

void TfrmMain::setDialogs(TAboutForm* about, TPlayForm* play, TfrmHighScore* highScore) {
    AboutForm = about;
    PlayForm = play;
    frmHighScore = highScore;
}

void TfrmMain::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                          void (TfrmMain::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    // The letter after "&" is the item's access key: each menu's keys, and the three of the
    // menu bar, must differ from one another.
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File"));
    addItem(file, "fileNewGame", tr("&New Game"), &TfrmMain::fileNewGameClick);
    //: Opens the dialog that shows the best total so far.
    addItem(file, "fileHighScore", tr("Hi&gh Score"), &TfrmMain::fileHighScoreClick);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    addItem(file, "fileExit", tr("E&xit"), &TfrmMain::fileExitClick);

    QMenu* options = bar->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("Options"));
    //: Switches the rolling and dropping sounds on and off.
    optionsSounds = addItem(options, "optionsSounds", tr("&Sounds"), &TfrmMain::optionsSoundsClick);
    optionsSounds->setCheckable(true);
    optionsSounds->setChecked(true);

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    //: Opens the rules of the game.
    addItem(help, "helpRules", tr("&Rules"), &TfrmMain::helpRulesClick);
    addItem(help, "helpAbout", tr("&About"), &TfrmMain::helpAboutClick);
}

// The board in the order a reader meets it: the navy panel, the rolled dice, the
// six rows, the pile, the two buttons, the figuring texts, then the lines the
// arrow keys follow over what was built.
void TfrmMain::buildLayout() {
    buildPanel();
    // The carried pictures are drawn once for the screen the window opens on.
    const int scale = pictureScale(devicePixelRatioF());
    const QImage emptySlot = emptySlotPicture(scale);
    for (int n = 1; n <= 5; ++n)
        addPlace(Place{Group::Roll, n}, kRollAt[static_cast<std::size_t>(n - 1)], emptySlot);
    buildRows(scale, emptySlot);
    buildPile(emptySlot);
    buildButtons();
    buildFigureTexts();
    buildKeyboardLines();
    // Beside the board, not on it: it is no control of the game.
    announcer_ = new Announcer(centralWidget());
}

void TfrmMain::buildPanel() {
    auto* client = new QWidget(this);
    setCentralWidget(client);

    pnlMain = new BoardPanel(client);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlMain->setGeometry(kPanel);
    pnlMain->setAutoFillBackground(true);
    QPalette navy = pnlMain->palette();
    navy.setColor(QPalette::Window, kNavy);
    pnlMain->setPalette(navy);
    //: What a screen reader calls the navy panel that holds every die.
    pnlMain->setAccessibleName(tr("Board"));
}

void TfrmMain::addPlace(Place place, QPoint at, const QImage& emptySlot) {
    auto* image = new DieImage(pnlMain);
    image->setObjectName(QString::fromStdString(controlName(place)));
    image->setPressable(true);
    image->setAccessibleName(placeAccessibleName(place));
    image->setAccessibleValue(0, emptyPlaceValue());
    image->setAccessibleDescription(placeDescription(0, emptyPlaceValue()));
    image->move(at);
    image->setDrawnPicture(&emptySlotPicture, emptySlot);
    connect(image, &DieImage::clicked, this,
            [this, place] { guarded([this, place] { placeClick(place); }); });
    places_.at(static_cast<std::size_t>(placeNumber(place))) = image;
}

// Each row: its caption, its score below it, its slots and its check mark.
void TfrmMain::buildRows(int scale, const QImage& emptySlot) {
    const QFont captionFont = pixelFont(kSansSerif, 19);
    const QFont scoreFont = pixelFont(kSansSerif, 13);
    const QImage checkMark = checkMarkPicture(scale);
    for (const RowLayout& row : kRowLayout) {
        const int r = rowNumber(row.group);
        makeLabel(pnlMain, QString::fromLatin1(row.captionName), rowName(r),
                  QPoint(200, row.captionY), captionFont, kWhite);
        QLabel* score = makeLabel(pnlMain, QString::fromLatin1(row.scoreName), QString(),
                                  QPoint(200, row.scoreY), scoreFont, kYellow);
        score->setFixedSize(52, 16);
        score->setAccessibleName(rowScoreName(r));
        scoreLabels_.at(static_cast<std::size_t>(r)) = score;
        for (int k = 1; k <= slotCount(row.group); ++k)
            addPlace(Place{row.group, k},
                     QPoint(row.slotX.at(static_cast<std::size_t>(k - 1)), row.captionY),
                     emptySlot);

        auto* check = new DieImage(pnlMain);
        check->setObjectName(QStringLiteral("imgCheck%1").arg(r + 1));
        //: What a screen reader calls the check mark of a row whose pattern is made.
        check->setAccessibleName(tr("%1, check mark").arg(rowName(r)));
        check->move(624, row.captionY);
        check->setDrawnPicture(&checkMarkPicture, checkMark);
        check->hide();
        checks_.at(static_cast<std::size_t>(r)) = check;
    }
}

void TfrmMain::buildPile(const QImage& emptySlot) {
    lblEnd = makeLabel(pnlMain, QStringLiteral("lblEnd"), translated(kUseAtEnd), QPoint(40, 184),
                       pixelFont(kSansSerif, 19), kWhite);
    for (int n = 1; n <= 3; ++n)
        addPlace(Place{Group::End, n}, kEndAt[static_cast<std::size_t>(n - 1)], emptySlot);
}

void TfrmMain::buildButtons() {
    const QFont buttonFont = pixelFont(kSansSerif, 13);
    //: A button, 161 pixels wide.
    btnRoll = new QPushButton(tr("Roll Dice"), pnlMain);
    btnRoll->setObjectName(QStringLiteral("btnRoll"));
    btnRoll->setGeometry(8, 120, 161, 25);
    btnRoll->setFont(buttonFont);
    btnRoll->setEnabled(false);
    connect(btnRoll, &QPushButton::clicked, this, [this] { guarded([this] { btnRollClick(); }); });

    //: A button, 161 pixels wide: it scores every row and adds the scores up.
    btnFigure = new QPushButton(tr("Figure Total Score"), pnlMain);
    btnFigure->setObjectName(QStringLiteral("btnFigure"));
    btnFigure->setGeometry(8, 352, 161, 25);
    btnFigure->setFont(buttonFont);
    btnFigure->setEnabled(false);
    connect(btnFigure, &QPushButton::clicked, this,
            [this] { guarded([this] { btnFigureClick(); }); });
    QWidget::setTabOrder(btnRoll, btnFigure);
}

// The prompt after the fifth roll and the total's caption and digits, hidden until needed.
void TfrmMain::buildFigureTexts() {
    lblFigure = makeLabel(pnlMain, QStringLiteral("lblFigure"),
                          //: Shown after the fifth roll above "Figure Total Score". Three
                          //: lines at most of 155 pixels each.
                          tr("Finish placing your dice and then click the button below "
                             "to figure your total score for this game."),
                          QPoint(8, 304), pixelFont(kPromptFace, kPromptPixels), kWhite);
    lblFigure->setWordWrap(true);
    lblFigure->setFixedSize(155, 41);
    lblFigure->hide();

    const QFont totalFont = pixelFont(kArial, 19);
    lblTotalScore = makeLabel(pnlMain, QStringLiteral("lblTotalScore"),
                              //: The caption before the total's digits, which start 112 pixels
                              //: right of the caption's left edge; keep a blank or two before them.
                              tr("Total Score:  "), QPoint(8, 384), totalFont, kYellow);
    lblTotalScore->hide();
    lblTotal = makeLabel(pnlMain, QStringLiteral("lblTotal"), QString(), QPoint(120, 384),
                         totalFont, kYellow);
    lblTotal->setAccessibleName(totalName());
}

void TfrmMain::buildKeyboardLines() {
    // The board's lines for the arrow keys: on the left the rolled dice (three
    // above two), Roll Dice, the pile and Figure Total Score; on the right the rows.
    auto places = [this](Group group) {
        BoardPanel::Line line;
        for (int k = 1; k <= slotCount(group); ++k)
            line.push_back(image(Place{group, k}));
        return line;
    };
    const BoardPanel::Line rolled = places(Group::Roll);
    std::vector<BoardPanel::Line> rows;
    for (Group row : kRows)
        rows.push_back(places(row));
    pnlMain->setLines({{rolled.begin(), rolled.begin() + 3},
                       {rolled.begin() + 3, rolled.end()},
                       {btnRoll},
                       places(Group::End),
                       {btnFigure}},
                      rows);
}

DieImage* TfrmMain::image(Place place) const {
    return places_.at(static_cast<std::size_t>(placeNumber(place)));
}

const QString& TfrmMain::lastAnnouncement() const {
    return announcer_->lastMessage();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    // The outer size counts the frame the window system draws around us.
    if (QWindow* window = windowHandle()) {
        const QMargins frame = window->frameMargins();
        const QSize client(kOuterSize.width() - frame.left() - frame.right(),
                           kOuterSize.height() - frame.top() - frame.bottom());
        const int needed = menuBar()->sizeHint().height() + kPanel.bottom() + 1;
        resize(std::max(client.width(), kPanel.right() + 1), std::max(client.height(), needed));
    }
}

void TfrmMain::guarded(const std::function<void()>& handler) {
    // Handlers run one at a time, each to its end. While one waits, under a box or for the
    // score file, the window takes no clicks, but a screen reader's Press still arrives: it
    // is refused like any click the rules refuse.
    if (handlerRunning_)
        return;
    const QScopedValueRollback running(handlerRunning_, true);
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorBox(this, playerMessage(error));
    }
}

// A player who cannot see the board hears what each action changed, and that a
// click the rules refused changed nothing; the focus stays where the player put it.
// Nothing is said when a handler ends in the error box: the box says it.
void TfrmMain::fileNewGameClick() {
    game_.fileNewGameClick();
    //: What a screen reader says once File > New Game has emptied the board.
    announcer_->announce(tr("New game."));
}

void TfrmMain::btnRollClick() {
    const std::int32_t before = game_.board().rollCount;
    game_.btnRollClick();
    const BoardState& board = game_.board();
    if (board.rollCount == before) {
        announcer_->announce(nothingChanged());
        return;
    }
    QStringList dice;
    for (std::int32_t value : board.rollDie)
        dice << QString::number(value);
    //: What a screen reader says after a roll: %1 is which roll of the five it was, %2 the
    //: five dice from Rolled die 1 to Rolled die 5, like "3, 5, 1, 6, 2".
    QString text =
        tr("Roll %1 of 5: %2.").arg(board.rollCount).arg(dice.join(QStringLiteral(", ")));
    const bool pileHeld =
        std::any_of(board.endSlot.begin(), board.endSlot.end(), [](auto v) { return v != 0; });
    if (board.endPhase == 1 && pileHeld)
        //: Said after the fifth roll when dice wait on the pile: they can now go to the rows.
        //: %1 is the pile's name as the board's places have it, "Use At End".
        text +=
            QLatin1Char(' ') + tr("The dice on %1 are back in play.").arg(translated(kUseAtEnd));
    announcer_->announce(text);
}

void TfrmMain::btnFigureClick() {
    game_.btnFigureClick();
}

void TfrmMain::placeClick(Place place) {
    const std::int32_t held = game_.board().handValue;
    game_.placeClick(place);
    const BoardState& board = game_.board();
    if (board.handValue != 0 && board.handCell == place) {
        //: What a screen reader says when the player picks a die up: %1 is its value.
        announcer_->announce(tr("%1 in hand.").arg(board.handValue));
    } else if (held != 0 && board.handValue == 0) {
        //: What a screen reader says when the die in hand is put down: %1 is its value, %2 the
        //: place, as a screen reader names it ("Full House, slot 2").
        QString text = tr("%1 placed on %2.").arg(held).arg(placeAccessibleName(place));
        const bool allPlaced =
            std::all_of(board.rollDie.begin(), board.rollDie.end(), [](auto v) { return v == 0; });
        if (allPlaced && board.rollCount < 5)
            //: Said after the last of a roll's five dice is put down, before the fifth roll.
            text += QLatin1Char(' ') + tr("All five dice placed: roll again.");
        announcer_->announce(text);
    } else {
        announcer_->announce(nothingChanged());
    }
}

void TfrmMain::optionsSoundsClick() {
    game_.optionsSoundsClick();
}

// Ends the program the same way as the close box: the event loop ends, the
// windows and then the score streams are destroyed, and the status is 0.
void TfrmMain::fileExitClick() {
    close();
}

void TfrmMain::helpRulesClick() {
    if (PlayForm)
        PlayForm->showModal();
}

void TfrmMain::helpAboutClick() {
    if (AboutForm)
        AboutForm->showModal();
}

void TfrmMain::fileHighScoreClick() {
    if (!frmHighScore)
        return;
    frmHighScore->setScore(game_.board().highScore);
    frmHighScore->showModal();
}

void TfrmMain::showFace(Place place, const std::string& file) {
    DieImage* shown = image(place);
    shown->loadFromFile(QString::fromStdString(file));
    const FaceMeaning meaning = faceMeaning(file);
    shown->setAccessibleValue(meaning.pips, meaning.words);
    shown->setAccessibleDescription(placeDescription(meaning.pips, meaning.words));
}

void TfrmMain::setCheckVisible(int row, bool visible) {
    checks_.at(static_cast<std::size_t>(row))->setVisible(visible);
}

void TfrmMain::setScoreText(int row, const std::string& text) {
    QLabel* label = scoreLabels_.at(static_cast<std::size_t>(row));
    label->setText(QString::fromStdString(text));
    label->setAccessibleName(scoreAccessibleName(rowScoreName(row), label->text()));
}

void TfrmMain::setTotalCaptionVisible(bool visible) {
    lblTotalScore->setVisible(visible);
}
void TfrmMain::setTotalText(const std::string& text) {
    setAutoSizeText(lblTotal, QString::fromStdString(text));
    lblTotal->setAccessibleName(scoreAccessibleName(totalName(), lblTotal->text()));
    // Figuring sets the total last, after every row, and before any box of a new best.
    if (!text.empty())
        announcer_->announce(scoresMessage());
}

// Each row's score as its label reads it, then the total.
QString TfrmMain::scoresMessage() const {
    QStringList sentences;
    for (int row = 0; row < kRowCount; ++row) {
        const QString shown = scoreLabels_.at(static_cast<std::size_t>(row))->text();
        if (shown.isEmpty())
            //: What a screen reader says of a row that figuring left without a score (an
            //: empty row): %1 is the row's name.
            sentences << tr("No score for %1.").arg(rowName(row));
        else
            sentences << scoreAccessibleName(rowScoreName(row), shown) + QLatin1Char('.');
    }
    sentences << scoreAccessibleName(totalName(), lblTotal->text()) + QLatin1Char('.');
    return sentences.join(QLatin1Char(' '));
}
void TfrmMain::setPileHeading(PileHeading heading) {
    setAutoSizeText(lblEnd, translated(heading == PileHeading::UseAtEnd ? kUseAtEnd : kTimeToUse));
}
void TfrmMain::setRollEnabled(bool enabled) {
    // When the fifth roll turns Roll Dice off under the focus, the focus goes to the
    // dice just rolled, the only thing left to play with, rather than to wherever
    // on the board the player was last.
    if (!enabled && focusWidget() == btnRoll)
        pnlMain->focusPlace(image(Place{Group::Roll, 1}), Qt::OtherFocusReason);
    btnRoll->setEnabled(enabled);
}
void TfrmMain::setFigureEnabled(bool enabled) {
    btnFigure->setEnabled(enabled);
}
void TfrmMain::setFigurePromptVisible(bool visible) {
    lblFigure->setVisible(visible);
}

// The switch is kept once, in the rules' soundsOn; the menu item's check mark
// shows it. Qt moves a checkable item's mark by itself before the handler runs,
// so the mark as the player saw it is the switch, not what the item holds now;
// the rules then set the mark, and the two agree again.
bool TfrmMain::soundsChecked() const {
    return game_.board().soundsOn == 1;
}
void TfrmMain::setSoundsChecked(bool checked) {
    optionsSounds->setChecked(checked);
}

namespace {

// The line the box of a new best adds below its text when the best is lost.
QString lostBestLine(SavedBest saved) {
    switch (saved) {
    case SavedBest::Saved:
        break;
    case SavedBest::NotPermitted:
        //: Below "You Set A New High Score" when the best could not be saved because the player
        //: may not change the file or its folder. technical.dat is the file's name and stays as
        //: it is.
        return TfrmMain::tr(
            "This score could not be saved: you may not change technical.dat or its folder.");
    case SavedBest::DiskFull:
        //: Below "You Set A New High Score" when the best could not be saved for want of room.
        return TfrmMain::tr("This score could not be saved: the disk is full.");
    case SavedBest::NotAFile:
        //: Below "You Set A New High Score" when something else than a file (a folder, a link)
        //: stands under the file's name. technical.dat is the file's name and stays as it is.
        return TfrmMain::tr(
            "This score could not be saved: technical.dat is not an ordinary file.");
    case SavedBest::Busy:
        //: Below "You Set A New High Score" when another window of the game, one that was stopped
        //: while it saved its own best, kept this one from saving. Quintumble is the game's name.
        return TfrmMain::tr("This score could not be saved: another Quintumble window began saving "
                            "a best and did not finish.");
    case SavedBest::Failed:
        //: Below "You Set A New High Score" when writing the file failed for another reason.
        //: technical.dat is the file's name and stays as it is.
        return TfrmMain::tr("This score could not be saved: technical.dat could not be written.");
    }
    return {};
}

} // namespace

void TfrmMain::showNewHighScore(SavedBest saved) {
    //: The caption of the box that tells of a new best total.
    const QString caption = tr("Congratulations");
    //: The text of the box that tells of a new best total.
    QMessageBox box(QMessageBox::Warning, caption, tr("You Set A New High Score"), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("newHighScoreBox"));
    // The box was always meant for a best that is kept: one that is lost says so below.
    box.setInformativeText(lostBestLine(saved));
    box.exec();
}

} // namespace quintumble
