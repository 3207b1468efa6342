// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The HID transport against the recording fake of hidapi.

#include "hidapi_fake.h"
#include "hidcommand.h"
#include "messagelog.h"
#include "testbytes.h"

#include <QtTest>

// Checks HidCommand's open, transfer and close paths against the fake's record of hidapi calls.
// Opening runs hid_init, enumerates the given IDs and opens one matching entry with hid_open_path.
// A failure after init shuts the library down again, and a reopen first closes the earlier handle,
// so init and exit stay paired. Transfers pass the caller's bytes unchanged, log them in hex, and
// keep the handle after a failure. This macro lets QTest columns hold device lists for
// setDevices().
Q_DECLARE_METATYPE(std::vector<hidfake::Device>)

using hidfake::Call;

class TestHidCommand : public QObject
{
    Q_OBJECT

private slots:
    void init() { hidfake::reset(); }

    void transferWithoutDevice_data();
    void transferWithoutDevice();
    void closeWithNothingOpen();
    void openEnumeratesIdsAndOpensByPath();
    void onlyTheSwitchIsOpened_data();
    void onlyTheSwitchIsOpened();
    void openFailures_data();
    void openFailures();
    void failedOpenDropsEarlierHandle();
    void reopenReleasesEarlierHandle();
    void transferResults_data();
    void transferResults();
    void requestPassedUnchanged();
    void closeAfterOpen();
};

void TestHidCommand::transferWithoutDevice_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("sendRequest") << true;
    QTest::newRow("getReply") << false;
}

void TestHidCommand::transferWithoutDevice()
{
    QFETCH(bool, write);
    // With no handle, both transfers log the same message and return false without calling hidapi.
    HidCommand hid;
    unsigned char buffer[8] = {0x41, 0, 0, 0, 0, 0, 0, 0x41};
    MessageLog log;
    const bool ok = write ? hid.sendRequest(buffer, 8) : hid.getReply(buffer, 8);
    QVERIFY(!ok);
    QCOMPARE(log.messages(), QStringList{"please open device first !"});
    QVERIFY(hidfake::calls().empty());
}

void TestHidCommand::closeWithNothingOpen()
{
    HidCommand hid;
    MessageLog log;
    // Closing with nothing open still returns true and logs, but calls neither hid_close nor
    // hid_exit.
    QVERIFY(hid.closedevice());
    QCOMPARE(log.messages(), QStringList{"\nclosedev() called"});
    QVERIFY(hidfake::calls().empty());
}

void TestHidCommand::openEnumeratesIdsAndOpensByPath()
{
    HidCommand hid;
    MessageLog log;
    QVERIFY(hid.opendevice(0x1209, 0x0001));
    QVERIFY(hid.isOpen());
    QCOMPARE(hidfake::lastVendorId(), uint16_t(0x1209));
    QCOMPARE(hidfake::lastProductId(), uint16_t(0x0001));
    // The switch is opened through the path that enumeration found, not by its IDs.
    QCOMPARE(hidfake::openedPaths(), std::vector<std::string>{"fake-hidraw0"});
    QCOMPARE(log.messages().value(0), QString("hid_init() ok."));
    QCOMPARE(log.startingWith("hid_open() ok, handle = ").size(), 1);
    // A successful open leaves the library initialised.
    QCOMPARE(hidfake::count(Call::Exit), 0);
}

void TestHidCommand::onlyTheSwitchIsOpened_data()
{
    using hidfake::Device;
    QTest::addColumn<std::vector<Device>>("devices");
    QTest::addColumn<QString>("opened");     // "" = none
    QTest::addColumn<QStringList>("skipped");
    // The matching entry has product exactly "RV480DL", interface 0 and usage page 0xFF00. Each
    // earlier entry below fails exactly one of these checks.
    const Device ours{"raw-ours", L"RV480DL", 0, 0xFF00};
    QTest::newRow("another product first") << std::vector<Device>{{"raw-other", L"Prototype", 0, 0xFF00}, ours}
        << "raw-ours" << QStringList{"skipped raw-other: product \"Prototype\" is not \"RV480DL\""};
    QTest::newRow("another interface first") << std::vector<Device>{{"raw-if1", L"RV480DL", 1, 0xFF00}, ours}
        << "raw-ours" << QStringList{"skipped raw-if1: interface 1 is not 0"};
    QTest::newRow("another usage page first") << std::vector<Device>{{"raw-kbd", L"RV480DL", 0, 0x0001}, ours}
        << "raw-ours" << QStringList{"skipped raw-kbd: usage page 0x0001 is not 0xff00"};
    // hidapi reports -1 and 0 where it cannot tell: the product string decides.
    QTest::newRow("interface and usage unknown") << std::vector<Device>{{"raw-any", L"RV480DL", -1, 0}}
        << "raw-any" << QStringList();
    // The product must match in full: the empty string and "RV480DLX" are both skipped, one
    // message each, in enumeration order.
    QTest::newRow("only others") << std::vector<Device>{{"raw-a", L"", 0, 0xFF00}, {"raw-b", L"RV480DLX", 0, 0xFF00}}
        << "" << QStringList{"skipped raw-a: product \"\" is not \"RV480DL\"",
                             "skipped raw-b: product \"RV480DLX\" is not \"RV480DL\""};
}

void TestHidCommand::onlyTheSwitchIsOpened()
{
    QFETCH(std::vector<hidfake::Device>, devices);
    QFETCH(QString, opened);
    QFETCH(QStringList, skipped);
    hidfake::setDevices(devices);
    HidCommand hid;
    MessageLog log;
    QCOMPARE(hid.opendevice(0x1209, 0x0001), !opened.isEmpty());
    QCOMPARE(log.startingWith("skipped "), skipped);
    // Nothing else is opened: the others never see a report.
    const std::vector<std::string> paths = hidfake::openedPaths();
    if (opened.isEmpty()) {
        QVERIFY(paths.empty());
        // With no candidate, open fails with the same messages as when no device is attached.
        QVERIFY(log.contains("unable to open device"));
        QVERIFY(log.contains("hid_error(): fake library error"));
    } else {
        QCOMPARE(paths, std::vector<std::string>{opened.toStdString()});
    }
}

void TestHidCommand::openFailures_data()
{
    QTest::addColumn<int>("initResult");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("opens");
    QTest::addColumn<int>("exits");
    // hidapi cannot start: silent, nothing more is called.
    QTest::newRow("init fails") << -1 << QStringList() << 0 << 0;
    // No device with the IDs: the library is shut down again.
    QTest::newRow("no device") << 0 << QStringList{"hid_init() ok.", "unable to open device", "hid_error(): fake library error"} << 0 << 1;
}

void TestHidCommand::openFailures()
{
    QFETCH(int, initResult);
    QFETCH(QStringList, messages);
    QFETCH(int, opens);
    QFETCH(int, exits);
    hidfake::setInitResult(initResult);
    // No device is attached in either row, so only hid_init's result tells the rows apart.
    hidfake::setDeviceAttached(false);
    HidCommand hid;
    MessageLog log;
    QVERIFY(!hid.opendevice(0x1209, 0x0001));
    QVERIFY(!hid.isOpen());
    QCOMPARE(log.messages(), messages);
    // Enumeration finds nothing, so hid_open_path is never reached in either row.
    QCOMPARE(hidfake::count(Call::Open), opens);
    QCOMPARE(hidfake::count(Call::Exit), exits);

    // Closed afterwards: a transfer does not reach hidapi.
    unsigned char buffer[8] = {0x46, 0, 0, 0, 0, 0, 0, 0x46};
    QVERIFY(!hid.sendRequest(buffer, 8));
    QCOMPARE(hidfake::count(Call::SendFeature), 0);
}

void TestHidCommand::failedOpenDropsEarlierHandle()
{
    HidCommand hid;
    QVERIFY(hid.opendevice(0x1209, 0x0001));
    hidfake::setDeviceAttached(false);
    // A failed reopen leaves the object closed rather than keeping the first handle, so the read
    // below reaches no handle.
    QVERIFY(!hid.opendevice(0x1209, 0x0001));
    QVERIFY(!hid.isOpen());
    unsigned char buffer[8] = {0x46, 0, 0, 0, 0, 0, 0, 0x46};
    QVERIFY(!hid.getReply(buffer, 8));
    QCOMPARE(hidfake::count(Call::GetFeature), 0);
}

void TestHidCommand::reopenReleasesEarlierHandle()
{
    HidCommand hid;
    QVERIFY(hid.opendevice(0x1209, 0x0001));
    // After an open the last recorded call is the Open, and it holds the returned handle.
    const void *first = hidfake::calls().back().handle;
    QVERIFY(hid.opendevice(0x1209, 0x0001));
    const void *second = hidfake::calls().back().handle;
    QVERIFY(first != second);

    // The first handle was closed (and the library shut down) before the
    // second open; init and exit stay paired.
    std::vector<Call::Kind> kinds;
    for (const Call &c : hidfake::calls())
        kinds.push_back(c.kind);
    const std::vector<Call::Kind> expected{Call::Init, Call::Enumerate, Call::Open, Call::Close, Call::Exit,
                                           Call::Init, Call::Enumerate, Call::Open};
    QVERIFY(kinds == expected);
    // The Close at index 3 was given the first handle.
    QCOMPARE(hidfake::calls()[3].handle, first);

    unsigned char buffer[8] = {0x46, 0, 0, 0, 0, 0, 0, 0x46};
    QVERIFY(hid.sendRequest(buffer, 8));
    // Transfers use the handle from the latest open.
    QCOMPARE(hidfake::calls().back().handle, second);
}

void TestHidCommand::transferResults_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::newRow("write 8") << true << 8 << true << "hid_send_feature_report() ok, res = 8";
    // Less than the whole report reached the switch.
    QTest::newRow("write 0") << true << 0 << false << "short write: 0 of 8 bytes";
    QTest::newRow("write 7") << true << 7 << false << "short write: 7 of 8 bytes";
    QTest::newRow("write fails") << true << -1 << false << "Unable to send a feature report.";
    QTest::newRow("read 8") << false << 8 << true << "hid_get_feature_report() ok, res = 8";
    // A read of 0 bytes succeeds at this level; whether an empty reply counts as an answer is
    // decided in GeneralCommand.
    QTest::newRow("read 0") << false << 0 << true << "hid_get_feature_report() ok, res = 0";
    QTest::newRow("read fails") << false << -1 << false << "Unable to get a feature report.";
}

void TestHidCommand::transferResults()
{
    QFETCH(bool, write);
    QFETCH(int, result);
    QFETCH(bool, ok);
    QFETCH(QString, message);

    // failWrite, failRead and setWriteResult target transfer 1 only; a reply length set here stays
    // in force for later reads too.
    if (write) {
        if (result < 0)
            hidfake::failWrite(1);
        else
            hidfake::setWriteResult(1, result);
    } else {
        if (result < 0)
            hidfake::failRead(1);
        else
            hidfake::setReplyLength(result);
    }

    HidCommand hid;
    QVERIFY(hid.opendevice(0x1209, 0x0001));
    const void *handle = hidfake::calls().back().handle;
    unsigned char buffer[8] = {0xC6, 0, 0, 0, 0, 0, 0, 0};
    MessageLog log;
    // Starts at -2 so the check below can tell that getReply() wrote it.
    int received = -2;
    const bool got = write ? hid.sendRequest(buffer, 8) : hid.getReply(buffer, 8, &received);
    QCOMPARE(got, ok);
    QVERIFY2(log.contains(message), qPrintable(log.messages().join(" | ")));
    // hidapi's own error text comes with every failure.
    QCOMPARE(log.contains("hid_error(): fake device error"), !ok);
    if (!write)
        QCOMPARE(received, result < 0 ? 0 : result);

    // A failed transfer keeps the handle: the next call tries the same device.
    QVERIFY(hid.isOpen());
    // The second transfer has no scripted fault and succeeds on the same handle.
    QVERIFY(write ? hid.sendRequest(buffer, 8) : hid.getReply(buffer, 8));
    QCOMPARE(hidfake::calls().back().handle, handle);
}

void TestHidCommand::requestPassedUnchanged()
{
    HidCommand hid;
    QVERIFY(hid.opendevice(0x1209, 0x0001));
    const unsigned char report[10] = {0x43, 0x00, 0x01, 0x01, 0x01, 0x80, 0x07, 0x38, 0x04, 0x09};
    MessageLog log;
    QVERIFY(hid.sendRequest(report, 10));
    // The 10-byte report reaches hidapi exactly as given: no ID is added and no checksum is
    // recomputed.
    QCOMPARE(writtenHex(), QStringList{"43 00 01 01 01 80 07 38 04 09"});
    // Every report is hex-logged at debug level.
    QVERIFY(log.contains("feature report out: 43 00 01 01 01 80 07 38 04 09"));

    unsigned char reply[8] = {0xC3, 0, 0, 0, 0, 0, 0, 0};
    QVERIFY(hid.getReply(reply, 8));
    // hid_get_feature_report receives the caller's prepared buffer unchanged.
    QCOMPARE(hexOf(hidfake::calls().back().bytes), QString("c3 00 00 00 00 00 00 00"));
    QVERIFY(log.contains("feature report in: c3 00 00 00 00 00 00 00"));
}

void TestHidCommand::closeAfterOpen()
{
    HidCommand hid;
    QVERIFY(hid.opendevice(0x1209, 0x0001));
    const void *handle = hidfake::calls().back().handle;
    MessageLog log;
    QVERIFY(hid.closedevice());
    QCOMPARE(log.messages(), QStringList{"\nclosedev() called"});
    QCOMPARE(hidfake::count(Call::Close), 1);
    QCOMPARE(hidfake::count(Call::Exit), 1);
    // The last two calls are Close then Exit, and the Close was given the open's handle.
    QCOMPARE(hidfake::calls()[hidfake::calls().size() - 2].handle, handle);
    QVERIFY(!hid.isOpen());

    // A second close only writes its message.
    QVERIFY(hid.closedevice());
    // There is no second hid_close or hid_exit.
    QCOMPARE(hidfake::count(Call::Close), 1);
    QCOMPARE(hidfake::count(Call::Exit), 1);
}

QTEST_GUILESS_MAIN(TestHidCommand)
#include "tst_hidcommand.moc"
