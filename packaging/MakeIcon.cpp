// SPDX-License-Identifier: MIT
// Writes the application icon into a hicolor theme folder: PNG files at the
// sizes the build asks for, each drawn at its own resolution, and an SVG of the
// same shape.
#include "ui/Pictures.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {

using quintumble::MainIconShape;

// QRgb keeps alpha in its top byte, which the mask drops. Padding to six digits keeps leading
// zeros: 0x0000FF gives "#0000ff", not "#ff".
QString colour(QRgb rgb) {
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFU, 6, 16, QLatin1Char('0'));
}

// The frame lines are one grid unit wide, as in the PNG files of 32 and more.
QString iconSvg() {
    const double grid = MainIconShape::kGrid;
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 "
        << grid << ' ' << grid << "\">\n";
    // SVG paints in document order, so each smaller square covers the middle of the one before and
    // leaves a frame one unit wide. The sides are grid, grid - 2 and grid - 4.
    for (int ring = 0; ring < 3; ++ring) {
        const QRgb fill = ring == 0   ? MainIconShape::kEdge
                          : ring == 1 ? MainIconShape::kLine
                                      : MainIconShape::kFace;
        out << "  <rect x=\"" << ring << "\" y=\"" << ring << "\" width=\"" << grid - 2 * ring
            << "\" height=\"" << grid - 2 * ring << "\" fill=\"" << colour(fill) << "\"/>\n";
    }
    // The pips come after the squares, or the face would hide them; one is drawn at each crossing
    // of a column and a row.
    for (const double x : MainIconShape::kPipColumns)
        for (const double y : MainIconShape::kPipRows)
            out << "  <circle cx=\"" << x << "\" cy=\"" << y << "\" r=\""
                << MainIconShape::kPipRadius << "\" fill=\"" << colour(MainIconShape::kPip)
                << "\"/>\n";
    out << "</svg>\n";
    return svg;
}

// The flush brings out errors that buffered writing would otherwise meet only when the file
// closes. A failure can leave a shortened file behind, since opening truncates it.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s THEME-FOLDER ICON-NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    // Sizes are handled one by one, so a bad one ends the run with the earlier PNG files already
    // written and no SVG. Exit status 2 means wrong arguments, 1 a failed write.
    for (int arg = 3; arg < argc; ++arg) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[arg]).toInt(&number);
        // The flag rejects text such as "48x", for which toInt() returns 0; the range test rejects
        // 0 and negative sizes.
        if (!number || size < 1) {
            std::fprintf(stderr, "not a size: %s\n", argv[arg]);
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = theme.filePath(folder + QLatin1Char('/') + name + ".png");
        // Saving does not create folders, so mkpath() must run first; it also succeeds when the
        // folder exists. Size 48 goes to 48x48/apps.
        if (!theme.mkpath(folder) || !quintumble::mainIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString path = theme.filePath(QStringLiteral("scalable/apps/") + name + ".svg");
    // UTF-8 matches the encoding that the SVG's first line declares.
    if (!theme.mkpath(QStringLiteral("scalable/apps")) || !writeFile(path, iconSvg().toUtf8())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
