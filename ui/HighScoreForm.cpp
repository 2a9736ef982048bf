// SPDX-License-Identifier: MIT
#include "ui/HighScoreForm.h"

#include "ui/BitBtn.h"
#include "ui/Look.h"

namespace quintumble {

TfrmHighScore::TfrmHighScore(QWidget* parent)
    //: The best total so far: the caption of its dialog, 146 pixels wide, and the heading
    //: above the number, in large letters.
    : FixedDialog(tr("High Score"), QSize(146, 106), QPoint(466, 298), parent) {
    auto* heading =
        makeDialogLabel(this, QStringLiteral("Label1"), windowTitle(), QRect(24, 8, 95, 24));
    heading->setFont(pixelFont(kSansSerif, 19));
    // The heading's box follows its text.
    heading->adjustSize();

    // A fixed box three digits wide; anything wider is cut off at its right edge.
    lblScore = makeDialogLabel(this, QStringLiteral("lblScore"), QString(), QRect(48, 40, 49, 29));
    lblScore->setFont(pixelFont(kSansSerif, 24));
    lblScore->setWordWrap(false);
    // Navy digits are readable only on the light face they were drawn for, so
    // the box keeps that face under any desktop colour scheme; the rest of
    // the dialog follows the desktop.
    QPalette navy = lblScore->palette();
    navy.setColor(QPalette::WindowText, kNavy);
    navy.setColor(lblScore->backgroundRole(), QColor(240, 240, 240));
    lblScore->setPalette(navy);

    new BitBtn(*this, QPoint(32, 80));
}

void TfrmHighScore::setScore(std::int32_t score) {
    lblScore->setText(QString::number(score));
    // The number alone is too short for a screen reader to read it out with the dialog
    // as a text of its own; as the dialog's description it is read when the dialog opens.
    setAccessibleDescription(lblScore->text());
}

} // namespace quintumble
