// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace quintumble {

// The faces that stand in for the designed "MS Sans Serif" and "Arial" at the
// same pixel heights; the layout was measured with them.
inline const QString kSansSerif = QStringLiteral("DejaVu Sans");
inline const QString kArial = QStringLiteral("Liberation Sans");

// The board's colour, which the best score in its dialog shares.
inline const QColor kNavy(0, 0, 128);

// A face at a height in pixels, as the layout gives every text.
inline QFont pixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace quintumble
