// SPDX-License-Identifier: MIT
#pragma once

// Face files made to cost a reader as much as their size allows: small files
// that draw large, and run-length streams that say far more than they show,
// and the pieces they are made of. The robustness tests and the benchmark both
// use them.

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace quintumble::test {

// A PNG chunk of the given type and data, with its CRC-32: libpng refuses a
// chunk whose checksum is wrong before it looks at what the chunk says.
inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), chunk.data());
    chunk += type + data;
    quint32 crc = 0xffffffffU;
    for (const char byte : type + data) {
        crc ^= static_cast<quint8>(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
    }
    QByteArray tail(4, '\0');
    qToBigEndian<quint32>(crc ^ 0xffffffffU, tail.data());
    return chunk + tail;
}

// An 8-bit run-length bitmap of the given size with a two-colour table, black
// then white, whose pixel data is `runs`.
inline QByteArray runLengthBitmap(qint32 width, qint32 height, const QByteArray& runs) {
    const QByteArray table = QByteArray::fromHex("00000000ffffff00");
    constexpr int kHeader = 54;
    QByteArray bitmap(kHeader, '\0');
    bitmap[0] = 'B';
    bitmap[1] = 'M';
    const auto pixelsAt = static_cast<quint32>(kHeader + table.size());
    qToLittleEndian<quint32>(static_cast<quint32>(pixelsAt + runs.size()), bitmap.data() + 2);
    qToLittleEndian<quint32>(pixelsAt, bitmap.data() + 10);
    qToLittleEndian<quint32>(40, bitmap.data() + 14); // info header size
    qToLittleEndian<qint32>(width, bitmap.data() + 18);
    qToLittleEndian<qint32>(height, bitmap.data() + 22);
    qToLittleEndian<quint16>(1, bitmap.data() + 26); // planes
    qToLittleEndian<quint16>(8, bitmap.data() + 28); // bits per pixel
    qToLittleEndian<quint32>(1, bitmap.data() + 30); // 8-bit runs
    qToLittleEndian<quint32>(static_cast<quint32>(runs.size()), bitmap.data() + 34);
    qToLittleEndian<quint32>(2, bitmap.data() + 46); // colours in the table
    return bitmap + table + runs;
}

// Runs of 255 white pixels that never end a row, so they all fall past the
// first row's end, `streamBytes` of them in all with the closing code: each
// two bytes stand for 255 pixels that no place shows.
inline QByteArray runsPastTheRowsEnd(qint32 width, qint32 height, qsizetype streamBytes) {
    QByteArray runs;
    runs.reserve(streamBytes);
    while (runs.size() + 2 < streamBytes)
        runs.append("\xff\x01", 2);
    runs.append("\x00\x01", 2); // the end of the picture
    return runLengthBitmap(width, height, runs);
}

// A 2048 x 2048 SVG a kilobyte long whose drawing doubles with each level:
// every level is a translucent group that uses the level below twice.
inline QByteArray nestedTranslucentSvg(int levels) {
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                     "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"2048\" "
                     "height=\"2048\"><defs><g id=\"g0\"><rect width=\"2048\" height=\"2048\" "
                     "fill=\"#c00\"/></g>\n";
    for (int k = 1; k <= levels; ++k)
        svg += QStringLiteral("<g id=\"g%1\" opacity=\"0.5\"><use xlink:href=\"#g%2\"/>"
                              "<use xlink:href=\"#g%2\" x=\"1\"/></g>\n")
                   .arg(k)
                   .arg(k - 1)
                   .toUtf8();
    svg += QStringLiteral("</defs><use xlink:href=\"#g%1\"/></svg>\n").arg(levels).toUtf8();
    return svg;
}

} // namespace quintumble::test
