// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <vector>

class QKeyEvent;
class QWindow;

namespace quintumble {

class DieImage;

// The navy panel that carries the board, and the board's keyboard. The die
// places are one stop of the Tab chain: only the place the player was last on
// takes Tab, and the arrow keys move from there along the board's lines. The
// place or button that holds the focus is marked in the gap around it, once the
// player has reached it by keyboard; a click puts the mark away again.
class BoardPanel : public QWidget {
    Q_OBJECT
  public:
    // Controls that stand side by side, left to right.
    using Line = std::vector<QWidget*>;

    explicit BoardPanel(QWidget* parent = nullptr);

    // The controls the keys reach: two blocks side by side, each a list of lines
    // from top to bottom. The first place of the left block is the Tab stop at first.
    void setLines(std::vector<Line> left, std::vector<Line> right);

    // Gives a place the focus and makes it the board's stop in the Tab chain.
    void focusPlace(DieImage* place, Qt::FocusReason reason);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    struct Spot {
        std::size_t block;
        std::size_t line;
        std::size_t index;
    };

    // The rectangle around a control that its mark fills (less the control).
    static QRect markBounds(const QWidget* control);

    bool boardKey(QWidget* control, QKeyEvent* key);
    QWidget* target(QWidget* from, const QKeyEvent& key) const;
    bool find(const QWidget* control, Spot& spot) const;
    QWidget* nearestInLine(const Line& line, int x) const;
    QWidget* acrossTo(std::size_t block, int y, bool first) const;
    void makeTabStop(DieImage* place);
    void setMarkShown(bool shown);
    QWidget* markedControl() const;

    std::vector<Line> blocks_[2];
    DieImage* tabStop_ = nullptr;
    QWindow* watchedWindow_ = nullptr;
};

} // namespace quintumble
