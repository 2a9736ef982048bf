// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>

#include <array>

namespace quintumble {

// The pictures the windows carry with them, drawn in code so that they need no
// file at run time. Each is laid out in window pixels and drawn at `scale`
// device pixels to the window pixel (the image's device pixel ratio), so that a
// dense screen shows it sharp instead of blown up.

// 49 x 49: a black square inside a two-pixel light frame, shown by every die
// place until a game loads a face into it.
QImage emptySlotPicture(int scale = 1);

// 49 x 49: a thick white check mark on navy, shown beside a scored row.
QImage checkMarkPicture(int scale = 1);

// 49 x 49: the die face with six pips that the About dialog shows, shades of
// grey only.
QImage aboutDiePicture(int scale = 1);

// The whole number of device pixels per window pixel at which to draw a
// picture for a screen of the given device pixel ratio.
int pictureScale(qreal devicePixelRatio);

// The application icon: a die face showing six pips in a grey frame, laid out
// on a 32-unit grid so that every size is drawn from the same shape.
struct MainIconShape {
    static constexpr double kGrid = 32.0;
    static constexpr QRgb kEdge = qRgb(128, 128, 128);
    static constexpr QRgb kLine = qRgb(192, 192, 192);
    static constexpr QRgb kFace = qRgb(255, 255, 255);
    static constexpr QRgb kPip = qRgb(0, 0, 0);
    // Two columns of three pips, centred on the face.
    static constexpr std::array<double, 2> kPipColumns = {10.0, 22.0};
    static constexpr std::array<double, 3> kPipRows = {8.0, 16.0, 24.0};
    static constexpr double kPipRadius = 2.8;
};

// size x size, opaque. The 32 x 32 caption icon keeps to 16 colours; every
// other size is drawn at its own resolution with smooth pip edges.
QImage mainIconImage(int size = 32);

// The icon at the caption's size and at twice that size.
QIcon mainIcon();

} // namespace quintumble
