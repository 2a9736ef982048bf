// SPDX-License-Identifier: MIT
#include "AboutForm.h"

#include "BitBtn.h"
#include "Pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace quintumble {

TAboutForm::TAboutForm(QWidget* parent)
    : FixedDialog(QStringLiteral("About"), QSize(313, 126), std::nullopt, parent) {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(24, 24, 49, 49);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn for the screen's density, so it stays crisp on a HiDPI screen.
    image->setPixmap(QPixmap::fromImage(aboutDiePicture(pictureScale(devicePixelRatioF()))));

    auto* group = new QGroupBox(QStringLiteral("Copyright Info"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(96, 0, 193, 89);
    group->setFocusPolicy(Qt::NoFocus);

    auto* notice = makeDialogLabel(
        group, QStringLiteral("Label1"),
        // Worded to fit the box in five lines. The permission it speaks of is the
        // licence in LICENSE, so the notice and the licence say the same.
        QStringLiteral("Quintumble \u00A9 2026 the Quintumble developers. All rights "
                       "reserved. Copy or use it and its graphics only as the MIT License "
                       "permits."),
        QRect(16, 16, 161, 65));
    notice->setWordWrap(true);

    new BitBtn(*this, QPoint(120, 96));
}

} // namespace quintumble
