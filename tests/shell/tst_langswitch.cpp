// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Language switching: one shared translator, the index table, fallback.

#include "langswitch.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class tst_LangSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void catalogueNames_data();
    void catalogueNames();
    void outOfRangeLoadsEnglish_data();
    void outOfRangeLoadsEnglish();
    void repeatedCallKeepsOneTranslator();
    void missingCatalogueFallsBackToSource();
    void instancesShareTheTranslator();

private:
    static QString hello() { return QCoreApplication::translate("tst", "Hello"); }
    QString m_langDir;
};

void tst_LangSwitch::initTestCase()
{
    // The catalogues live in lang/ beside the executable; this test runs
    // from a folder of its own so that it can remove them.
    m_langDir = QCoreApplication::applicationDirPath() + QStringLiteral("/lang");
}

void tst_LangSwitch::init()
{
    QDir(m_langDir).removeRecursively();
    QVERIFY(QDir().mkpath(m_langDir));
    const QDir built(QStringLiteral(TEST_CATALOGUES));
    for (const QString &name : {QStringLiteral("en.qm"), QStringLiteral("jp.qm"), QStringLiteral("de.qm")})
        QVERIFY2(QFile::copy(built.filePath(name), m_langDir + QLatin1Char('/') + name), qPrintable(name));
    LangSwitch().changeLang(0);
}

void tst_LangSwitch::catalogueNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    // Index i of the language list is the catalogue of its i-th language.
    QFile list(QStringLiteral(LANGUAGES_JSON));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QJsonArray languages = QJsonDocument::fromJson(list.readAll()).object().value(QLatin1String("languages")).toArray();
    QCOMPARE(languages.size(), 10);
    for (int i = 0; i < languages.size(); ++i)
        QTest::addRow("%d", i) << i << languages.at(i)[QLatin1String("catalogue")].toString() + QStringLiteral(".qm");
    QTest::newRow("10") << 10 << QStringLiteral("en.qm");
    QTest::newRow("-1") << -1 << QStringLiteral("en.qm");
}

void tst_LangSwitch::catalogueNames()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    QCOMPARE(LangSwitch::catalogueName(index), file);
}

void tst_LangSwitch::outOfRangeLoadsEnglish_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("10") << 10;
    QTest::newRow("-1") << -1;
    QTest::newRow("huge") << 1000000;
}

void tst_LangSwitch::outOfRangeLoadsEnglish()
{
    QFETCH(int, index);
    LangSwitch lang;
    lang.changeLang(3);
    QCOMPARE(hello(), QStringLiteral("こんにちは"));
    lang.changeLang(index);
    QCOMPARE(hello(), QStringLiteral("Hello (English)"));
}

void tst_LangSwitch::repeatedCallKeepsOneTranslator()
{
    LangSwitch lang;
    lang.changeLang(3);
    lang.changeLang(3);
    QCOMPARE(hello(), QStringLiteral("こんにちは"));
    // Were a second Japanese translator still installed, it would survive
    // the switch to a language without catalogue.
    QVERIFY(QFile::remove(m_langDir + QStringLiteral("/de.qm")));
    lang.changeLang(4);
    QCOMPARE(hello(), QStringLiteral("Hello"));
}

void tst_LangSwitch::missingCatalogueFallsBackToSource()
{
    QVERIFY(QFile::remove(m_langDir + QStringLiteral("/de.qm")));
    LangSwitch lang;
    lang.changeLang(3);
    lang.changeLang(4);
    QCOMPARE(hello(), QStringLiteral("Hello"));

    // An unreadable catalogue is no better than a missing one.
    QFile broken(m_langDir + QStringLiteral("/de.qm"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a catalogue");
    broken.close();
    lang.changeLang(3);
    lang.changeLang(4);
    QCOMPARE(hello(), QStringLiteral("Hello"));
}

void tst_LangSwitch::instancesShareTheTranslator()
{
    LangSwitch atStart;
    atStart.changeLang(3);
    LangSwitch fromScreens;
    fromScreens.changeLang(4);
    QCOMPARE(hello(), QStringLiteral("Hallo"));
    QVERIFY(QFile::remove(m_langDir + QStringLiteral("/en.qm")));
    fromScreens.changeLang(0);
    QCOMPARE(hello(), QStringLiteral("Hello"));
}

QTEST_GUILESS_MAIN(tst_LangSwitch)
#include "tst_langswitch.moc"
