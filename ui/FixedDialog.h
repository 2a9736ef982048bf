// SPDX-License-Identifier: MIT
#pragma once

// What the three small dialogs share: a fixed frame that is shown modally again and
// again, keeps its place between showings and ignores Esc, and labels drawn alike.

#include <QDialog>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace quintumble {

// The outer top-left that centres a window of outer size `outer` on `screen`:
// whole pixels with the remainder dropped, never left of or above the screen.
QPoint centredOn(const QRect& screen, QSize outer);

// A label as the dialogs draw them: opaque button-face box, window text, text
// from the top-left corner.
QLabel* makeDialogLabel(QWidget* parent, const QString& name, const QString& text, QRect box);

// A dialog of fixed size that lives for the whole run and is only hidden between showings.
class FixedDialog : public QDialog {
    Q_OBJECT
  public:
    // Places the dialog and runs it modally; returns its modal result.
    int showModal();

  protected:
    // `designedPlace` is the outer top-left at the first showing; without one the
    // dialog is centred on its screen the first time.
    FixedDialog(const QString& caption, QSize clientSize, std::optional<QPoint> designedPlace,
                QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QRect screenRect() const;
    void recentreIfFrameChanged();

    std::optional<QPoint> designedPlace_;
    bool shownBefore_ = false;
    bool focusSet_ = false;
    QPoint lastPlace_;
    // While the first centred showing waits for the window manager's frame: the outer
    // size the centre was figured with.
    std::optional<QSize> centredFor_;
};

} // namespace quintumble
