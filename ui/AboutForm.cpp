// SPDX-License-Identifier: MIT
#include "ui/AboutForm.h"

#include "ui/BitBtn.h"
#include "ui/Language.h"
#include "ui/Pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace quintumble {

TAboutForm::TAboutForm(QWidget* parent)
    //: The About dialog's caption.
    : FixedDialog(tr("About"), QSize(313, 126), std::nullopt, parent) {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(24, 24, 49, 49);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn for the screen's density, so it stays crisp on a HiDPI screen.
    image->setPixmap(QPixmap::fromImage(aboutDiePicture(pictureScale(devicePixelRatioF()))));

    //: The heading of the frame around the notice, 193 pixels wide.
    auto* group = new QGroupBox(tr("Copyright Info"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(96, 0, 193, 89);
    group->setFocusPolicy(Qt::NoFocus);

    auto* notice = makeDialogLabel(
        group, QStringLiteral("Label1"),
        // Worded to fit the box in five lines. The permission it speaks of is the
        // licence in LICENSE, so the notice and the licence say the same.
        //: Five lines at most of 161 pixels each. "MIT License" is the licence's name.
        tr("Quintumble © 2026 the Quintumble developers. All rights reserved. Copy or use "
           "it and its graphics only as the MIT License permits."),
        QRect(16, 16, 161, 65));
    notice->setWordWrap(true);
    QFont noticeFont = notice->font();
    //: The notice's letter height in pixels: 11. Only where no good wording fits the notice's
    //: five lines, 10 or 9 sets it smaller.
    noticeFont.setPixelSize(letterHeight(tr("11", "letter height of the notice"), 11));
    notice->setFont(noticeFont);
    // A screen reader reads a dialog's description when it opens; it passes over a
    // label inside a group box, which it takes for the box's own.
    setAccessibleDescription(notice->text());

    new BitBtn(*this, QPoint(120, 96));
}

} // namespace quintumble
