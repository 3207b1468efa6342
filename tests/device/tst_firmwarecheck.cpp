// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start's firmware question (FirmwareCheck) against the recording fake
// of hidapi: the version read from the switch's answer, no nested event
// loop on the way, and what it leaves alone: a switch that is absent or
// does not answer, and the version queries of others.

#include "firmwarecheck.h"
#include "hidapi_fake.h"
#include "rv480data.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

constexpr int Vid = 0x1209;
constexpr int Pid = 0x0001;

} // namespace

class TestFirmwareCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void versionNumber_data();
    void versionNumber();
    void answered_data();
    void answered();
    void noSwitch();
    void othersQueriesAreNotOurs();

private:
    RV480Data *m_device = nullptr;
    FirmwareCheck *m_check = nullptr;
};

void TestFirmwareCheck::init()
{
    hidfake::reset();
    delete m_check;
    delete m_device;
    m_device = new RV480Data;
    m_check = new FirmwareCheck;
    m_check->setDevice(m_device);
    m_check->setVid(Vid);
    m_check->setPid(Pid);
    m_check->setVersion(1061);
    m_check->setAppVersion(1061);
}

void TestFirmwareCheck::versionNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("one unit") << "10611" << 1061;
    QTest::newRow("a byte of two digits") << "106121" << 1061;
    QTest::newRow("shorter than four") << "106" << 106;
    QTest::newRow("digits then other") << "10a1" << 10;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("no digit first") << "x061" << -1;
}

void TestFirmwareCheck::versionNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(FirmwareCheck::versionNumber(text), number);
}

void TestFirmwareCheck::answered_data()
{
    QTest::addColumn<QVector<unsigned char>>("bytes");   // the version reply's bytes 2..6
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("newer");
    QTest::newRow("older") << QVector<unsigned char>{1, 0, 6, 0, 1} << 1060 << false;
    QTest::newRow("the same") << QVector<unsigned char>{1, 0, 6, 1, 1} << 1061 << false;
    QTest::newRow("newer") << QVector<unsigned char>{1, 0, 6, 2, 2} << 1062 << true;
}

// The version comes from the bridge's completion, with no loop of its own
// below the caller's: start() returns before the switch has answered.
void TestFirmwareCheck::answered()
{
    QFETCH(QVector<unsigned char>, bytes);
    QFETCH(int, version);
    QFETCH(bool, newer);
    hidfake::setVersionBytes(hidfake::Bytes(bytes.begin(), bytes.end()));
    QSignalSpy answers(m_check, &FirmwareCheck::answered);
    int deepest = 0;
    connect(m_check, &FirmwareCheck::answered, this,
            [&] { deepest = std::max(deepest, QThread::currentThread()->loopLevel()); });
    QVERIFY(m_check->start());
    QVERIFY(m_check->busy());
    QCOMPARE(m_check->version(), 1061);
    QVERIFY(answers.wait(5000));
    QCOMPARE(deepest, 1);
    QCOMPARE(answers.at(0).at(0).toBool(), true);
    QCOMPARE(m_check->version(), version);
    QCOMPARE(m_check->newer(), newer);
    QVERIFY(!m_check->busy());
    // The switch stays open for the upload.
    QVERIFY(m_device->getFWAPProtocolVersion());
}

// Without a switch nothing is asked and the version stays; a switch that
// refuses the question leaves it too.
void TestFirmwareCheck::noSwitch()
{
    hidfake::setDeviceAttached(false);
    QSignalSpy answers(m_check, &FirmwareCheck::answered);
    QVERIFY(!m_check->start());
    QVERIFY(!m_check->busy());
    QCOMPARE(hidfake::transfersStarted(), 0);

    hidfake::reset();
    hidfake::refuseReport(1);
    QVERIFY(m_check->start());
    QVERIFY(answers.wait(5000));
    QCOMPARE(answers.at(0).at(0).toBool(), false);
    QCOMPARE(m_check->version(), 1061);
}

// A version query the check did not start (an upload's) changes nothing.
void TestFirmwareCheck::othersQueriesAreNotOurs()
{
    hidfake::setVersionBytes({1, 0, 7, 0, 1});
    QSignalSpy answers(m_check, &FirmwareCheck::answered);
    QVERIFY(m_device->open(Vid, Pid));
    QSignalSpy completed(m_device, &RV480Data::completed);
    m_device->startVersionQuery();
    QVERIFY(completed.wait(5000));
    QVERIFY(answers.isEmpty());
    QCOMPARE(m_check->version(), 1061);
}

QTEST_GUILESS_MAIN(TestFirmwareCheck)
#include "tst_firmwarecheck.moc"
