// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace quintumble {

// The pictures the windows carry with them, drawn in code so that they need no
// file at run time.

// 49 x 49: a black square inside a two-pixel light frame, shown by every die
// place until a game loads a face into it.
QImage emptySlotPicture();

// 49 x 49: a thick white check mark on navy, shown beside a scored row.
QImage checkMarkPicture();

// 32 x 32, opaque, 16 colours at most: a die face showing six pips in a grey frame.
QImage mainIconImage();

} // namespace quintumble
