// SPDX-License-Identifier: MIT
#pragma once

#include "game/Game.h"
#include "sound/Sounds.h"
#include "store/HighScoreFile.h"
#include "ui/DieImage.h"
#include "ui/StoredScoreFile.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QPushButton;

namespace quintumble {

class Announcer;
class BoardPanel;
class TAboutForm;
class TPlayForm;
class TfrmHighScore;

// The main window: the whole playing surface. It shows what the rules tell it
// to and passes every click to them; it keeps no game state of its own.
class TfrmMain : public QMainWindow, public BoardView, public SoundRequests {
    Q_OBJECT
  public:
    // Builds the layout, opens both sounds (throwing SoundError when one cannot be
    // opened) and then runs FormCreate.
    TfrmMain(HighScoreFile& scores, Clock& clock, QWidget* parent = nullptr);
    ~TfrmMain() override;

    void setDialogs(TAboutForm* about, TPlayForm* play, TfrmHighScore* highScore);

    const BoardState& board() const { return game_.board(); }
    DieImage* image(Place place) const;
    // What the window last said to a screen reader, empty until it said anything.
    const QString& lastAnnouncement() const;

    // Menu and button handlers.
    void fileNewGameClick();
    void fileHighScoreClick();
    void fileExitClick();
    void optionsSoundsClick();
    void helpRulesClick();
    void helpAboutClick();
    void btnRollClick();
    void btnFigureClick();
    // The click handler of every die place: the rules' handler for that place.
    void placeClick(Place place);

    // BoardView
    void showFace(Place place, const std::string& file) override;
    void setCheckVisible(int row, bool visible) override;
    void setScoreText(int row, const std::string& text) override;
    void setTotalCaptionVisible(bool visible) override;
    void setTotalText(const std::string& text) override;
    void setPileHeading(PileHeading heading) override;
    void setRollEnabled(bool enabled) override;
    void setFigureEnabled(bool enabled) override;
    void setFigurePromptVisible(bool visible) override;
    bool soundsChecked() const override;
    void setSoundsChecked(bool checked) override;
    void showNewHighScore(SavedBest saved) override;

    // SoundRequests
    void PlayRollSound() override { sounds_.PlayRollSound(); }
    void PlayDropSound() override { sounds_.PlayDropSound(); }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Runs a handler; an error that escapes it is shown in the error box and the
    // steps it had done stay done.
    void guarded(const std::function<void()>& handler);
    void buildLayout();
    void buildPanel();
    void addPlace(Place place, QPoint at, const QImage& emptySlot);
    void buildRows(int scale, const QImage& emptySlot);
    void buildPile(const QImage& emptySlot);
    void buildButtons();
    void buildFigureTexts();
    void buildKeyboardLines();
    void buildMenu();
    void openSounds();
    QString scoresMessage() const;

    StoredScoreFile scoreFile_;
    Sounds sounds_;
    Game game_;

    BoardPanel* pnlMain = nullptr;
    std::array<DieImage*, kPlaceCount> places_{};
    std::array<DieImage*, kRowCount> checks_{};
    std::array<QLabel*, kRowCount> scoreLabels_{};
    QLabel* lblEnd = nullptr;
    QLabel* lblFigure = nullptr;
    QLabel* lblTotalScore = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* btnRoll = nullptr;
    QPushButton* btnFigure = nullptr;
    QAction* optionsSounds = nullptr;
    Announcer* announcer_ = nullptr;
    bool placed_ = false;
    bool handlerRunning_ = false;

    TAboutForm* AboutForm = nullptr;
    TPlayForm* PlayForm = nullptr;
    TfrmHighScore* frmHighScore = nullptr;
};

} // namespace quintumble
