// SPDX-License-Identifier: MIT
// Starts as the game does, in the language the environment asks for, and prints every text a
// player can meet, one "where<TAB>text" line each (line breaks as \n, backslashes as \\),
// after a first line "language<TAB>" and the language it chose. The language tests run it under
// one locale after another.

#include "GuiSupport.h"
#include "sound/Sounds.h"
#include "ui/ErrorBox.h"
#include "ui/FaceFile.h"
#include "ui/Language.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <utility>

using namespace quintumble;
using namespace quintumble::test;

namespace {

// The helpers below all write through this one stream, so the lines come out in the order of the
// print calls in main.
QTextStream out(stdout);

// Takes the text by value because it is escaped in place.
void print(const QString& where, QString text) {
    // Backslashes must be doubled before line breaks are replaced. A line break between a and b
    // becomes a\nb; in the other order the backslash just added would be doubled too, giving
    // a\\nb, which reads as a real backslash followed by n.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out << where << '\t' << text << '\n';
}

// The caption, text and button texts of the message box that `action` opens.
void printBox(const QString& where, const std::function<void()>& action) {
    const bool seen = withModal(action, [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        print(where + QStringLiteral(" caption"), box->windowTitle());
        print(where + QStringLiteral(" text"), box->text());
        for (QAbstractButton* button : box->buttons())
            print(where + QStringLiteral(" button"), button->text());
        // The texts are read first, then the box is accepted so that the action waiting on it can
        // return.
        box->accept();
    });
    // A box that never opens still leaves a line, under the plain key, so its absence shows in the
    // output.
    if (!seen)
        print(where, QStringLiteral("<no box>"));
}

// The line a message box adds below its text.
void printBoxLine(const QString& where, const std::function<void()>& action) {
    const bool seen = withModal(action, [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            print(where, box->informativeText());
            box->accept();
        }
    });
    if (!seen)
        print(where, QStringLiteral("<no box>"));
}

// The action is expected to throw. What is printed is playerMessage's wording of the exception,
// and an action that ends normally leaves "<no error>" instead. Exceptions not derived from
// std::exception pass through.
void printError(const QString& where, const std::function<void()>& action) {
    try {
        action();
        print(where, QStringLiteral("<no error>"));
    } catch (const std::exception& error) {
        print(where, playerMessage(error));
    }
}

// Reads the texts from the widget tree without opening the dialog. findChildren searches at every
// depth, so widgets nested in group boxes are found as well. The object name goes into the key, as
// it stays the same whatever the language. The dialog must not be null.
void printDialog(const QString& where, QWidget* dialog) {
    print(where + QStringLiteral(" caption"), dialog->windowTitle());
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            print(where + QLatin1Char(' ') + label->objectName(), label->text());
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
        print(where + QLatin1Char(' ') + group->objectName(), group->title());
    for (QPlainTextEdit* memo : dialog->findChildren<QPlainTextEdit*>())
        print(where + QLatin1Char(' ') + memo->objectName(), memo->toPlainText());
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        print(where + QLatin1Char(' ') + button->objectName(), button->text());
}

// Replaces whatever the file held. The file closes when the function returns, so the bytes are in
// place for the reader called next; a failed open or a short write ends the program.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(kApplicationTitle);
    // Installed before any widget exists, so texts set while the window and dialogs are built can
    // already be in the chosen language. Held until main ends, which is after the window is
    // destroyed.
    const std::unique_ptr<LanguageCatalogues> language = installPlayersLanguage();
    // With no catalogues installed, the language after the tab is empty.
    print(QStringLiteral("language"), language ? language->language() : QString());

    GameFolder folder;
    HighScoreFile scores;
    FixedClock clock;
    TfrmMain window(scores, clock);
    // The window is the parent of the three dialogs, which lets the findChild calls below reach
    // them and leaves their deletion to it.
    window.setDialogs(new TAboutForm(&window), new TPlayForm(&window), new TfrmHighScore(&window));

    print(QStringLiteral("window caption"), window.windowTitle());
    // Each entry of the menu bar must open a menu, since its menu() is used unchecked.
    for (QAction* menu : window.menuBar()->actions()) {
        print(QStringLiteral("menu ") + menu->menu()->objectName(), menu->text());
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator())
                print(QStringLiteral("menu item ") + item->objectName(), item->text());
    }
    auto* panel = window.findChild<QWidget*>(QStringLiteral("pnlMain"));
    print(QStringLiteral("pnlMain name"), panel->accessibleName());
    // Direct children only, so the inner parts of a control are not listed as controls. One
    // control can give several lines: its text, its accessible name and, for a die image, its
    // value.
    for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty())
            print(name, label->text());
        if (auto* button = qobject_cast<QPushButton*>(control))
            print(name, button->text());
        if (!control->accessibleName().isEmpty())
            print(name + QStringLiteral(" name"), control->accessibleName());
        if (auto* image = qobject_cast<DieImage*>(control);
            image && !image->accessibleValue().isEmpty())
            print(name + QStringLiteral(" value"), image->accessibleValue());
    }
    // What changes during a game.
    window.setPileHeading(PileHeading::TimeToUse);
    // The loop above printed this label with its first heading; it is read again now that the
    // heading has changed.
    print(QStringLiteral("lblEnd from the fifth roll"),
          panel->findChild<QLabel*>(QStringLiteral("lblEnd"))->text());
    window.showFace(Place{Group::Roll, 1}, selectedFace(3));
    print(QStringLiteral("imgRoll1 value in hand"),
          window.image(Place{Group::Roll, 1})->accessibleValue());
    // The accessible name is read again after the score is set, because the loop above saw it
    // before any score was there.
    window.setScoreText(0, "57");
    print(QStringLiteral("lblStraight name scored"),
          panel->findChild<QLabel*>(QStringLiteral("lblStraight"))->accessibleName());
    window.setTotalText("57");
    print(QStringLiteral("lblTotal name scored"),
          panel->findChild<QLabel*>(QStringLiteral("lblTotal"))->accessibleName());

    printDialog(QStringLiteral("About"), window.findChild<TAboutForm*>());
    printDialog(QStringLiteral("HowToPlay"), window.findChild<TPlayForm*>());
    printDialog(QStringLiteral("HighScore"), window.findChild<TfrmHighScore*>());
    printBox(QStringLiteral("new high score box"),
             [&] { window.showNewHighScore(SavedBest::Saved); });
    // The words on the left are not translated. They only complete the key, as in "new high score
    // box, best lost: disk full", so runs in different languages can be matched line by line.
    const std::pair<const char*, SavedBest> lost[] = {{"not permitted", SavedBest::NotPermitted},
                                                      {"disk full", SavedBest::DiskFull},
                                                      {"not a file", SavedBest::NotAFile},
                                                      {"busy", SavedBest::Busy},
                                                      {"failed", SavedBest::Failed}};
    // The lambda copies saved through an initialiser because C++17 does not let a lambda capture a
    // structured binding by name.
    for (const auto& [why, saved] : lost)
        printBoxLine(QStringLiteral("new high score box, best lost: ") + QLatin1String(why),
                     [&window, saved = saved] { window.showNewHighScore(saved); });
    printBox(QStringLiteral("error box"),
             [&] { showErrorBox(&window, QStringLiteral("Message")); });

    // Every kind of message the game composes, made by the code that makes it in play.
    printError(QStringLiteral("picture missing"),
               [] { readPictureFile(QStringLiteral("missing.bmp")); });
    writeBytes(folder.path(QStringLiteral("text.bmp")), "this is not a picture");
    printError(QStringLiteral("picture not a picture"),
               [] { readPictureFile(QStringLiteral("text.bmp")); });
    QFile face(folder.path(QStringLiteral("dice1.bmp")));
    if (!face.open(QIODevice::ReadOnly))
        qFatal("no dice1.bmp");
    // Half of a good picture keeps its beginning and loses its end, unlike the text file above,
    // which is wrong from the first byte.
    writeBytes(folder.path(QStringLiteral("short.bmp")), face.read(face.size() / 2));
    printError(QStringLiteral("picture cut short"),
               [] { readPictureFile(QStringLiteral("short.bmp")); });
    // Reading half the file left the position in the middle, so it goes back to the start before
    // the whole picture is read.
    QByteArray png = face.seek(0) ? face.readAll() : QByteArray();
    // The compression field starts 16 bytes into the info header, which follows the 14-byte file
    // header: 14 + 16 = 30. The pixel data stay as they were.
    png[30] = 5; // the header says: compressed as a PNG picture
    writeBytes(folder.path(QStringLiteral("png.bmp")), png);
    printError(QStringLiteral("picture of a kind not read"),
               [] { readPictureFile(QStringLiteral("png.bmp")); });

    // Returns an action for printError, so the Sounds object is built and opened inside its try
    // block. Only the first sound varies; the second is always dropdice.wav. The file name is kept
    // as a bare pointer, so pass string literals.
    auto openSound = [](const char* file) {
        return [file] { Sounds(file, "dropdice.wav").OpenSounds(); };
    };
    printError(QStringLiteral("sound missing"), openSound("missing.wav"));
    QDir(folder.path(QString())).mkdir(QStringLiteral("folder.wav"));
    printError(QStringLiteral("sound folder"), openSound("folder.wav"));
    ::mkfifo(QFile::encodeName(folder.path(QStringLiteral("fifo.wav"))).constData(), 0600);
    // A plain open of a FIFO for reading waits until someone writes to it, and nobody does here,
    // so this step depends on the file's kind being noticed without such an open.
    printError(QStringLiteral("sound not regular"), openSound("fifo.wav"));
    // An empty array passes the size check in writeBytes, as 0 bytes written equals its size, and
    // leaves a file of length zero.
    writeBytes(folder.path(QStringLiteral("empty.wav")), QByteArray());
    printError(QStringLiteral("sound empty"), openSound("empty.wav"));
    writeBytes(folder.path(QStringLiteral("text.wav")), "this is not a sound");
    printError(QStringLiteral("sound not a wave"), openSound("text.wav"));
    QFile roll(folder.path(QStringLiteral("rolldice.wav")));
    if (!roll.open(QIODevice::ReadOnly))
        qFatal("no rolldice.wav");
    writeBytes(folder.path(QStringLiteral("short.wav")), roll.read(roll.size() / 2));
    printError(QStringLiteral("sound cut short"), openSound("short.wav"));
    // The player is asked to play as soon as it is built, with no other call in between.
    printError(QStringLiteral("sound not open"), [] { SoundPlayer("rolldice.wav", 0).play(); });
    // Writes out what the stream still buffers before the window and the other locals are
    // destroyed.
    out.flush();
    return 0;
}
