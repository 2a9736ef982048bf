// SPDX-License-Identifier: MIT
#include "ui/BitBtn.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quintumble {

namespace {

// Paints the check mark into whatever rectangle Qt asks for, so a 16 x 16 icon on a
// screen of pixel ratio 2 is drawn on 32 x 32 device pixels, not scaled up.
class CheckGlyphEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The mark is laid out on a 16-unit square, centred in the requested rectangle.
        const qreal unit = std::min(rect.width(), rect.height()) / 16.0;
        const QPointF origin = QRectF(rect).center() - QPointF(8 * unit, 8 * unit);
        QPainterPath mark;
        mark.moveTo(origin + QPointF(2.5 * unit, 8.5 * unit));
        mark.lineTo(origin + QPointF(6.5 * unit, 12.5 * unit));
        mark.lineTo(origin + QPointF(13.5 * unit, 3.5 * unit));

        const QColor colour = mode == QIcon::Disabled ? QColor(128, 128, 128) : QColor(0, 128, 0);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(colour, 2.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(mark);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap result(size);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return result;
    }

    QIconEngine* clone() const override { return new CheckGlyphEngine(*this); }
    QString key() const override { return QStringLiteral("QuintumbleCheckGlyph"); }
};

} // namespace

QIcon okGlyph() {
    return QIcon(new CheckGlyphEngine);
}

//: The OK button of the three dialogs: 75 pixels wide, with a check mark left of the text.
//: Use the word your language's message boxes use.
BitBtn::BitBtn(QDialog& dialog, QPoint position) : QPushButton(tr("OK"), &dialog) {
    setObjectName(QStringLiteral("BitBtn1"));
    setGeometry(QRect(position, QSize(75, 25)));
    setIcon(okGlyph());
    setDefault(true);
    connect(this, &QPushButton::clicked, &dialog, &QDialog::accept);
}

} // namespace quintumble
