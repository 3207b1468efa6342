// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings store and company name.

#include "appinfo.h"
#include "copyright.h"
#include "regedit.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Tests the regedit settings store and the company name of comCopyright. initTestCase points
// XDG_CONFIG_HOME at a temporary folder before anything reads settings, and init empties the
// organisation/application store before each test. The tests then write and read keys through
// regedit objects and check the fallback for absent keys. They also make a round trip through a
// separate probe process and check that the store is the per-user .conf file in that folder.
class tst_regedit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void freshAccountReadsEmpty();
    void readBack_data();
    void readBack();
    void absentKeyGivesDefault_data();
    void absentKeyGivesDefault();
    void roundTripAcrossProcesses();
    void companyName();

private:
    // Holds the temporary config folder for the whole run; the folder, and every file written into
    // it, goes away when the pointer is reset or destroyed.
    QScopedPointer<QTemporaryDir> m_config;
};

void tst_regedit::initTestCase()
{
    // Never the developer's own settings. QSettings reads the folder once
    // per process, so it is set before the first use.
    m_config.reset(new QTemporaryDir);
    QVERIFY(m_config->isValid());
    // Set in this process's environment, so probe processes started later through QProcess inherit
    // the same folder.
    qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
}

void tst_regedit::init()
{
    // A temporary QSettings on the same organisation and application names wipes every key, so no
    // test sees values left by another.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(orva::Organisation),
              QLatin1String(orva::Application))
        .clear();
}

void tst_regedit::freshAccountReadsEmpty()
{
    regedit store;
    QCOMPARE(store.readRegedit(QStringLiteral("language")), QString());
    QCOMPARE(store.readRegedit(QStringLiteral("file-recent")), QString());
}

void tst_regedit::readBack_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("language index") << QVariant(QStringLiteral("3")) << QStringLiteral("3");
    QTest::newRow("json text") << QVariant(QStringLiteral("{\"filelist\":[{\"path\":\"file:///home/u/a b.dl\"}]}"))
                               << QStringLiteral("{\"filelist\":[{\"path\":\"file:///home/u/a b.dl\"}]}");
    // The stored value is an int, yet readRegedit hands back its text form, e.g. 7 gives "7".
    QTest::newRow("number as text") << QVariant(7) << QStringLiteral("7");
    QTest::newRow("empty") << QVariant(QString()) << QString();
}

void tst_regedit::readBack()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);

    regedit writer;
    writer.setRegedit(QStringLiteral("key"), value);
    // Visible at once, also through another object.
    regedit reader;
    QCOMPARE(reader.readRegedit(QStringLiteral("key")), expected);
    QCOMPARE(writer.readRegedit(QStringLiteral("key")), expected);
}

void tst_regedit::absentKeyGivesDefault_data()
{
    QTest::addColumn<QVariant>("fallback");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << QStringLiteral("abc");
    QTest::newRow("number") << QVariant(42) << QStringLiteral("42");
    // An invalid QVariant as fallback reads back as an empty string.
    QTest::newRow("none") << QVariant() << QString();
}

void tst_regedit::absentKeyGivesDefault()
{
    QFETCH(QVariant, fallback);
    QFETCH(QString, expected);
    regedit store;
    QCOMPARE(store.readRegedit(QStringLiteral("absent"), fallback), expected);
}

void tst_regedit::roundTripAcrossProcesses()
{
    const QString probe = QStringLiteral(SHELLPROBE);
    // Output is trimmed, so the probe's trailing newline does not take part in the comparisons.
    auto run = [&](const QStringList &args) {
        QProcess process;
        process.start(probe, args);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };

    // Empty before the set, because init cleared the store.
    QCOMPARE(run({QStringLiteral("get"), QStringLiteral("language")}), QString());
    run({QStringLiteral("set"), QStringLiteral("language"), QStringLiteral("3")});
    QCOMPARE(run({QStringLiteral("get"), QStringLiteral("language")}), QStringLiteral("3"));

    // The store is the per-user file of the XDG config folder.
    QVERIFY(QFileInfo::exists(m_config->filePath(QLatin1String(orva::Organisation) + QLatin1Char('/')
                                                 + QLatin1String(orva::Application) + QStringLiteral(".conf"))));
    // The value written by the other process reaches a fresh object here.
    regedit store;
    QCOMPARE(store.readRegedit(QStringLiteral("language")), QStringLiteral("3"));
}

void tst_regedit::companyName()
{
    comCopyright company;
    // The company name is the same organisation constant that names the settings folder.
    QCOMPARE(company.getCompanyName(), QLatin1String(orva::Organisation));
}

QTEST_GUILESS_MAIN(tst_regedit)
#include "tst_regedit.moc"
