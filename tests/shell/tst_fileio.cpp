// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole-file text access of the screens.

#include "fileio.h"
#include "filesizelimit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// init runs before every test function, so each test works in a new, empty temporary folder.
class tst_fileIo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writeThenRead_data();
    void writeThenRead();
    void readEmitsEveryTime();
    void setterSignals();
    void readMissingFile();
    void writeCreatesFolders();
    void emptyOrForeignSource();
    void byteOrderMarkIsRecognised();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
    void newFileIsOwnerOnly();

private:
    // Turns a name relative to the test's folder into the file URL that fileIo takes as its
    // source.
    QUrl url(const QString &relative) const { return QUrl::fromLocalFile(m_dir->filePath(relative)); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_fileIo::init()
{
    // Resetting the pointer deletes the previous test's folder along with its contents.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_fileIo::writeThenRead_data()
{
    // The rows cover a JSON document, mixed line ends, non-ASCII text and an empty string.
    QTest::addColumn<QString>("text");
    QTest::newRow("document") << QStringLiteral(
        "[{\"acceleration\":\"1\",\"speed\":\"5\",\"position\":\"4\",\"monitorlist\":[]}]");
    QTest::newRow("line ends kept") << QStringLiteral("a\r\nb\nc\r");
    QTest::newRow("non-ascii") << QStringLiteral("日本語 Größe");
    QTest::newRow("empty") << QString();
}

void tst_fileIo::writeThenRead()
{
    QFETCH(QString, text);

    fileIo writer;
    writer.setSource(url(QStringLiteral("dl.temp")));
    writer.setText(text);
    QVERIFY(writer.write());
    // The file size must equal the UTF-8 byte count, so no byte order mark is written and line
    // ends are not converted. For example, "a\r\nb\nc\r" stays 7 bytes.
    QCOMPARE(QFileInfo(m_dir->filePath(QStringLiteral("dl.temp"))).size(), qint64(text.toUtf8().size()));

    fileIo reader;
    // The reader starts with other text, so the "empty" row proves that an empty file replaces it.
    reader.setText(QStringLiteral("previous"));
    reader.setSource(url(QStringLiteral("dl.temp")));
    reader.read();
    QCOMPARE(reader.text(), text);
}

void tst_fileIo::readEmitsEveryTime()
{
    QFile file(m_dir->filePath(QStringLiteral("same.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("unchanged");
    file.close();

    fileIo io;
    io.setSource(url(QStringLiteral("same.txt")));
    QSignalSpy changed(&io, &fileIo::textChanged);
    io.read();
    io.read();
    // read() emits textChanged on each call, even when the text is unchanged; setText does not
    // (see setterSignals).
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("unchanged"));
}

void tst_fileIo::setterSignals()
{
    fileIo io;
    QSignalSpy text(&io, &fileIo::textChanged);
    QSignalSpy source(&io, &fileIo::sourceChanged);
    io.setText(QStringLiteral("x"));
    io.setText(QStringLiteral("x"));
    io.setSource(url(QStringLiteral("a")));
    io.setSource(url(QStringLiteral("a")));
    // Setting the same text or source twice emits only once.
    QCOMPARE(text.count(), 1);
    QCOMPARE(source.count(), 1);
}

void tst_fileIo::readMissingFile()
{
    const QString path = m_dir->filePath(QStringLiteral("missing/folder/dl.temp"));
    fileIo io;
    io.setText(QStringLiteral("kept"));
    io.setSource(QUrl::fromLocalFile(path));
    QSignalSpy changed(&io, &fileIo::textChanged);

    // The expected warning must match fileIo's message exactly, spelling included, or the test
    // fails on an unexpected message.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Does not exits: ") + path));
    io.read();
    // A missing file leaves the text as it was and emits nothing.
    QCOMPARE(io.text(), QStringLiteral("kept"));
    QCOMPARE(changed.count(), 0);
    // The folder that is to hold the file is created even when reading.
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("missing/folder"))).isDir());
}

void tst_fileIo::writeCreatesFolders()
{
    fileIo io;
    io.setSource(url(QStringLiteral("a/b/c/out.txt")));
    io.setText(QStringLiteral("content"));
    io.write();
    QFile file(m_dir->filePath(QStringLiteral("a/b/c/out.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("content"));
}

void tst_fileIo::emptyOrForeignSource()
{
    fileIo io;
    io.setText(QStringLiteral("kept"));
    // With no source set, read() and write() change nothing.
    io.read();
    io.write();
    QCOMPARE(io.text(), QStringLiteral("kept"));

    // A URL that is not a local file: reading warns with an empty path,
    // writing does nothing.
    io.setSource(QUrl(QStringLiteral("http://example.invalid/x")));
    // The path part of the warning is empty because the URL has no local file.
    QTest::ignoreMessage(QtWarningMsg, "Does not exits: ");
    io.read();
    io.write();
    QCOMPARE(io.text(), QStringLiteral("kept"));
}

void tst_fileIo::byteOrderMarkIsRecognised()
{
    QFile file(m_dir->filePath(QStringLiteral("bom.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These are the UTF-8 byte order mark bytes; read() must strip them, not keep them in the
    // text.
    file.write("\xEF\xBB\xBF" "abc");
    file.close();

    fileIo io;
    io.setSource(url(QStringLiteral("bom.txt")));
    io.read();
    QCOMPARE(io.text(), QStringLiteral("abc"));
}

void tst_fileIo::failedWriteLeavesNothing_data()
{
    QTest::addColumn<QString>("kind");
    // The value is the byte count at which FileSizeLimit makes writing fail, against a text of
    // 5000 bytes.
    QTest::newRow("disk full at the first byte") << "0";
    QTest::newRow("disk full after 100 bytes") << "100";
    QTest::newRow("disk full one byte short") << "4999";
    QTest::newRow("target is a folder") << "folder";
}

void tst_fileIo::failedWriteLeavesNothing()
{
    QFETCH(QString, kind);
    const QString path = m_dir->filePath(QStringLiteral("dl.temp"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an earlier document");
    old.close();

    fileIo io;
    io.setSource(QUrl::fromLocalFile(path));
    // 5000 ASCII characters make 5000 UTF-8 bytes, so a limit of 4999 fails on the last byte.
    io.setText(QString(5000, QLatin1Char('x')));
    bool written = true;
    if (kind == QLatin1String("folder")) {
        // A folder replaces the old file, so the target cannot be opened as a file at all.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        written = io.write();
        QVERIFY(QFileInfo(path).isDir());
    } else {
        {
            // full is destroyed at the end of this block, before the file is checked.
            FileSizeLimit full(kind.toULong());
            written = io.write();
        }
        // No part of the text is left to be taken for the document.
        QVERIFY(!QFileInfo::exists(path));
    }
    // In every row, write() must report the failure.
    QVERIFY(!written);
}

void tst_fileIo::newFileIsOwnerOnly()
{
    // A umask of 022 alone would leave a new file at 0644, so a result of 0600 comes from fileIo
    // itself. The umask is restored before any check can end the test early.
    const mode_t previous = umask(022);
    fileIo io;
    io.setSource(url(QStringLiteral("dl.temp")));
    io.setText(QStringLiteral("a document"));
    const bool written = io.write();
    umask(previous);
    QVERIFY(written);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(m_dir->filePath(QStringLiteral("dl.temp"))).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
}

QTEST_GUILESS_MAIN(tst_fileIo)
#include "tst_fileio.moc"
