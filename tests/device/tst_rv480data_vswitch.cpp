// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The device bridge through the real hidapi (hidraw backend) against the
// virtual switch. Each case runs under its own launcher options (see
// CMakeLists.txt); the switch's view of what it received is read back from
// the JSON file the launcher keeps (VIRTUAL_SWITCH_JSON).
//
// Exit status 77: the umockdev preload is not in effect, so no emulated
// device can be seen on this machine.

#include "deviceids.h"
#include "rv480data.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

// An attribute only the launcher's emulated USB device has.
const char MarkerPath[] = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-9/virtual_switch";

// The switch's record of what it received, or an empty object when the
// launcher was started without --json.
QJsonObject switchState()
{
    QFile file(qEnvironmentVariable("VIRTUAL_SWITCH_JSON"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

#define SWITCH_STATE(name)                                                                      \
    const QJsonObject name = switchState();                                                     \
    QVERIFY2(!name.isEmpty(), "run under: virtual-switch --json FILE -- tst_rv480data_vswitch")

QStringList receivedReports(const QJsonObject &state)
{
    QStringList out;
    for (const QJsonValue &v : state.value("received").toArray())
        out << v.toObject().value("report").toString();
    return out;
}

QVariantMap portInfo(int serial, int port, int row, int col, int width, int height)
{
    return QVariantMap{{"serialNum", serial}, {"portNum", port}, {"x", row}, {"y", col},
                       {"w_l", width & 0xFF}, {"w_h", width >> 8},
                       {"h_l", height & 0xFF}, {"h_h", height >> 8}};
}

} // namespace

class TestRV480DataVirtualSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionText();
    void wholeList();
    void refusedSecondRecord();
    void refusedThenAccepted();
    void unplugged();
    void onlyOurSwitch();
    void stalledVersionQuery();
    void stalledRecord();
};

void TestRV480DataVirtualSwitch::initTestCase()
{
    RV480Data::registerMetaTypes();
}

void TestRV480DataVirtualSwitch::versionText()
{
    const QString expected = qEnvironmentVariable("EXPECT_VERSION", "10611");
    RV480Data bridge;
    QVERIFY(bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    QVERIFY(bridge.getFWAPProtocolVersion());
    QCOMPARE(bridge.version(), expected);
    QVERIFY(bridge.close());

    // Reopening empties the text; the next query starts afresh.
    QVERIFY(bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    QVERIFY(bridge.getFWAPProtocolVersion());
    QCOMPARE(bridge.version(), expected);

    // Only the switch's IDs open.
    QVERIFY(!bridge.open(orva::SwitchVendorId, static_cast<ushort>(orva::SwitchProductId + 1)));
    QVERIFY(!bridge.getFWAPProtocolVersion());
    QVERIFY(bridge.version().isEmpty());
}

void TestRV480DataVirtualSwitch::wholeList()
{
    // Eight monitors on two units, two rows of four.
    QList<QVariantMap> ports;
    const int widths[8] = {1920, 1920, 2560, 1280, 3840, 1920, 1680, 1024};
    const int heights[8] = {1080, 1200, 1440, 1024, 2160, 1080, 1050, 768};
    for (int i = 0; i < 8; ++i)
        ports << portInfo(i, i + 1, i / 4 + 1, i % 4 + 1, widths[i], heights[i]);
    const QVariantMap mouse{{"mouse_info", 8}, {"acceleration", 1}, {"speed", 7}, {"position", 2}};

    RV480Data bridge;
    QVERIFY(bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    QVERIFY(bridge.sendAllCommand(9, ports, mouse));
    QCOMPARE(bridge.listCount(), 9);

    SWITCH_STATE(state);
    QCOMPARE(state.value("listCount").toInt(), 1);
    QCOMPARE(state.value("listOpen").toBool(), false);
    const QJsonObject list = state.value("lists").toArray().last().toObject();
    QCOMPARE(list.value("announced").toInt(), 9);
    QCOMPARE(list.value("recordsAccepted").toInt(), 9);
    QCOMPARE(list.value("closeCount").toInt(), 9);
    QVERIFY(list.value("closed").toBool());
    const QJsonArray got = list.value("ports").toArray();
    QCOMPARE(got.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const QJsonObject p = got.at(i).toObject();
        QCOMPARE(p.value("serialNum").toInt(), i);
        QCOMPARE(p.value("port").toInt(), i + 1);
        QCOMPARE(p.value("name").toString(), QString(i < 4 ? "P%1" : "S%1").arg(i % 4 + 1));
        QCOMPARE(p.value("row").toInt(), i / 4 + 1);
        QCOMPARE(p.value("col").toInt(), i % 4 + 1);
        QCOMPARE(p.value("width").toInt(), widths[i]);
        QCOMPARE(p.value("height").toInt(), heights[i]);
    }
    const QJsonObject m = list.value("mouse").toObject();
    QCOMPARE(m.value("serialNum").toInt(), 8);
    QCOMPARE(m.value("acceleration").toInt(), 1);
    QCOMPARE(m.value("speed").toInt(), 7);
    QCOMPARE(m.value("position").toInt(), 2);

    const QStringList reports = receivedReports(state);
    QCOMPARE(reports.size(), 11);
    QCOMPARE(reports.first(), QString("42 09 00 00 00 00 00 4b"));
    QCOMPARE(reports.at(1), QString("43 00 01 01 01 80 07 38 04 09"));
    QCOMPARE(reports.last(), QString("45 09 00 00 00 00 00 4e"));
    for (const QJsonValue &v : state.value("received").toArray())
        QCOMPARE(v.toObject().value("status").toInt(), 0);
}

void TestRV480DataVirtualSwitch::refusedSecondRecord()
{
    // Launcher: --refuse-record 2 (always).
    RV480Data bridge;
    QVERIFY(bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    const QList<QVariantMap> ports{portInfo(0, 1, 1, 1, 1920, 1080), portInfo(1, 2, 1, 2, 1920, 1080),
                                   portInfo(2, 3, 1, 3, 1920, 1080)};
    QVERIFY(!bridge.sendAllCommand(4, ports, {{"mouse_info", 3}}));
    QCOMPARE(bridge.listCount(), 1);

    SWITCH_STATE(state);
    QCOMPARE(receivedReports(state), (QStringList{"42 04 00 00 00 00 00 46", "43 00 01 01 01 80 07 38 04 09",
                                                  "43 01 02 01 02 80 07 38 04 0c"}));
    QCOMPARE(state.value("received").toArray().last().toObject().value("status").toInt(), 1);
    QVERIFY(state.value("listOpen").toBool());
    QCOMPARE(state.value("listCount").toInt(), 0);

    // The device stays usable: the next transaction starts a new list.
    QVERIFY(!bridge.sendAllCommand(2, {portInfo(0, 1, 1, 1, 1920, 1080)}, {{"mouse_info", 1}}));
    QVERIFY(bridge.sendListAmountOpen(1));
    QVERIFY(bridge.sendOneListOfMouseData(0, 0, 5, 4));
    QVERIFY(bridge.sendListAmountClose());
    SWITCH_STATE(after);
    QCOMPARE(after.value("listCount").toInt(), 1);
}

void TestRV480DataVirtualSwitch::refusedThenAccepted()
{
    // Launcher: --refuse-record 2 --refuse-times 2. The upload screen sends a
    // refused record again; the close carries only what was accepted.
    RV480Data bridge;
    QVERIFY(bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    QVERIFY(bridge.sendListAmountOpen(3));
    QVERIFY(bridge.sendOneListOfPortNum(0, 1, 1, 1, 0x80, 0x07, 0x38, 0x04));
    int attempts = 1;
    while (!bridge.sendOneListOfPortNum(1, 5, 1, 2, 0x00, 0x05, 0x00, 0x04) && attempts < 10)
        ++attempts;
    QCOMPARE(attempts, 3);
    QCOMPARE(bridge.listCount(), 2);
    QVERIFY(bridge.sendOneListOfMouseData(2, 0, 5, 4));
    QVERIFY(bridge.sendListAmountClose());

    SWITCH_STATE(state);
    const QJsonObject list = state.value("lists").toArray().last().toObject();
    QVERIFY(list.value("closed").toBool());
    QCOMPARE(list.value("closeCount").toInt(), 3);
    QCOMPARE(list.value("refusals").toInt(), 2);
    const QJsonArray ports = list.value("ports").toArray();
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports.at(1).toObject().value("name").toString(), QString("S1"));
    QCOMPARE(ports.at(1).toObject().value("width").toInt(), 1280);
    QCOMPARE(receivedReports(state).size(), 7);
}

void TestRV480DataVirtualSwitch::unplugged()
{
    // Launcher: --unplug-after 5: the version query (2 transfers), the list
    // open (2) and the first record's write pass; its reply read fails.
    RV480Data bridge;
    QVERIFY(bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    QVERIFY(bridge.getFWAPProtocolVersion());
    const QList<QVariantMap> ports{portInfo(0, 1, 1, 1, 1920, 1080), portInfo(1, 2, 1, 2, 1920, 1080)};
    QVERIFY(!bridge.sendAllCommand(3, ports, {{"mouse_info", 2}}));
    QCOMPARE(bridge.listCount(), 0);

    // The handle is kept and every later transfer fails; so does a reopen.
    QVERIFY(!bridge.heartBeat());
    QVERIFY(!bridge.sendListAmountClose());
    QVERIFY(!bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    QVERIFY(!bridge.getFWAPProtocolVersion());
    QVERIFY(bridge.version().isEmpty());
    QVERIFY(bridge.close());

    SWITCH_STATE(state);
    QCOMPARE(state.value("attached").toBool(), false);
    QCOMPARE(receivedReports(state).size(), 3);
    QCOMPARE(state.value("listCount").toInt(), 0);
}

void TestRV480DataVirtualSwitch::onlyOurSwitch()
{
    // Launcher: --other-device "Prototype X": a device with the same IDs and
    // another product string, listed before the switch.
    RV480Data bridge;
    QVERIFY(bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    QVERIFY(bridge.getFWAPProtocolVersion());
    QVERIFY(bridge.sendAllCommand(2, {portInfo(0, 1, 1, 1, 1920, 1080)}, {{"mouse_info", 1}}));
    QVERIFY(bridge.heartBeat());
    QVERIFY(bridge.close());

    SWITCH_STATE(state);
    QCOMPARE(receivedReports(state).size(), 6);
    const QJsonObject other = state.value("otherDevice").toObject();
    QCOMPARE(other.value("product").toString(), QString("Prototype X"));
    QCOMPARE(other.value("transfers").toInt(), 0);
    QVERIFY(other.value("received").toArray().isEmpty());
}

namespace {

// The longest time the calling thread went without handling its events
// while `call` ran: a 1 ms timer's longest gap.
//
// A call that blocks shows the whole deadline (or the whole stall) here; a
// loaded machine may hold a thread back for a few hundred milliseconds.
// Half the deadline tells the two apart.
constexpr qint64 BlockedGapMs = RV480Data::DefaultDeadlineMs / 2;
struct Blocked
{
    qint64 longest = 0;
    qint64 took = 0;
    bool result = false;
};

template <typename Call>
Blocked measure(Call call)
{
    Blocked b;
    QElapsedTimer clock;
    qint64 last = -1;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0)
            b.longest = std::max(b.longest, now - last);
        last = now;
    });
    clock.start();
    tick.start();
    QTest::qWait(20);
    const qint64 start = clock.elapsed();
    b.result = call();
    b.took = clock.elapsed() - start;
    QTest::qWait(5);
    return b;
}

} // namespace

void TestRV480DataVirtualSwitch::stalledVersionQuery()
{
    // Launcher: --stall-after 0 --stall-ms forever: nothing is ever answered.
    RV480Data bridge;
    QVERIFY(bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    const Blocked b = measure([&] { return bridge.getFWAPProtocolVersion(); });
    std::printf("stalled version query: failed after %lld ms; the calling thread's longest gap %lld ms\n",
                static_cast<long long>(b.took), static_cast<long long>(b.longest));
    QVERIFY(!b.result);
    QVERIFY(bridge.version().isEmpty());
    QVERIFY(bridge.transferFailed());
    QVERIFY2(b.took >= RV480Data::DefaultDeadlineMs && b.took < RV480Data::DefaultDeadlineMs + 1000,
             qPrintable(QString::number(b.took)));
    QVERIFY2(b.longest < BlockedGapMs, qPrintable(QString::number(b.longest)));

    // Closing and opening again do not wait for the stuck transfer.
    QElapsedTimer took;
    took.start();
    QVERIFY(bridge.close());
    QVERIFY(bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    QVERIFY2(took.elapsed() < BlockedGapMs, qPrintable(QString::number(took.elapsed())));
    QVERIFY(!bridge.getFWAPProtocolVersion());

    SWITCH_STATE(state);
    QCOMPARE(receivedReports(state), (QStringList{"41 00 00 00 00 00 00 41", "41 00 00 00 00 00 00 41"}));
}

void TestRV480DataVirtualSwitch::stalledRecord()
{
    // Launcher: --stall-after 6 --stall-ms 3000: the version query, the list
    // open and the first record pass; the second record's write is answered
    // after 3 s.
    RV480Data bridge;
    QVERIFY(bridge.open(orva::SwitchVendorId, orva::SwitchProductId));
    QVERIFY(bridge.getFWAPProtocolVersion());
    QVERIFY(bridge.sendListAmountOpen(3));
    QVERIFY(bridge.sendOneListOfPortNum(0, 1, 1, 1, 0x80, 0x07, 0x38, 0x04));
    const Blocked b = measure([&] { return bridge.sendOneListOfPortNum(1, 2, 1, 2, 0x80, 0x07, 0x38, 0x04); });
    std::printf("record stalled for 3 s: failed after %lld ms; the calling thread's longest gap %lld ms\n",
                static_cast<long long>(b.took), static_cast<long long>(b.longest));
    QVERIFY(!b.result);
    QVERIFY(bridge.transferFailed());
    QVERIFY2(b.longest < BlockedGapMs, qPrintable(QString::number(b.longest)));
    QCOMPARE(bridge.listCount(), 1);

    // Until the switch answers, nothing more goes out.
    QElapsedTimer took;
    took.start();
    QVERIFY(!bridge.sendListAmountClose());
    QVERIFY2(took.elapsed() < BlockedGapMs, qPrintable(QString::number(took.elapsed())));
    SWITCH_STATE(during);
    QCOMPARE(receivedReports(during).size(), 4);

    // Once it has answered (and every transfer after stalls as well), the
    // abandoned record's reply is not read: the next transfer is a new write.
    QTest::qWait(2500);
    QVERIFY(!bridge.sendListAmountClose());
    SWITCH_STATE(after);
    const QStringList reports = receivedReports(after);
    QCOMPARE(reports.size(), 5);
    QCOMPARE(reports.last(), QString("45 01 00 00 00 00 00 46"));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty("UMOCKDEV_DIR") && access(MarkerPath, F_OK) != 0) {
        std::fprintf(stderr, "the umockdev preload is not in effect here: skipped\n");
        return 77;
    }
    TestRV480DataVirtualSwitch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rv480data_vswitch.moc"
