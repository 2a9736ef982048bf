// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the face-file reader the way the game meets them: as
// a file under a face's name, read by readPictureFile with its limits and its
// format taken from the content. Whatever the bytes, the reader must either
// hand back what a place shows (at most 49 x 49 pixels), the same picture on a
// second read, or throw PictureError naming the file and the fault; it must
// never crash, hang or allocate beyond the limits that LLVMFuzzerInitialize
// sets for the campaign.

#include "ui/FaceFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

QString faceName;

[[noreturn]] void fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "picture reader misbehaved: %s %s\n", what, detail.c_str());
    std::abort();
}

// Adds a libFuzzer flag unless the command line already gives it. Any single
// allocation beyond 64 MB means something got past the reader's limits. Inputs
// may grow to 64 kB, past the longest run-length stream a face may have (45 kB)
// and the most bytes of another format (16 kB), so that every limit is met and
// crossed; left to itself, libFuzzer would keep to the largest seed. A read of
// these inputs that takes seconds is a hang.
void addDefaultFlag(std::vector<char*>& arguments, const char* flag) {
    const char* equals = std::strchr(flag, '=');
    const auto nameLength = static_cast<std::size_t>(equals - flag + 1);
    for (const char* given : arguments)
        if (std::strncmp(given, flag, nameLength) == 0)
            return;
    arguments.push_back(const_cast<char*>(flag));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> arguments(*argv, *argv + *argc);
    addDefaultFlag(arguments, "-malloc_limit_mb=64");
    addDefaultFlag(arguments, "-rss_limit_mb=1024");
    addDefaultFlag(arguments, "-max_len=65536");
    addDefaultFlag(arguments, "-timeout=10");
    *argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();

    // The game reads faces with a GUI application running; so does this.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {arguments.front(), nullptr};
    static QGuiApplication application(qtArgc, qtArgv);
    static QTemporaryDir folder;
    if (!folder.isValid())
        fail("no folder for the face file");
    faceName = folder.filePath(QStringLiteral("dice3.bmp"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile face(faceName);
        if (!face.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            face.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size))
            fail("could not write the face file");
    }
    try {
        const QImage picture = quintumble::readPictureFile(faceName);
        if (picture.isNull())
            fail("returned an empty picture instead of throwing");
        if (picture.width() > quintumble::kShownFaceSide ||
            picture.height() > quintumble::kShownFaceSide)
            fail("kept more than a place shows",
                 std::to_string(picture.width()) + " x " + std::to_string(picture.height()));
        // The picture depends on the bytes alone: a pixel the decoder never
        // wrote would show whatever the memory held, and differ between reads.
        // Compared as shown: QImage's own comparison of two indexed pictures
        // reads past their colour tables when an index lies beyond them.
        const QImage again = quintumble::readPictureFile(faceName);
        if (again.convertToFormat(QImage::Format_ARGB32) !=
            picture.convertToFormat(QImage::Format_ARGB32))
            fail("two reads of the same file gave different pictures");
    } catch (const quintumble::PictureError& error) {
        const QString message = QString::fromStdString(error.what());
        const QString expected = QStringLiteral("File %1 is not a valid picture: ").arg(faceName);
        if (!message.startsWith(expected) || message.size() == expected.size())
            fail("gave a message that does not name the file and the fault", error.what());
    }
    return 0;
}
