// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The virtual switch's protocol model: what it accepts, what it refuses and
// the arrangement it keeps. No umockdev here; the launcher only carries the
// reports to this model.

#include "switchmodel.h"

#include <QtTest>

using vswitch::Bytes;
using vswitch::SwitchModel;

namespace {

// Builds a report of `length` bytes: the head bytes in order, zeros after them, and the last byte
// replaced by SwitchModel::checksum over every byte before it. The head must fit in length - 1
// bytes, or the checksum overwrites its last byte.
Bytes report(std::initializer_list<int> head, size_t length)
{
    Bytes out(length, 0);
    size_t i = 0;
    for (int b : head)
        out[i++] = static_cast<unsigned char>(b);
    out[length - 1] = SwitchModel::checksum(out, length - 1);
    return out;
}

Bytes listOpen(int n) { return report({0x42, n}, 8); }
// Records are 10 bytes and open/close are 8. A port record carries row 1, column serial + 1, then
// width 0x0780 (1920) and height 0x0438 (1080), low byte first, as listTransaction checks for
// port(1, 6).
Bytes port(int serial, int p) { return report({0x43, serial, p, 1, serial + 1, 0x80, 0x07, 0x38, 0x04}, 10); }
// Mouse fields after the serial: acceleration 1, level 5, position 4, which describe() renders as
// "acceleration on, level 5, position 4".
Bytes mouse(int serial) { return report({0x44, serial, 1, 5, 4}, 10); }
Bytes listClose(int n) { return report({0x45, n}, 8); }

// Sends one report and reads its reply; returns the status byte.
int transact(SwitchModel &model, const Bytes &request)
{
    if (!model.setFeature(request))
        return -1;
    // The reply is read under the request's ID with the high bit set, so 0x42 is answered as 0xC2.
    // Byte 1 is the status: 0 accepted, 1 refused. -1 stands for a refused write or no reply,
    // which matches neither status.
    const std::optional<Bytes> reply = model.getFeature(static_cast<unsigned char>(request[0] | 0x80));
    return reply ? (*reply)[1] : -1;
}

} // namespace

// Lets Bytes be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Bytes)

class TestSwitchModel : public QObject
{
    Q_OBJECT

private slots:
    void malformedReportsRefused_data();
    void malformedReportsRefused();
    void versionReply();
    void listTransaction();
    void closeMustCarryAcceptedCount();
    void refuseRecordThenAccept();
    void unplugAfterTransfers();
};

// Each row breaks exactly one rule: a flipped checksum bit, a wrong length, an unknown ID, or a
// record or close with no list open.
void TestSwitchModel::malformedReportsRefused_data()
{
    QTest::addColumn<Bytes>("request");
    Bytes badSum = listOpen(1);
    badSum[7] ^= 0x01;
    Bytes shortRecord = port(0, 1);
    shortRecord.resize(8);
    // The checksum is recomputed over the first 7 bytes so that only the length of this row is
    // wrong.
    shortRecord[7] = SwitchModel::checksum(shortRecord, 7);
    QTest::newRow("wrong checksum") << badSum;
    QTest::newRow("record of 8 bytes") << shortRecord;
    QTest::newRow("open of 10 bytes") << report({0x42, 1}, 10);
    QTest::newRow("unknown report ID") << report({0x47}, 8);
    QTest::newRow("record outside a list") << port(0, 1);
    QTest::newRow("close outside a list") << listClose(0);
}

void TestSwitchModel::malformedReportsRefused()
{
    QFETCH(Bytes, request);
    SwitchModel model({});
    // A malformed report is still answered, with status 1, and is still logged in received().
    QCOMPARE(transact(model, request), 1);
    QCOMPARE(model.acceptedLists(), 0);
    QCOMPARE(model.received().back().status, 1);
}

void TestSwitchModel::versionReply()
{
    vswitch::Options options;
    options.versionBytes = {1, 0, 6, 12, 2};
    SwitchModel model(options);
    QVERIFY(model.setFeature(report({0x41}, 8)));
    const std::optional<Bytes> reply = model.getFeature(0xC1);
    QVERIFY(reply);
    // The reply holds ID 0xC1, status 0, the five version bytes and a checksum.
    QCOMPARE(QString::fromStdString(SwitchModel::hex(*reply)), QString("c1 00 01 00 06 0c 02 d6"));
    // A read for another reply ID is refused.
    QCOMPARE((*model.getFeature(0xC2))[1], 1);
}

void TestSwitchModel::listTransaction()
{
    SwitchModel model({});
    // The announced 3 counts both port records and the mouse record.
    QCOMPARE(transact(model, listOpen(3)), 0);
    QVERIFY(model.listOpen());
    QCOMPARE(transact(model, port(0, 1)), 0);
    QCOMPARE(transact(model, port(1, 6)), 0);
    QCOMPARE(transact(model, mouse(2)), 0);
    QCOMPARE(transact(model, listClose(3)), 0);
    QVERIFY(model.justClosed());
    QVERIFY(!model.listOpen());
    QCOMPARE(model.acceptedLists(), 1);

    const vswitch::Arrangement &list = model.lists().back();
    QCOMPARE(list.announced, 3);
    QCOMPARE(int(list.ports.size()), 2);
    QCOMPARE(list.ports[1].port, 6);
    QCOMPARE(list.ports[1].col, 2);
    QCOMPARE(list.ports[1].width, 1920);
    QCOMPARE(list.ports[1].height, 1080);
    QVERIFY(list.mouse);
    QCOMPARE(list.mouse->serialNum, 2);
    QCOMPARE(list.mouse->position, 4);

    const std::string text = vswitch::describe(list);
    // The port numbered 6 is listed as S2.
    QVERIFY(text.find("S2  row 1, column 2  1920 x 1080") != std::string::npos);
    QVERIFY(text.find("acceleration on, level 5, position 4 (lower right)") != std::string::npos);
}

void TestSwitchModel::closeMustCarryAcceptedCount()
{
    SwitchModel model({});
    QCOMPARE(transact(model, listOpen(2)), 0);
    QCOMPARE(transact(model, port(0, 1)), 0);
    // A close must carry the number of records accepted so far. With 1 accepted, a close of 2 is
    // refused and the list stays open, so a corrected close can still end it.
    QCOMPARE(transact(model, listClose(2)), 1);
    QVERIFY(model.listOpen());
    QCOMPARE(transact(model, listClose(1)), 0);
    QCOMPARE(model.lists().back().closeCount, 1);
}

void TestSwitchModel::refuseRecordThenAccept()
{
    vswitch::Options options;
    // Record number 2 of each list is refused refuseTimes times, then accepted on the next send.
    // The second round shows that this count starts again for each list.
    options.refuseRecord = 2;
    options.refuseTimes = 2;
    SwitchModel model(options);
    for (int round = 0; round < 2; ++round) {
        // Every list refuses its second record twice.
        QCOMPARE(transact(model, listOpen(3)), 0);
        QCOMPARE(transact(model, port(0, 1)), 0);
        QCOMPARE(transact(model, port(1, 2)), 1);
        QCOMPARE(transact(model, port(1, 2)), 1);
        QCOMPARE(transact(model, port(1, 2)), 0);
        QCOMPARE(transact(model, mouse(2)), 0);
        QCOMPARE(transact(model, listClose(3)), 0);
        QCOMPARE(model.lists().back().refusals, 2);
    }
    QCOMPARE(model.acceptedLists(), 2);
}

void TestSwitchModel::unplugAfterTransfers()
{
    vswitch::Options options;
    // Every setFeature and getFeature counts as a transfer. The third (the second write) passes,
    // and the fourth (its read) finds the device gone. The write after that is neither accepted
    // nor logged, so received() holds 2.
    options.unplugAfter = 3;
    SwitchModel model(options);
    QVERIFY(model.setFeature(report({0x46}, 8)));
    QVERIFY(model.getFeature(0xC6));
    QVERIFY(model.setFeature(report({0x46}, 8)));
    QVERIFY(!model.getFeature(0xC6));
    QVERIFY(!model.attached());
    QVERIFY(!model.setFeature(report({0x46}, 8)));
    QCOMPARE(int(model.received().size()), 2);
}

QTEST_GUILESS_MAIN(TestSwitchModel)
#include "tst_switchmodel.moc"
