// SPDX-License-Identifier: MIT
// The store's developer log: silent unless a developer turns it on, and then it
// says why a best was not stored, while the file stays exactly as it was.

#include "ui/DeveloperLog.h"
#include "ui/StoredScoreFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace quintumble {
namespace {

// Filled by collect() and read back through write(), which empties it first, so a test sees the
// messages of its latest write alone. It sits outside the class because Qt's message handler is a
// plain function pointer and carries no object.
QStringList gMessages;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
    // The category goes in front so that a test also checks which log spoke. Both values are put
    // in by one arg() call, so a "%1" inside the message is left as it is.
    gMessages << QStringLiteral("%1: %2").arg(QLatin1String(context.category), message);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class StoreLogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QtMessageHandler previous_ = nullptr;

    QString path() const { return dir_.filePath(QStringLiteral("technical.dat")); }

    // What a write of total logs.
    QStringList write(std::int32_t total) {
        gMessages.clear();
        HighScoreFile file(path().toStdString());
        StoredScoreFile(file).WriteHighScoreFile(total);
        return gMessages;
    }

  private slots:
    void initTestCase() { previous_ = qInstallMessageHandler(collect); }
    void cleanupTestCase() { qInstallMessageHandler(previous_); }
    // Runs after each test and each data row. The filter rules belong to the whole process, so
    // they would leak into the next test. QFile::remove takes away a file, link or fifo but not a
    // folder, which the recursive removal handles.
    void cleanup() {
        QLoggingCategory::setFilterRules(QString());
        QFile::remove(path());
        QDir(path()).removeRecursively();
    }

    void silentUntilTurnedOn() {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("500");
        file.close();

        QVERIFY(!logStore().isDebugEnabled());
        // 100 is below the 500 on disk, so this write and the next are refused alike, and the
        // filter rule alone makes the difference.
        QCOMPARE(write(100), QStringList());

        QLoggingCategory::setFilterRules(QStringLiteral("quintumble.store.debug=true"));
        const QStringList seen = write(100);
        // Must come before first(), which needs a list that is not empty.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first(),
                 QStringLiteral("quintumble.store: The best 100 was not stored in %1: "
                                "the file already holds 500, a best as high or higher")
                     .arg(path()));
        QCOMPARE(contentOf(path()), QByteArray("500"));
    }

    void saysWhyAWriteWasSkipped_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder"
                                  << "the file is not a regular file";
        QTest::newRow("a link") << "link"
                                << "the file is a symbolic link";
        QTest::newRow("a fifo") << "fifo"
                                << "the file is not a regular file";
    }
    void saysWhyAWriteWasSkipped() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString target = dir_.filePath(QStringLiteral("elsewhere"));
        // cleanup() does not touch this name. It has to be absent so that the link dangles and the
        // last check shows what this write did.
        QFile(target).remove();
        if (kind == "folder")
            QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("technical.dat")));
        else if (kind == "link")
            QVERIFY(QFile::link(target, path()));
        else
            QCOMPARE(::mkfifo(qPrintable(path()), 0600), 0);

        QLoggingCategory::setFilterRules(QStringLiteral("quintumble.*.debug=true"));
        const QStringList seen = write(70);
        QCOMPARE(seen.size(), 1);
        // Compares the start only, so the message may say more after the reason.
        QVERIFY2(seen.first().startsWith(QStringLiteral("quintumble.store: The best 70 was not "
                                                        "stored in %1: %2")
                                             .arg(path(), reason)),
                 qPrintable(seen.first()));
        // Nothing reached the link's target either.
        QVERIFY(!QFile::exists(target));
    }

    void aStoredBestLogsNothing() {
        QLoggingCategory::setFilterRules(QStringLiteral("quintumble.*.debug=true"));
        // Logging is on and no file exists yet, so silence here means that the write had nothing
        // to explain.
        QCOMPARE(write(70), QStringList());
        QCOMPARE(contentOf(path()), QByteArray("70"));
    }
};

} // namespace quintumble

QTEST_GUILESS_MAIN(quintumble::StoreLogTest)
#include "StoreLogTest.moc"
