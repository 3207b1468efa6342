// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The device bridge against the recording fake of hidapi.

#include "hidapi_fake.h"
#include "messagelog.h"
#include "rv480data.h"
#include "testbytes.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QMetaMethod>
#include <QPointer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

using hidfake::Call;

namespace {

QVariantMap portInfo(int serial, int port, int x, int y, int width, int height)
{
    return QVariantMap{{"serialNum", serial}, {"portNum", port}, {"x", x}, {"y", y},
                       {"w_l", width & 0xFF}, {"w_h", width >> 8},
                       {"h_l", height & 0xFF}, {"h_h", height >> 8}};
}

const QVariantMap mouse4{{"mouse_info", 4}, {"acceleration", 0}, {"speed", 5}, {"position", 4}};

} // namespace

class TestRV480Data : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RV480Data::registerMetaTypes(); }
    void init() { hidfake::reset(); }

    void slotsAndProperty();
    void versionAfterOpen();
    void versionAfterFailedOpen();
    void singleSlotsSendLowBytes();
    void sendAllCommand_data();
    void sendAllCommand();
    void sendAllCommandLogs();
    void sendAllCommandFromScript();
    void closeWithNothingOpen();
    void heartBeatTimersBelongToBridge();
    void destructorClosesDevice();
    void refusedOrFailed_data();
    void refusedOrFailed();
    void stalledCommandKeepsEventLoopRunning();
    void openHandlesNoEvents();
    void abandonedTransferIsNotContinued();
    void commandDuringWaitFailsAtOnce();
    void destroyedWhileWaiting();
    void closeAndDestroyDoNotWaitForStuckTransfer();
    void asynchronousCommands();
    void asynchronousOutcomes_data();
    void asynchronousOutcomes();
    void asynchronousDeadline();
    void asynchronousExcludesOthers();
    void destroyedWithAsynchronousCommand();
};

void TestRV480Data::slotsAndProperty()
{
    // The screens call these by name; the order is the declaration order.
    const QStringList expected{
        "open(ushort,ushort)",
        "getFWAPProtocolVersion()",
        "sendListAmountOpen(int)",
        "sendOneListOfPortNum(int,int,int,int,int,int,int,int)",
        "sendOneListOfMouseData(int,int,int,int)",
        "sendListAmountClose()",
        "beginHeartBeat()",
        "heartBeat()",
        "close()",
        "startVersionQuery()",
        "startListOpen(int)",
        "startPortRecord(int,int,int,int,int,int,int,int)",
        "startMouseRecord(int,int,int,int)",
        "startListClose()",
        "sendAllCommand(int,QList<QVariantMap>,QVariantMap)",
    };
    const QMetaObject &mo = RV480Data::staticMetaObject;
    QStringList own;
    QStringList signalList;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        QCOMPARE(m.access(), QMetaMethod::Public);
        if (m.methodType() == QMetaMethod::Signal) {
            signalList << QString::fromLatin1(m.methodSignature());
            continue;
        }
        QCOMPARE(m.methodType(), QMetaMethod::Slot);
        own << QString::fromLatin1(m.methodSignature());
    }
    QCOMPARE(own, expected);
    // The screens keep their editor still while a command waits; the
    // asynchronous commands end with completed().
    QCOMPARE(signalList, (QStringList{"busyChanged()", "completed(RV480Data::Command,bool)"}));
    const QMetaProperty busy = mo.property(mo.indexOfProperty("busy"));
    QVERIFY(busy.hasNotifySignal());
    const QMetaProperty failed = mo.property(mo.indexOfProperty("transferFailed"));
    QVERIFY(failed.isReadable());
    QVERIFY(!failed.isWritable());

    const QMetaProperty version = mo.property(mo.indexOfProperty("version"));
    QVERIFY(version.isReadable());
    QVERIFY(!version.isWritable());
    QVERIFY(!version.hasNotifySignal());

    // The list type can travel through a QVariant as a sequence.
    const QVariant list = QVariant::fromValue(QList<QVariantMap>{{{"port", 1}}, {{"port", 2}}});
    QVERIFY(list.canConvert<QVariantList>());
    const QVariantList items = list.value<QVariantList>();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(1).toMap().value("port").toInt(), 2);
}

void TestRV480Data::versionAfterOpen()
{
    RV480Data bridge;
    QVERIFY(bridge.version().isEmpty());
    QVERIFY(bridge.open(0x1209, 0x0001));
    QVERIFY(bridge.version().isEmpty());
    QVERIFY(bridge.getFWAPProtocolVersion());
    QCOMPARE(bridge.version(), QString("10611"));
    QCOMPARE(bridge.property("version").toString(), QString("10611"));
    QCOMPARE(hidfake::lastVendorId(), uint16_t(0x1209));

    // A new open empties the command set's text; the property keeps its copy
    // until the next query.
    QVERIFY(bridge.open(0x1209, 0x0001));
    QCOMPARE(bridge.version(), QString("10611"));
    QVERIFY(bridge.getFWAPProtocolVersion());
    QCOMPARE(bridge.version(), QString("10611"));
}

void TestRV480Data::versionAfterFailedOpen()
{
    RV480Data bridge;
    QVERIFY(bridge.open(0x1209, 0x0001));
    QVERIFY(bridge.getFWAPProtocolVersion());
    QCOMPARE(bridge.version(), QString("10611"));

    hidfake::setDeviceAttached(false);
    QVERIFY(!bridge.open(0x1209, 0x0001));
    const int sendsBefore = hidfake::count(Call::SendFeature);
    MessageLog log;
    QVERIFY(!bridge.getFWAPProtocolVersion());
    QVERIFY(bridge.version().isEmpty());
    QVERIFY(log.contains("please open device first !"));
    QCOMPARE(hidfake::count(Call::SendFeature), sendsBefore);
}

void TestRV480Data::singleSlotsSendLowBytes()
{
    RV480Data bridge;
    QVERIFY(bridge.open(0x1209, 0x0001));
    QVERIFY(bridge.sendListAmountOpen(5));
    QVERIFY(bridge.sendOneListOfPortNum(0, 1, 1, 1, 128, 7, 56, 4));
    QVERIFY(bridge.sendOneListOfPortNum(1, 2, 1, 2, 256, 7, 56, -1));
    QVERIFY(bridge.sendOneListOfMouseData(4, 0, 5, 4));
    QVERIFY(bridge.sendListAmountClose());
    QVERIFY(bridge.heartBeat());
    QCOMPARE(writtenHex(), (QStringList{
        "42 05 00 00 00 00 00 47",
        "43 00 01 01 01 80 07 38 04 09",
        "43 01 02 01 02 00 07 38 ff 87",
        "44 04 00 05 04 00 00 00 00 51",
        "45 03 00 00 00 00 00 48",
        "46 00 00 00 00 00 00 46",
    }));
}

void TestRV480Data::sendAllCommand_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QVariantMap>>("ports");
    QTest::addColumn<QVariantMap>("mouse");
    QTest::addColumn<int>("refusedRecord");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("reports");

    QTest::newRow("empty list: three commands")
        << 1 << QList<QVariantMap>() << QVariantMap{{"mouse_info", 0}, {"acceleration", 1}, {"speed", 10}, {"position", 5}}
        << 0 << true
        << QStringList{"42 01 00 00 00 00 00 43", "44 00 01 0a 05 00 00 00 00 54", "45 01 00 00 00 00 00 46"};

    QTest::newRow("two monitors")
        << 3 << QList<QVariantMap>{portInfo(0, 1, 1, 1, 1920, 1080), portInfo(1, 6, 1, 2, 1280, 1024)}
        << QVariantMap{{"mouse_info", 2}, {"acceleration", 0}, {"speed", 5}, {"position", 4}} << 0 << true
        << QStringList{"42 03 00 00 00 00 00 45", "43 00 01 01 01 80 07 38 04 09",
                       "43 01 06 01 02 00 05 00 04 56", "44 02 00 05 04 00 00 00 00 4f",
                       "45 03 00 00 00 00 00 48"};

    QVariantMap noPort = portInfo(0, 3, 1, 1, 1920, 1080);
    noPort.remove("portNum");
    QVariantMap textValues = portInfo(1, 2, 1, 2, 1920, 1080);
    textValues["x"] = "2";          // a numeric text converts
    textValues["y"] = "left";       // anything else gives 0
    QTest::newRow("missing portNum, text values")
        << 3 << QList<QVariantMap>{noPort, textValues} << QVariantMap{{"speed", 3}} << 0 << true
        << QStringList{"42 03 00 00 00 00 00 45", "43 00 00 01 01 80 07 38 04 08",
                       "43 01 02 02 00 80 07 38 04 0b", "44 00 00 03 00 00 00 00 00 47",
                       "45 03 00 00 00 00 00 48"};

    QTest::newRow("second record refused: exactly three commands")
        << 4 << QList<QVariantMap>{portInfo(0, 1, 1, 1, 1920, 1080), portInfo(1, 2, 1, 2, 1920, 1080),
                                   portInfo(2, 3, 1, 3, 1920, 1080)}
        << mouse4 << 2 << false
        << QStringList{"42 04 00 00 00 00 00 46", "43 00 01 01 01 80 07 38 04 09",
                       "43 01 02 01 02 80 07 38 04 0c"};

    QTest::newRow("mouse record refused: no close")
        << 1 << QList<QVariantMap>() << mouse4 << 1 << false
        << QStringList{"42 01 00 00 00 00 00 43", "44 04 00 05 04 00 00 00 00 51"};
}

void TestRV480Data::sendAllCommand()
{
    QFETCH(int, count);
    QFETCH(QList<QVariantMap>, ports);
    QFETCH(QVariantMap, mouse);
    QFETCH(int, refusedRecord);
    QFETCH(bool, ok);
    QFETCH(QStringList, reports);
    if (refusedRecord > 0)
        hidfake::refuseRecord(refusedRecord);

    RV480Data bridge;
    QVERIFY(bridge.open(0x1209, 0x0001));
    const QList<QVariantMap> portsBefore = ports;
    QCOMPARE(bridge.sendAllCommand(count, ports, mouse), ok);
    QCOMPARE(writtenHex(), reports);
    QCOMPARE(ports, portsBefore);
}

void TestRV480Data::sendAllCommandLogs()
{
    RV480Data bridge;
    QVERIFY(bridge.open(0x1209, 0x0001));
    MessageLog log;
    QVERIFY(bridge.sendAllCommand(2, {portInfo(0, 1, 1, 1, 1920, 1080)}, mouse4));
    QStringList own;
    for (const QString &m : log.messages()) {
        if (!m.startsWith("feature report") && !m.startsWith("hid_"))
            own << m;
    }
    QCOMPARE(own, (QStringList{"sendAllCommand() 2", "sendAllCommand() finish", "1",
                               "serialNum= 0", "portNum= 1", "xCoordinate= 1", "yCoordinate= 1",
                               "w_l= 128", "w_h= 7", "h_l= 56", "h_h= 4",
                               "s_Num= 4", "acceleration= 0", "speed= 5", "position= 4"}));

    // A failing list open sends nothing more and writes only the first line.
    hidfake::refuseReport(hidfake::count(Call::SendFeature) + 1);
    log.clear();
    const int before = hidfake::count(Call::SendFeature);
    QVERIFY(!bridge.sendAllCommand(2, {portInfo(0, 1, 1, 1, 1920, 1080)}, mouse4));
    QCOMPARE(hidfake::count(Call::SendFeature), before + 1);
    QVERIFY(log.contains("sendAllCommand() 2"));
    QVERIFY(!log.contains("sendAllCommand() finish"));
}

void TestRV480Data::sendAllCommandFromScript()
{
    // The screens hand over an array of plain objects.
    RV480Data bridge;
    QJSEngine engine;
    engine.globalObject().setProperty("rv480", engine.newQObject(&bridge));
    QQmlEngine::setObjectOwnership(&bridge, QQmlEngine::CppOwnership);
    const QJSValue result = engine.evaluate(
        "rv480.open(0x1209, 0x0001) && rv480.sendAllCommand(3, ["
        "  {serialNum: 0, portNum: 1, x: 1, y: 1, w_l: 128, w_h: 7, h_l: 56, h_h: 4},"
        "  {serialNum: 1, portNum: 2, x: 1, y: 2, w_l: 0, w_h: 5, h_l: 0, h_h: 4}],"
        "  {mouse_info: 2, acceleration: 1, speed: 7, position: 3})");
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QVERIFY(result.toBool());
    QCOMPARE(writtenHex(), (QStringList{"42 03 00 00 00 00 00 45", "43 00 01 01 01 80 07 38 04 09",
                                        "43 01 02 01 02 00 05 00 04 52", "44 02 01 07 03 00 00 00 00 51",
                                        "45 03 00 00 00 00 00 48"}));
}

void TestRV480Data::closeWithNothingOpen()
{
    RV480Data bridge;
    MessageLog log;
    QVERIFY(bridge.close());
    QCOMPARE(log.messages(), QStringList{"\nclosedev() called"});
    QVERIFY(hidfake::calls().empty());
}

void TestRV480Data::heartBeatTimersBelongToBridge()
{
    QPointer<QTimer> first;
    QPointer<QTimer> second;
    {
        RV480Data bridge;
        QVERIFY(bridge.open(0x1209, 0x0001));
        bridge.beginHeartBeat();
        bridge.beginHeartBeat();
        QCOMPARE(bridge.heartBeatTimers().size(), 2);
        first = bridge.heartBeatTimers().at(0);
        second = bridge.heartBeatTimers().at(1);
        for (QTimer *timer : bridge.heartBeatTimers()) {
            QCOMPARE(timer->parent(), &bridge);
            QCOMPARE(timer->interval(), 10000);
            QVERIFY(timer->isActive());
            QVERIFY(!timer->isSingleShot());
        }
        QCOMPARE(hidfake::count(Call::SendFeature), 0);

        // Each tick sends a heartbeat; shorten one timer to see it.
        first->setInterval(1);
        QTRY_VERIFY(hidfake::count(Call::SendFeature) >= 2);
        for (const QString &report : writtenHex())
            QCOMPARE(report, QString("46 00 00 00 00 00 00 46"));

        // close() leaves the timers running; ticks then fail in the transport.
        QVERIFY(bridge.close());
        QVERIFY(first->isActive());
        MessageLog log;
        QTRY_VERIFY(log.contains("please open device first !"));
    }
    // Destroying the bridge ends its timers.
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
}

void TestRV480Data::destructorClosesDevice()
{
    const void *handle = nullptr;
    {
        RV480Data bridge;
        QVERIFY(bridge.open(0x1209, 0x0001));
        handle = hidfake::calls().back().handle;
        bridge.beginHeartBeat();
    }
    QCOMPARE(hidfake::count(Call::Close), 1);
    QCOMPARE(hidfake::count(Call::Exit), 1);
    const auto &calls = hidfake::calls();
    QCOMPARE(calls[calls.size() - 2].kind, Call::Close);
    QCOMPARE(calls[calls.size() - 2].handle, handle);

    // Nothing open: nothing to close.
    hidfake::reset();
    { RV480Data bridge; }
    QVERIFY(hidfake::calls().empty());
}

void TestRV480Data::refusedOrFailed_data()
{
    QTest::addColumn<int>("fault");     // 0 refused, 1 write fails, 2 read fails, 3 foreign reply, 4 not open
    QTest::addColumn<bool>("transferFailed");
    QTest::newRow("refused by status") << 0 << false;
    QTest::newRow("write fails") << 1 << true;
    QTest::newRow("read fails") << 2 << true;
    QTest::newRow("foreign reply") << 3 << true;
    QTest::newRow("no device open") << 4 << true;
}

void TestRV480Data::refusedOrFailed()
{
    QFETCH(int, fault);
    QFETCH(bool, transferFailed);
    RV480Data bridge;
    if (fault == 4) {
        QVERIFY(!bridge.sendListAmountOpen(2));
        QCOMPARE(bridge.property("transferFailed").toBool(), transferFailed);
        return;
    }
    QVERIFY(bridge.open(0x1209, 0x0001));
    QVERIFY(bridge.sendListAmountOpen(2));
    QVERIFY(!bridge.property("transferFailed").toBool());
    switch (fault) {
    case 0: hidfake::refuseRecord(1); break;
    case 1: hidfake::failWrite(2); break;
    case 2: hidfake::failRead(2); break;
    case 3: hidfake::setReplyId(2, 0xC4); break;
    }
    QVERIFY(!bridge.sendOneListOfPortNum(0, 1, 1, 1, 128, 7, 56, 4));
    QCOMPARE(bridge.property("transferFailed").toBool(), transferFailed);
    QVERIFY(bridge.sendOneListOfPortNum(0, 1, 1, 1, 128, 7, 56, 4));
    QVERIFY(!bridge.property("transferFailed").toBool());
}

namespace {

// Ticks every 2 ms on the test's (the GUI) thread and keeps the longest gap.
struct GapMeter
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    int ticks = 0;
    GapMeter()
    {
        timer.setInterval(2);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            ++ticks;
        });
        clock.start();
        timer.start();
    }
};

} // namespace

void TestRV480Data::stalledCommandKeepsEventLoopRunning()
{
    RV480Data bridge;
    bridge.setDeadline(300);
    QVERIFY(bridge.open(0x1209, 0x0001));
    QVERIFY(bridge.sendListAmountOpen(2));
    // The port record's write never returns.
    hidfake::delayTransfer(hidfake::transfersStarted() + 1, -1);
    QSignalSpy busy(&bridge, &RV480Data::busyChanged);
    GapMeter meter;
    QElapsedTimer took;
    took.start();
    QVERIFY(!bridge.sendOneListOfPortNum(0, 1, 1, 1, 128, 7, 56, 4));
    const qint64 elapsed = took.elapsed();
    QVERIFY(bridge.property("transferFailed").toBool());
    QVERIFY2(elapsed >= 290 && elapsed < 2000, qPrintable(QString::number(elapsed)));
    // The thread's own events ran during the wait.
    QVERIFY(meter.ticks > 10);
    QVERIFY2(meter.longest < 100, qPrintable(QString::number(meter.longest)));
    QCOMPARE(busy.count(), 2);
    QVERIFY(!bridge.busy());

    // Later commands fail at once: the worker is still inside the write.
    const int started = hidfake::transfersStarted();
    took.restart();
    MessageLog log;
    QVERIFY(!bridge.sendListAmountClose());
    QVERIFY(!bridge.heartBeat());
    QVERIFY(took.elapsed() < 100);
    QCOMPARE(hidfake::transfersStarted(), started);
    QVERIFY(log.contains("list close: not sent, the switch has not answered an earlier transfer"));
    // Once the write returns (with an error here), the worker takes commands again.
    hidfake::release();
    QTRY_VERIFY(bridge.heartBeat());
}

// Opening talks to the kernel, not to the switch, and the screens open from
// a click handler: a local event loop there would deliver further pointer
// events inside the click's own delivery, which Qt Quick drops ("nested
// sendEvent() is not allowed"), leaving a button pressed for ever. So
// open() handles no event of the calling thread, however long it takes.
void TestRV480Data::openHandlesNoEvents()
{
    RV480Data bridge;
    hidfake::delayOpen(150);
    QSignalSpy busy(&bridge, &RV480Data::busyChanged);
    bool fired = false;
    QTimer::singleShot(0, &bridge, [&fired] { fired = true; });
    QVERIFY(bridge.open(0x1209, 0x0001));
    QVERIFY(!fired);
    QCOMPARE(busy.count(), 0);
    QVERIFY(!bridge.property("transferFailed").toBool());
    QVERIFY(bridge.openPath("fake-hidraw0"));
    QVERIFY(!fired);
    QTRY_VERIFY(fired);
    // The handle is the worker's afterwards: commands go through it.
    QVERIFY(bridge.getFWAPProtocolVersion());
    QCOMPARE(bridge.version(), QStringLiteral("10611"));

    // Without a switch it fails, with nothing left open.
    hidfake::setDeviceAttached(false);
    hidfake::setDevices({});
    QVERIFY(!bridge.open(0x1209, 0x0001));
    QVERIFY(!bridge.getFWAPProtocolVersion());
}

void TestRV480Data::abandonedTransferIsNotContinued()
{
    RV480Data bridge;
    bridge.setDeadline(100);
    QVERIFY(bridge.open(0x1209, 0x0001));
    QVERIFY(bridge.sendListAmountOpen(2));
    // The record's write takes 400 ms: too late.
    hidfake::delayTransfer(hidfake::transfersStarted() + 1, 400);
    QVERIFY(!bridge.sendOneListOfPortNum(0, 1, 1, 1, 128, 7, 56, 4));
    // When the write returns, its reply is not read and nothing counts it.
    QTRY_COMPARE(hidfake::count(Call::SendFeature), 2);
    QTest::qWait(100);
    QCOMPARE(hidfake::count(Call::GetFeature), 1);
    // The worker is free again: the next command goes out and is answered.
    QTRY_VERIFY(bridge.sendListAmountClose());
    QCOMPARE(bridge.listCount(), 0);
    QCOMPARE(writtenHex().last(), QString("45 00 00 00 00 00 00 45"));
}

void TestRV480Data::commandDuringWaitFailsAtOnce()
{
    RV480Data bridge;
    bridge.setDeadline(300);
    QVERIFY(bridge.open(0x1209, 0x0001));
    hidfake::delayTransfer(1, 150);
    // A timer (the heartbeat, a click) calls in while the version query waits.
    bool nested = true;
    bool nestedBusy = false;
    QTimer::singleShot(20, [&] {
        nestedBusy = bridge.busy();
        nested = bridge.heartBeat();
    });
    QVERIFY(bridge.getFWAPProtocolVersion());
    QCOMPARE(bridge.version(), QString("10611"));
    QVERIFY(nestedBusy);
    QVERIFY(!nested);
    QCOMPARE(writtenHex(), QStringList{"41 00 00 00 00 00 00 41"});
}

void TestRV480Data::destroyedWhileWaiting()
{
    auto *bridge = new RV480Data;
    QVERIFY(bridge->open(0x1209, 0x0001));
    hidfake::delayTransfer(1, -1);
    QPointer<RV480Data> guard(bridge);
    QTimer::singleShot(20, [bridge] { delete bridge; });
    QElapsedTimer took;
    took.start();
    QVERIFY(!bridge->getFWAPProtocolVersion());
    QVERIFY(guard.isNull());
    QVERIFY(took.elapsed() < 500);
    // The worker ends by itself once the transfer returns; it closes its handle.
    const int closes = hidfake::count(Call::Close);
    hidfake::release();
    QTRY_COMPARE(hidfake::count(Call::Close), closes + 1);
}

void TestRV480Data::closeAndDestroyDoNotWaitForStuckTransfer()
{
    QElapsedTimer took;
    {
        RV480Data bridge;
        bridge.setDeadline(100);
        QVERIFY(bridge.open(0x1209, 0x0001));
        hidfake::delayTransfer(1, -1);
        QVERIFY(!bridge.getFWAPProtocolVersion());
        took.start();
        QVERIFY(bridge.close());
        // A fresh worker: the switch can be opened again at once.
        QVERIFY(bridge.open(0x1209, 0x0001));
        hidfake::delayTransfer(hidfake::transfersStarted() + 1, -1);
        QVERIFY(!bridge.heartBeat());
    }
    QVERIFY2(took.elapsed() < 400, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(hidfake::count(Call::Close), 0);
    hidfake::release();
    // Both stuck workers close their handles when their transfers return.
    QTRY_COMPARE(hidfake::count(Call::Close), 2);
}

// The asynchronous forms send what the synchronous ones send, return
// before the switch is reached, and report each command once, from the
// event loop, with the version and the failure kind up to date.
void TestRV480Data::asynchronousCommands()
{
    RV480Data bridge;
    QVERIFY(bridge.open(0x1209, 0x0001));
    QSignalSpy completed(&bridge, &RV480Data::completed);
    QSignalSpy busy(&bridge, &RV480Data::busyChanged);
    const std::function<void()> steps[] = {
        [&] { bridge.startVersionQuery(); },
        [&] { bridge.startListOpen(2); },
        [&] { bridge.startPortRecord(0, 1, 1, 1, 0x80, 0x07, 0x38, 0x04); },
        [&] { bridge.startMouseRecord(1, 1, 5, 4); },
        [&] { bridge.startListClose(); },
    };
    const RV480Data::Command commands[] = {RV480Data::VersionQuery, RV480Data::ListOpen, RV480Data::PortRecord,
                                           RV480Data::MouseRecord, RV480Data::ListClose};
    for (int i = 0; i < 5; ++i) {
        steps[i]();
        QCOMPARE(completed.count(), 0);
        QVERIFY(bridge.busy());
        QVERIFY(completed.wait(2000));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.at(0).at(0).value<RV480Data::Command>(), commands[i]);
        QVERIFY(completed.at(0).at(1).toBool());
        QVERIFY(!bridge.busy());
        QVERIFY(!bridge.transferFailed());
        completed.clear();
        if (i == 0)
            QCOMPARE(bridge.version(), QStringLiteral("10611"));
    }
    QCOMPARE(busy.count(), 10);
    QCOMPARE(writtenHex(), (QStringList{"41 00 00 00 00 00 00 41", "42 02 00 00 00 00 00 44",
                                        "43 00 01 01 01 80 07 38 04 09", "44 01 01 05 04 00 00 00 00 4f",
                                        "45 02 00 00 00 00 00 47"}));
    QCOMPARE(bridge.listCount(), 2);
}

void TestRV480Data::asynchronousOutcomes_data()
{
    QTest::addColumn<int>("refuse");     // the report the switch refuses, 0: none
    QTest::addColumn<int>("failWrite");  // the write that fails, 0: none
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("transferFailed");
    QTest::newRow("accepted") << 0 << 0 << true << false;
    QTest::newRow("refused") << 1 << 0 << false << false;
    QTest::newRow("failed") << 0 << 1 << false << true;
}

void TestRV480Data::asynchronousOutcomes()
{
    QFETCH(int, refuse);
    QFETCH(int, failWrite);
    QFETCH(bool, ok);
    QFETCH(bool, transferFailed);
    RV480Data bridge;
    QVERIFY(bridge.open(0x1209, 0x0001));
    if (refuse)
        hidfake::refuseReport(refuse);
    if (failWrite)
        hidfake::failWrite(failWrite);
    QSignalSpy completed(&bridge, &RV480Data::completed);
    bridge.startListOpen(3);
    QVERIFY(completed.wait(2000));
    QCOMPARE(completed.at(0).at(1).toBool(), ok);
    QCOMPARE(bridge.transferFailed(), transferFailed);
}

// A switch that does not answer: the command fails at the deadline and the
// bridge is free again; later commands fail at once (reported from the
// event loop all the same) until the stuck transfer returns.
void TestRV480Data::asynchronousDeadline()
{
    RV480Data bridge;
    bridge.setDeadline(200);
    QVERIFY(bridge.open(0x1209, 0x0001));
    hidfake::delayTransfer(1, -1);
    QSignalSpy completed(&bridge, &RV480Data::completed);
    QElapsedTimer took;
    took.start();
    bridge.startVersionQuery();
    QVERIFY(completed.wait(2000));
    QVERIFY2(took.elapsed() >= 190, qPrintable(QString::number(took.elapsed())));
    QVERIFY(!completed.at(0).at(1).toBool());
    QVERIFY(bridge.transferFailed());
    QVERIFY(!bridge.busy());
    QVERIFY(bridge.version().isEmpty());

    completed.clear();
    MessageLog log;
    bridge.startListClose();
    QCOMPARE(completed.count(), 0);
    QVERIFY(completed.wait(500));
    QVERIFY(!completed.at(0).at(1).toBool());
    QVERIFY(log.contains("list close: not sent, the switch has not answered an earlier transfer"));
    QCOMPARE(hidfake::transfersStarted(), 1);
    hidfake::release();
    QTRY_VERIFY(bridge.heartBeat());
}

// While an asynchronous command is under way no other command starts,
// synchronous or not, and close() waits for its end.
void TestRV480Data::asynchronousExcludesOthers()
{
    RV480Data bridge;
    QVERIFY(bridge.open(0x1209, 0x0001));
    hidfake::delayTransfer(1, 150);
    QSignalSpy completed(&bridge, &RV480Data::completed);
    bridge.startVersionQuery();
    bridge.startListOpen(1);
    QVERIFY(!bridge.heartBeat());
    QVERIFY(bridge.close());
    QTRY_COMPARE(completed.count(), 2);
    // The refused list open is reported first, at once; the query later.
    QCOMPARE(completed.at(0).at(0).value<RV480Data::Command>(), RV480Data::ListOpen);
    QVERIFY(!completed.at(0).at(1).toBool());
    QCOMPARE(completed.at(1).at(0).value<RV480Data::Command>(), RV480Data::VersionQuery);
    QVERIFY(completed.at(1).at(1).toBool());
    QCOMPARE(writtenHex(), QStringList{"41 00 00 00 00 00 00 41"});
    // The close asked for meanwhile came after the answer.
    QTRY_COMPARE(hidfake::count(Call::Close), 1);
}

void TestRV480Data::destroyedWithAsynchronousCommand()
{
    {
        RV480Data bridge;
        QVERIFY(bridge.open(0x1209, 0x0001));
        hidfake::delayTransfer(1, 100);
        bridge.startVersionQuery();
    }
    // The answer that comes after the bridge is gone reaches nothing.
    QTRY_COMPARE(hidfake::count(Call::Close), 1);
    QTest::qWait(50);
}

QTEST_GUILESS_MAIN(TestRV480Data)
#include "tst_rv480data.moc"
