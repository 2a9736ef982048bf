// SPDX-License-Identifier: MIT
// Not a test: pictures of the game in every language it speaks, to look at. For English and
// each shipped language it saves, in the folder given, the main window after a whole game
// (prompt, totals, check marks, the pile's later heading), its three menus opened, the three
// dialogs (the rules also scrolled to their end), the new-best box (also with the longest line
// it adds for a best that could not be saved) and an error box.
//   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy quintumble_language_shots FOLDER

#include "GuiSupport.h"
#include "WholeGame.h"
#include "ui/Language.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <cstdio>
#include <vector>

using namespace quintumble;
using namespace quintumble::test;

namespace {

QString folder;

void save(QWidget* widget, const QString& language, const QString& what) {
    const QString file = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(language, what));
    if (!widget->grab().save(file))
        qFatal("cannot save %s", qPrintable(file));
    std::printf("%s\n", qPrintable(file));
}

// Saves the modal window that `action` opens, then closes it.
void saveModal(const QString& language, const QString& what, const std::function<void()>& action) {
    if (!withModal(action, [&](QWidget* modal) {
            QTest::qWait(50);
            save(modal, language, what);
        }))
        qFatal("no window for %s", qPrintable(what));
}

void playWholeGame(TfrmMain& window, FixedClock& clock) {
    window.fileNewGameClick();
    const auto& plan = test::kWholeGamePlan;
    const auto& seconds = test::kWholeGameSeconds;
    for (std::size_t r = 0; r < plan.size(); ++r) {
        clock.now = seconds[r];
        window.btnRollClick();
        for (int n = 1; n <= 5; ++n) {
            clickOn(window.image(Place{Group::Roll, n}));
            clickOn(window.image(plan[r][static_cast<std::size_t>(n - 1)]));
        }
    }
    clickOn(window.image(Place{Group::End, 1}));
    clickOn(window.image(Place{Group::Straight, 5}));
}

void shoot(const QString& language) {
    std::unique_ptr<LanguageCatalogues> catalogues;
    if (language != QLatin1String("en"))
        catalogues = std::make_unique<LanguageCatalogues>(language);
    GameFolder game;
    HighScoreFile scores;
    FixedClock clock;
    TfrmMain window(scores, clock);
    window.setDialogs(new TAboutForm(&window), new TPlayForm(&window), new TfrmHighScore(&window));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");

    playWholeGame(window, clock);
    saveModal(language, QStringLiteral("new-high-score"), [&] { window.btnFigureClick(); });
    saveModal(language, QStringLiteral("new-high-score-lost"),
              [&] { window.showNewHighScore(SavedBest::Busy); });
    QTest::qWait(50);
    save(&window, language, QStringLiteral("main"));

    const QList<QAction*> menus = window.menuBar()->actions();
    for (QAction* menu : menus) {
        menu->menu()->popup(
            window.mapToGlobal(window.menuBar()->actionGeometry(menu).bottomLeft()));
        QTest::qWait(50);
        save(menu->menu(), language, QStringLiteral("menu-") + menu->menu()->objectName());
        menu->menu()->hide();
    }
    saveModal(language, QStringLiteral("about"), [&] { window.helpAboutClick(); });
    // The rules twice: as they open, and scrolled to their end.
    saveModal(language, QStringLiteral("rules"), [&] { window.helpRulesClick(); });
    auto* rules = window.findChild<TPlayForm*>()->findChild<QPlainTextEdit*>();
    if (!rules)
        qFatal("no rules text");
    rules->verticalScrollBar()->setValue(rules->verticalScrollBar()->maximum());
    saveModal(language, QStringLiteral("rules-end"), [&] { window.helpRulesClick(); });
    saveModal(language, QStringLiteral("high-score"), [&] { window.fileHighScoreClick(); });
    QFile::remove(game.path(QStringLiteral("emptysquare.bmp")));
    saveModal(language, QStringLiteral("error"),
              [&] { window.findChild<QAction*>(QStringLiteral("fileNewGame"))->trigger(); });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    shoot(QStringLiteral("en"));
    for (const QString& language : QStringLiteral(QUINTUMBLE_LANGUAGES).split(QLatin1Char(' ')))
        shoot(language);
    return 0;
}
