// SPDX-License-Identifier: MIT
#include "ui/BoardPanel.h"

#include "ui/DieImage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include <cstdlib>
#include <limits>

namespace quintumble {
namespace {

// Places stand 7 pixels apart at the closest, and the two buttons as far from
// their neighbours, so the mark keeps within that gap: one pixel of navy next to
// the control, then a band 3 pixels wide. Yellow, the colour of the scores,
// stands out from the navy by a contrast of 14 to 1; the styles' own focus line
// on a button, a pixel of another blue, is hard to see at all.
constexpr int kMarkGap = 1;
constexpr int kMarkWidth = 3;
const QColor kMarkColour(255, 255, 0);

int centreX(const QWidget* control) {
    return control->geometry().center().x();
}
int centreY(const QWidget* control) {
    return control->geometry().center().y();
}

// The keys pass over a button while it is off.
bool reachable(const QWidget* control) {
    return control->isEnabled();
}

QWidget* firstReachable(const BoardPanel::Line& line) {
    for (QWidget* control : line)
        if (reachable(control))
            return control;
    return nullptr;
}

QWidget* lastReachable(const BoardPanel::Line& line) {
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        if (reachable(*it))
            return *it;
    return nullptr;
}

bool withoutModifiers(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isActKey(const QKeyEvent& key) {
    return withoutModifiers(key) && (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
                                     key.key() == Qt::Key_Enter);
}

bool isMoveKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return withoutModifiers(key);
    case Qt::Key_Home:
    case Qt::Key_End:
        return (key.modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier)) == Qt::NoModifier;
    default:
        return false;
    }
}

} // namespace

BoardPanel::BoardPanel(QWidget* parent) : QWidget(parent) {}

void BoardPanel::setLines(std::vector<Line> left, std::vector<Line> right) {
    blocks_[0] = std::move(left);
    blocks_[1] = std::move(right);
    for (const std::vector<Line>& block : blocks_) {
        for (const Line& line : block) {
            for (QWidget* control : line) {
                control->installEventFilter(this);
                if (auto* place = qobject_cast<DieImage*>(control)) {
                    place->setFocusPolicy(Qt::NoFocus);
                    if (!tabStop_)
                        tabStop_ = place;
                }
            }
        }
    }
    if (tabStop_)
        tabStop_->setFocusPolicy(Qt::TabFocus);
}

void BoardPanel::focusPlace(DieImage* place, Qt::FocusReason reason) {
    makeTabStop(place);
    place->setFocus(reason);
}

void BoardPanel::makeTabStop(DieImage* place) {
    if (place == tabStop_)
        return;
    if (tabStop_)
        tabStop_->setFocusPolicy(Qt::NoFocus);
    place->setFocusPolicy(Qt::TabFocus);
    tabStop_ = place;
}

QRect BoardPanel::markBounds(const QWidget* control) {
    constexpr int out = kMarkGap + kMarkWidth;
    return control->geometry().adjusted(-out, -out, out, out);
}

void BoardPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QWindow* handle = window()->windowHandle();
    if (handle && handle != watchedWindow_) {
        // Every mouse event of the window passes its platform window first.
        handle->installEventFilter(this);
        watchedWindow_ = handle;
    }
}

bool BoardPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_) {
        if (event->type() == QEvent::MouseButtonPress)
            setMarkShown(false);
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        if (auto* place = qobject_cast<DieImage*>(watched))
            makeTabStop(place);
        update(markBounds(static_cast<QWidget*>(watched)));
        return false;
    case QEvent::FocusOut:
        update(markBounds(static_cast<QWidget*>(watched)));
        return false;
    case QEvent::KeyPress:
        return boardKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool BoardPanel::boardKey(QWidget* control, QKeyEvent* key) {
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Tab from the only control that can take the focus leaves the focus where
        // it is, and only marks it: the mark, outside the control, is the panel's to paint.
        update(markBounds(control));
        return false;
    }
    if (isActKey(*key)) {
        setMarkShown(true);
        // A place acts on all three keys by itself, a push button on Space;
        // outside a dialog a push button ignores Enter, so it is pressed here.
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (!button || key->key() == Qt::Key_Space)
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
    if (!isMoveKey(*key))
        return false;
    setMarkShown(true);
    if (QWidget* to = target(control, *key)) {
        if (auto* place = qobject_cast<DieImage*>(to))
            focusPlace(place, Qt::OtherFocusReason);
        else
            to->setFocus(Qt::OtherFocusReason);
    }
    // A key that leads nowhere still stops here: a push button would move the
    // focus along the Tab chain instead.
    return true;
}

bool BoardPanel::find(const QWidget* control, Spot& spot) const {
    for (std::size_t b = 0; b < 2; ++b)
        for (std::size_t l = 0; l < blocks_[b].size(); ++l)
            for (std::size_t i = 0; i < blocks_[b][l].size(); ++i)
                if (blocks_[b][l][i] == control) {
                    spot = {b, l, i};
                    return true;
                }
    return false;
}

// The control of a line that stands nearest above or below x; the left one of two as near.
QWidget* BoardPanel::nearestInLine(const Line& line, int x) const {
    QWidget* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (QWidget* control : line) {
        const int distance = std::abs(centreX(control) - x);
        if (reachable(control) && distance < bestDistance) {
            best = control;
            bestDistance = distance;
        }
    }
    return best;
}

// Into the other block, on the line whose middle is nearest to y (the upper one
// of two as near): its first control when going right, its last when going left.
QWidget* BoardPanel::acrossTo(std::size_t block, int y, bool first) const {
    QWidget* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (const Line& line : blocks_[block]) {
        QWidget* end = first ? firstReachable(line) : lastReachable(line);
        if (!end)
            continue;
        const int distance = std::abs(centreY(end) - y);
        if (distance < bestDistance) {
            best = end;
            bestDistance = distance;
        }
    }
    return best;
}

QWidget* BoardPanel::target(QWidget* from, const QKeyEvent& key) const {
    Spot at{};
    if (!find(from, at))
        return nullptr;
    const std::vector<Line>& lines = blocks_[at.block];
    const Line& line = lines[at.line];
    const bool wholeBoard = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Home:
        return wholeBoard ? firstReachable(blocks_[0].front()) : firstReachable(line);
    case Qt::Key_End:
        return wholeBoard ? lastReachable(blocks_[1].back()) : lastReachable(line);
    case Qt::Key_Left:
        for (std::size_t i = at.index; i-- > 0;)
            if (reachable(line[i]))
                return line[i];
        return at.block == 1 ? acrossTo(0, centreY(from), false) : nullptr;
    case Qt::Key_Right:
        for (std::size_t i = at.index + 1; i < line.size(); ++i)
            if (reachable(line[i]))
                return line[i];
        return at.block == 0 ? acrossTo(1, centreY(from), true) : nullptr;
    case Qt::Key_Up:
        for (std::size_t l = at.line; l-- > 0;)
            if (QWidget* to = nearestInLine(lines[l], centreX(from)))
                return to;
        return nullptr;
    case Qt::Key_Down:
        for (std::size_t l = at.line + 1; l < lines.size(); ++l)
            if (QWidget* to = nearestInLine(lines[l], centreX(from)))
                return to;
        return nullptr;
    default:
        return nullptr;
    }
}

// Qt's styles draw a button's focus by the window's keyboard flag; the mark follows it too.
void BoardPanel::setMarkShown(bool shown) {
    QWidget* top = window();
    if (top->testAttribute(Qt::WA_KeyboardFocusChange) == shown)
        return;
    top->setAttribute(Qt::WA_KeyboardFocusChange, shown);
    if (QWidget* focused = top->focusWidget()) {
        focused->update();
        if (focused->parentWidget() == this)
            update(markBounds(focused));
    }
}

QWidget* BoardPanel::markedControl() const {
    QWidget* focused = QApplication::focusWidget();
    Spot spot{};
    if (!focused || !find(focused, spot) || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return nullptr;
    return focused;
}

void BoardPanel::paintEvent(QPaintEvent*) {
    const QWidget* control = markedControl();
    if (!control)
        return;
    // Four bands around the control; the control itself paints over the panel.
    const QRect outer = markBounds(control);
    QPainter painter(this);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), kMarkWidth), kMarkColour);
    painter.fillRect(
        QRect(outer.left(), outer.bottom() - kMarkWidth + 1, outer.width(), kMarkWidth),
        kMarkColour);
    painter.fillRect(
        QRect(outer.left(), outer.top() + kMarkWidth, kMarkWidth, outer.height() - 2 * kMarkWidth),
        kMarkColour);
    painter.fillRect(QRect(outer.right() - kMarkWidth + 1, outer.top() + kMarkWidth, kMarkWidth,
                           outer.height() - 2 * kMarkWidth),
                     kMarkColour);
}

} // namespace quintumble
