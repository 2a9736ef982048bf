// SPDX-License-Identifier: MIT
#include "app/WindowSystemGuard.h"
#include "ui/AboutForm.h"
#include "ui/ErrorBox.h"
#include "ui/HighScoreForm.h"
#include "ui/Language.h"
#include "ui/MainDice.h"
#include "ui/frmPlay.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    using namespace quintumble;

    // The score file's streams exist before anything else and outlive the windows.
    HighScoreFile scores;

    // Without a display Qt would abort; the guard turns that into one line and status 1.
    WindowSystemGuard windowSystem;
    QApplication application(argc, argv);
    windowSystem.connected();
    // The title names the application; a display name would be appended to every caption.
    QCoreApplication::setApplicationName(kApplicationTitle);
    // The desktop finds the launcher entry, and with it the icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINTUMBLE_APP_ID));
    // Before any window is made, so that every text is made in the player's language. An
    // English desktop loads nothing.
    const std::unique_ptr<LanguageCatalogues> language = installPlayersLanguage();

    SystemClock clock;
    try {
        auto frmMain = std::make_unique<TfrmMain>(scores, clock);
        auto* aboutForm = new TAboutForm(frmMain.get());
        auto* playForm = new TPlayForm(frmMain.get());
        auto* highScoreForm = new TfrmHighScore(frmMain.get());
        frmMain->setDialogs(aboutForm, playForm, highScoreForm);
        frmMain->show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        // A start-up that failed is reported as a failure, not as success.
        showErrorBox(nullptr, playerMessage(error));
        return 1;
    }
}
