// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command set's reports, replies and counters against the recording
// fake of hidapi.

#include "generalcommand.h"
#include "hidapi_fake.h"
#include "messagelog.h"
#include "testbytes.h"

#include <QtTest>

#include <functional>

using hidfake::Call;

namespace {

// Drives each GeneralCommand command against the fake and checks the written report bytes, the
// result, listCount() and lastOutcome(). Every report ends with a checksum byte, the low 8 bits of
// the sum of all bytes before it. Each reply is read into an 8-byte buffer prepared with the
// request ID plus 0x80. A record raises listCount() only when the switch accepts it, list open
// resets the count, and list close carries it.
const unsigned char port1920x1080[8] = {0x00, 0x01, 0x01, 0x01, 0x80, 0x07, 0x38, 0x04};
const unsigned char mouseRecord[4] = {0x04, 0x00, 0x05, 0x04};

} // namespace

using Command = std::function<bool(GeneralCommand &)>;
// Registers the std::function type so a QTest data column can hold the command to run against an
// opened GeneralCommand.
Q_DECLARE_METATYPE(Command)

class TestGeneralCommand : public QObject
{
    Q_OBJECT

private slots:
    void init() { hidfake::reset(); }

    void workedReports_data();
    void workedReports();
    void refusedByStatus_data();
    void refusedByStatus();
    void failedTransfers_data();
    void failedTransfers();
    void listOpenCountIsLow8Bits();
    void listOpenResetsCountEvenWhenItFails();
    void listCloseCarriesAcceptedRecords();
    void versionText_data();
    void versionText();
    void failedVersionLeavesText();
    void checksumWraps();
    void oversizedRecordNotSent();
    void commandsOnClosedDevice();
};

void TestGeneralCommand::workedReports_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("listCountAfter");

    // A one-argument command is an 8-byte report: ID, argument byte, five zeros, checksum. With
    // all zeros the checksum is the ID itself, 0x41.
    QTest::newRow("version query") << Command([](GeneralCommand &g) { return g.getFWAPProtocolVersion(); })
                                   << "41 00 00 00 00 00 00 41" << 0;
    // 0x42 + 0x05 = 0x47.
    QTest::newRow("list open 5") << Command([](GeneralCommand &g) { return g.sendListAmountOpen(5); })
                                 << "42 05 00 00 00 00 00 47" << 0;
    // A record report is 10 bytes: ID, eight data bytes, checksum. Here
    // 0x43+0x01+0x01+0x01+0x80+0x07+0x38+0x04 = 0x109, kept as 0x09, and the accepted record
    // raises listCount() to 1.
    QTest::newRow("port record") << Command([](GeneralCommand &g) { return g.sendOneListOfPortNum(port1920x1080, 8); })
                                 << "43 00 01 01 01 80 07 38 04 09" << 1;
    // The four mouse bytes are padded with four zeros to fill the eight data bytes;
    // 0x44+0x04+0x05+0x04 = 0x51.
    QTest::newRow("mouse record") << Command([](GeneralCommand &g) { return g.sendOneListOfMouseData(mouseRecord, 4); })
                                  << "44 04 00 05 04 00 00 00 00 51" << 1;
    QTest::newRow("heartbeat") << Command([](GeneralCommand &g) { return g.heartBeat(); })
                               << "46 00 00 00 00 00 00 46" << 0;
    // The first reset gives the setup reports a fresh fake. The second drops them so that only the
    // close report is compared, and after each reset the device is opened again. listCount()
    // survives both: four port records plus one mouse record make 5, and 0x45 + 0x05 = 0x4a.
    QTest::newRow("list close after 5") << Command([](GeneralCommand &g) {
        hidfake::reset();
        g.opendevice(0x1209, 0x0001);
        bool ok = g.sendListAmountOpen(5);
        for (int i = 0; i < 4; ++i)
            ok = g.sendOneListOfPortNum(port1920x1080, 8) && ok;
        ok = g.sendOneListOfMouseData(mouseRecord, 4) && ok;
        hidfake::reset();
        g.opendevice(0x1209, 0x0001);
        return ok && g.sendListAmountClose();
    }) << "45 05 00 00 00 00 00 4a" << 5;
}

void TestGeneralCommand::workedReports()
{
    QFETCH(Command, command);
    QFETCH(QString, request);
    QFETCH(int, listCountAfter);

    GeneralCommand g;
    QVERIFY(g.opendevice(0x1209, 0x0001));
    QVERIFY(command(g));
    // The command writes exactly one report.
    QCOMPARE(writtenHex(), QStringList{request});
    QCOMPARE(g.listCount(), listCountAfter);

    // One write then one read of 8 bytes into a buffer prepared as the reply
    // ID followed by seven zeros.
    const auto &calls = hidfake::calls();
    QCOMPARE(calls.back().kind, Call::GetFeature);
    hidfake::Bytes prepared(8, 0);
    // For example, request 0x41 is read back into a buffer starting with 0xC1.
    prepared[0] = static_cast<unsigned char>(hidfake::writtenReports().back()[0] + 0x80);
    QCOMPARE(hexOf(calls.back().bytes), hexOf(prepared));
}

void TestGeneralCommand::refusedByStatus_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("version") << Command([](GeneralCommand &g) { return g.getFWAPProtocolVersion(); });
    QTest::newRow("list open") << Command([](GeneralCommand &g) { return g.sendListAmountOpen(2); });
    QTest::newRow("port record") << Command([](GeneralCommand &g) { return g.sendOneListOfPortNum(port1920x1080, 8); });
    QTest::newRow("mouse record") << Command([](GeneralCommand &g) { return g.sendOneListOfMouseData(mouseRecord, 4); });
    QTest::newRow("list close") << Command([](GeneralCommand &g) { return g.sendListAmountClose(); });
    QTest::newRow("heartbeat") << Command([](GeneralCommand &g) { return g.heartBeat(); });
}

void TestGeneralCommand::refusedByStatus()
{
    QFETCH(Command, command);
    // Status 1 goes in the reply to the first report written, whichever command sends it.
    hidfake::refuseReport(1);
    GeneralCommand g;
    QVERIFY(g.opendevice(0x1209, 0x0001));
    MessageLog log;
    // Both transfers succeed, yet status 1 makes the command fail.
    QVERIFY(!command(g));
    QCOMPARE(hidfake::count(Call::SendFeature), 1);
    QCOMPARE(hidfake::count(Call::GetFeature), 1);
    QCOMPARE(g.listCount(), 0);
    QVERIFY(g.version().isEmpty());
    // A refusal by status is not logged as an error of its own.
    QVERIFY(log.startingWith("Unable").isEmpty());
    QCOMPARE(g.lastOutcome(), GeneralCommand::Outcome::Refused);
}

void TestGeneralCommand::failedTransfers_data()
{
    QTest::addColumn<bool>("failWrite");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<int>("reads");
    // Negative replyLength values are not lengths; they select the scripted fault set up below. 8
    // is the fake's default length.
    QTest::newRow("write fails, no read") << true << 8 << 0;
    QTest::newRow("read fails") << false << -2 << 1;
    // Nothing delivered, or no status byte: the prepared zero must not read
    // as an acceptance.
    QTest::newRow("empty reply") << false << 0 << 1;
    QTest::newRow("reply without status") << false << 1 << 1;
    // A write shorter than the report reached the switch incomplete.
    QTest::newRow("short write, no read") << false << -3 << 0;
    // A reply of another report answers some other request.
    QTest::newRow("foreign reply ID") << false << -4 << 1;
}

void TestGeneralCommand::failedTransfers()
{
    QFETCH(bool, failWrite);
    QFETCH(int, replyLength);
    QFETCH(int, reads);
    // Faults target transfer 2, because transfer 1 is the list open, which has to succeed first.
    // setWriteResult(2, 9) reports 9 of the record's 10 bytes, and setReplyId(2, 0xC2) answers the
    // 0x43 record with the list open's reply ID.
    if (failWrite)
        hidfake::failWrite(2);
    else if (replyLength == -2)
        hidfake::failRead(2);
    else if (replyLength == -3)
        hidfake::setWriteResult(2, 9);
    else if (replyLength == -4)
        hidfake::setReplyId(2, 0xC2);

    GeneralCommand g;
    QVERIFY(g.opendevice(0x1209, 0x0001));
    QVERIFY(g.sendListAmountOpen(2));
    // Set only after the list open, so that the list open's reply still has 8 bytes.
    if (replyLength >= 0)
        hidfake::setReplyLength(replyLength);
    MessageLog log;
    QVERIFY(!g.sendOneListOfPortNum(port1920x1080, 8));
    QCOMPARE(g.listCount(), 0);
    // One read belongs to the list open; the record adds its own read unless its write already
    // failed.
    QCOMPARE(hidfake::count(Call::GetFeature), 1 + reads);
    // Not a refusal: the upload must not send the record again.
    QCOMPARE(g.lastOutcome(), GeneralCommand::Outcome::Failed);
    if (replyLength == -4)
        QVERIFY2(log.contains("reply report ID 0xc2 does not answer request 0x43"), qPrintable(log.messages().join(" | ")));
    else if (replyLength < -1 || failWrite)
        QVERIFY2(!log.startingWith("hid_error(): ").isEmpty(), qPrintable(log.messages().join(" | ")));
}

void TestGeneralCommand::listOpenCountIsLow8Bits()
{
    GeneralCommand g;
    QVERIFY(g.opendevice(0x1209, 0x0001));
    QVERIFY(g.sendOneListOfPortNum(port1920x1080, 8));
    QCOMPARE(g.listCount(), 1);
    // 300 is 0x12C, so only the low byte 0x2C is sent, and 0x42 + 0x2C = 0x6E. The list open also
    // sets listCount() back from 1 to 0.
    QVERIFY(g.sendListAmountOpen(300));
    QCOMPARE(writtenHex().last(), QString("42 2c 00 00 00 00 00 6e"));
    QCOMPARE(g.listCount(), 0);
}

void TestGeneralCommand::listOpenResetsCountEvenWhenItFails()
{
    // Write 3 is the list open, which comes after the two records.
    hidfake::failWrite(3);
    GeneralCommand g;
    QVERIFY(g.opendevice(0x1209, 0x0001));
    QVERIFY(g.sendOneListOfPortNum(port1920x1080, 8));
    QVERIFY(g.sendOneListOfMouseData(mouseRecord, 4));
    QCOMPARE(g.listCount(), 2);
    QVERIFY(!g.sendListAmountOpen(4));
    QCOMPARE(g.listCount(), 0);
}

void TestGeneralCommand::listCloseCarriesAcceptedRecords()
{
    // Three accepted records and one refused one (the second): close carries 3.
    hidfake::refuseRecord(2);
    GeneralCommand g;
    QVERIFY(g.opendevice(0x1209, 0x0001));
    QVERIFY(g.sendListAmountOpen(4));
    QVERIFY(g.sendOneListOfPortNum(port1920x1080, 8));
    // refuseRecord counts only 0x43 and 0x44 reports, so the list open does not shift the count.
    // The second port record is the refused one, and it is not counted.
    QVERIFY(!g.sendOneListOfPortNum(port1920x1080, 8));
    QCOMPARE(g.listCount(), 1);
    QVERIFY(g.sendOneListOfPortNum(port1920x1080, 8));
    QVERIFY(g.sendOneListOfMouseData(mouseRecord, 4));
    QVERIFY(g.sendListAmountClose());
    QCOMPARE(g.listCount(), 3);
    // 0x45 + 0x03 = 0x48.
    QCOMPARE(writtenHex().last(), QString("45 03 00 00 00 00 00 48"));
}

void TestGeneralCommand::versionText_data()
{
    QTest::addColumn<QList<int>>("replyBytes");
    QTest::addColumn<QString>("text");
    // Each reply byte is written in decimal with no padding and the five are joined. Byte 12 gives
    // "12", so the text has six characters.
    QTest::newRow("10611") << QList<int>{1, 0, 6, 1, 1} << "10611";
    QTest::newRow("byte 12 gives six characters") << QList<int>{1, 0, 6, 12, 1} << "106121";
    // A zero byte still gives one digit: 0,0,255,7,2 become "0"+"0"+"255"+"7"+"2".
    QTest::newRow("no leading zeros, 255") << QList<int>{0, 0, 255, 7, 2} << "0025572";
}

void TestGeneralCommand::versionText()
{
    QFETCH(QList<int>, replyBytes);
    QFETCH(QString, text);
    hidfake::Bytes bytes;
    for (int b : replyBytes)
        bytes.push_back(static_cast<unsigned char>(b));
    hidfake::setVersionBytes(bytes);

    GeneralCommand g;
    QVERIFY(g.opendevice(0x1209, 0x0001));
    MessageLog log;
    QVERIFY(g.getFWAPProtocolVersion());
    QCOMPARE(g.version(), text);
    QVERIFY(log.contains("get m_version = " + text));

    // A second query appends.
    QVERIFY(g.getFWAPProtocolVersion());
    QCOMPARE(g.version(), text + text);
}

void TestGeneralCommand::failedVersionLeavesText()
{
    GeneralCommand g;
    QVERIFY(g.opendevice(0x1209, 0x0001));
    QVERIFY(g.getFWAPProtocolVersion());
    QCOMPARE(g.version(), QString("10611"));

    // Report 2 since reset is this second query, so the first query stays accepted and only this
    // one is refused.
    hidfake::refuseReport(2);
    QVERIFY(!g.getFWAPProtocolVersion());
    QCOMPARE(g.version(), QString("10611"));

    // A reply too short to hold bytes 2..6 is no version either.
    hidfake::setReplyLength(4);
    // setReplyLength is not undone, so every later read in this test reports 4 bytes.
    QVERIFY(!g.getFWAPProtocolVersion());
    QCOMPARE(g.version(), QString("10611"));
}

void TestGeneralCommand::checksumWraps()
{
    // 0x43 + 0x80 + 0x46 = 265 -> 0x09.
    const unsigned char record[8] = {0x00, 0x80, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00};
    GeneralCommand g;
    QVERIFY(g.opendevice(0x1209, 0x0001));
    QVERIFY(g.sendOneListOfPortNum(record, 8));
    QCOMPARE(writtenHex(), QStringList{"43 00 80 46 00 00 00 00 00 09"});
}

void TestGeneralCommand::oversizedRecordNotSent()
{
    // Twelve zero bytes, so a length of 9 is rejected because of the length alone, not the
    // buffer's size.
    const unsigned char record[12] = {};
    GeneralCommand g;
    QVERIFY(g.opendevice(0x1209, 0x0001));
    // A record holds at most eight data bytes. A length of 9, a negative length and a null pointer
    // are each refused before any write.
    QVERIFY(!g.sendOneListOfPortNum(record, 9));
    QVERIFY(!g.sendOneListOfMouseData(record, -1));
    QVERIFY(!g.sendOneListOfMouseData(nullptr, 4));
    QCOMPARE(hidfake::count(Call::SendFeature), 0);
    QCOMPARE(g.listCount(), 0);
}

void TestGeneralCommand::commandsOnClosedDevice()
{
    GeneralCommand g;
    // Without opendevice() each command logs once and returns false; hidapi is not touched, not
    // even hid_init.
    MessageLog log;
    QVERIFY(!g.getFWAPProtocolVersion());
    QVERIFY(!g.sendListAmountOpen(1));
    QVERIFY(!g.heartBeat());
    QCOMPARE(log.messages(), (QStringList{"please open device first !", "please open device first !", "please open device first !"}));
    QVERIFY(hidfake::calls().empty());
}

QTEST_GUILESS_MAIN(TestGeneralCommand)
#include "tst_generalcommand.moc"
