// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Save to device" (Uploader) on an ArrangementModel against the recording
// fake of hidapi: the steps as the bridge completes them, without a nested
// event loop; the wait; the port-limit decisions; the bounded resend; and
// what the arrangement looks like afterwards. The case table shared with the
// screens and the tool runs under the virtual switch (tst_uploadcases).

#include "arrangementmodel.h"
#include "hidapi_fake.h"
#include "rv480data.h"
#include "testbytes.h"
#include "uploader.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

constexpr int Vid = 0x1209;
constexpr int Pid = 0x0001;

// A document of monitors at (row, column) on ports, all 1920 × 1080.
QString documentOf(const QVector<QVector<int>> &monitors)
{
    QStringList list;
    for (const QVector<int> &m : monitors) {
        list << QStringLiteral(R"({"row":"%1","col":"%2","width":"1920","height":"1080","portnum":"%3"})")
                    .arg(m[0]).arg(m[1]).arg(m[2]);
    }
    return QStringLiteral(R"([{"acceleration":"1","speed":"5","position":"4","monitorlist":[%1]}])")
        .arg(list.join(QLatin1Char(',')));
}

} // namespace

class TestUploader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void stepsWithoutNestedLoop();
    void waitsBeforeAsking();
    void notReady();
    void resetEndsTheWait();
    void validatedAtTheEndOfTheWait();
    void question_data();
    void question();
    void resendBound_data();
    void resendBound();
    void failedListOpenRemovesNothing();
    void busyMeanwhile();
    void openWaitsForAnotherCommand();

private:
    ArrangementModel m_model;
    RV480Data *m_device = nullptr;
    Uploader *m_uploader = nullptr;

    // Opens the fake switch and lets the upload run to its end (or to the
    // question); the arrangement counts as modified before.
    void run(const QString &document)
    {
        QVERIFY(m_model.load(document));
        m_model.markModified();
        QVERIFY(m_model.checkDataValid(1));
        QSignalSpy finished(m_uploader, &Uploader::finished);
        QSignalSpy asked(m_uploader, &Uploader::confirmRequested);
        QVERIFY(m_uploader->connectDevice(Vid, Pid));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !asked.isEmpty(), 5000);
    }
};

void TestUploader::init()
{
    hidfake::reset();
    delete m_uploader;
    delete m_device;
    m_device = new RV480Data;
    m_uploader = new Uploader;
    m_uploader->setDevice(m_device);
    m_uploader->setModel(&m_model);
    m_uploader->setWaitMs(20);
}

// Each step starts from the bridge's completion of the one before: every
// call returns at once, and no handler runs inside a nested event loop.
void TestUploader::stepsWithoutNestedLoop()
{
    QVERIFY(m_model.load(documentOf({{2, 3, 1}, {2, 4, 2}})));
    m_model.markModified();
    QVERIFY(m_model.checkDataValid(1));
    QVector<Uploader::State> states;
    int deepest = 0;
    connect(m_uploader, &Uploader::stateChanged, this, [&] { states << m_uploader->state(); });
    connect(m_device, &RV480Data::completed, this,
            [&] { deepest = std::max(deepest, QThread::currentThread()->loopLevel()); });
    QSignalSpy finished(m_uploader, &Uploader::finished);
    QSignalSpy progress(m_uploader, &Uploader::progress);

    QVERIFY(m_uploader->connectDevice(Vid, Pid));
    QCOMPARE(m_uploader->state(), Uploader::Waiting);
    QCOMPARE(hidfake::transfersStarted(), 0);
    QVERIFY(finished.wait(5000));
    // Only the spy's own loop runs: the completions come from it, not from
    // a loop of their own below it.
    QCOMPARE(deepest, 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(1).value<Uploader::Step>(), Uploader::Sent);
    QCOMPARE(states, (QVector<Uploader::State>{Uploader::Waiting, Uploader::QueryingVersion, Uploader::OpeningList,
                                              Uploader::SendingPorts, Uploader::SendingMouse, Uploader::ClosingList,
                                              Uploader::Finished}));
    QCOMPARE(m_uploader->message(), QStringLiteral("Save to device successfully."));
    QCOMPARE(m_uploader->sent(), 3);
    QCOMPARE(m_uploader->total(), 3);
    QCOMPARE(progress.last().at(0).toInt(), 3);
    QCOMPARE(writtenHex(), (QStringList{"41 00 00 00 00 00 00 41", "42 03 00 00 00 00 00 45",
                                        "43 00 01 01 01 80 07 38 04 09", "43 01 02 01 02 80 07 38 04 0c",
                                        "44 02 01 05 04 00 00 00 00 50", "45 03 00 00 00 00 00 48"}));
    QVERIFY(!m_model.isModified());
    QVERIFY(!m_uploader->busy());
}

// The switch is asked for its version only after the wait, 2000 ms unless
// told otherwise.
void TestUploader::waitsBeforeAsking()
{
    Uploader uploader;
    uploader.setDevice(m_device);
    uploader.setModel(&m_model);
    QCOMPARE(uploader.waitMs(), 2000);
    QVERIFY(m_model.load(documentOf({{1, 1, 1}})));
    QSignalSpy finished(&uploader, &Uploader::finished);
    QElapsedTimer took;
    took.start();
    QVERIFY(uploader.connectDevice(Vid, Pid));
    QTest::qWait(1000);
    QCOMPARE(hidfake::transfersStarted(), 0);
    QVERIFY(finished.wait(5000));
    QVERIFY2(took.elapsed() >= 1900, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(finished.at(0).at(1).value<Uploader::Step>(), Uploader::Sent);
}

// A switch that cannot be opened: the popup says so and may try again.
void TestUploader::notReady()
{
    QVERIFY(m_model.load(documentOf({{1, 1, 1}})));
    hidfake::setDeviceAttached(false);
    QSignalSpy finished(m_uploader, &Uploader::finished);
    QVERIFY(!m_uploader->connectDevice(Vid, Pid));
    QCOMPARE(m_uploader->state(), Uploader::NotReady);
    QCOMPARE(m_uploader->message(), QStringLiteral("Device connection is not ready, Please try again."));
    QTest::qWait(100);
    QVERIFY(finished.isEmpty());
    QCOMPARE(hidfake::transfersStarted(), 0);
    hidfake::setDeviceAttached(true);
    QVERIFY(m_uploader->connectDevice(Vid, Pid));
    QCOMPARE(m_uploader->state(), Uploader::Waiting);
    QVERIFY(m_uploader->message().isEmpty());
    QVERIFY(finished.wait(5000));
}

// A fresh popup ends the wait of the one before.
void TestUploader::resetEndsTheWait()
{
    QVERIFY(m_model.load(documentOf({{1, 1, 1}})));
    QVERIFY(m_uploader->connectDevice(Vid, Pid));
    QVERIFY(m_uploader->reset());
    QCOMPARE(m_uploader->state(), Uploader::Idle);
    QTest::qWait(200);
    QCOMPARE(hidfake::transfersStarted(), 0);
}

// The grid may change during the wait (the popup was hidden): it is
// validated again, and the model tells why it cannot go.
void TestUploader::validatedAtTheEndOfTheWait()
{
    QVERIFY(m_model.load(documentOf({{2, 2, 1}, {2, 3, 2}})));
    QSignalSpy invalid(&m_model, &ArrangementModel::validationFailed);
    QSignalSpy finished(m_uploader, &Uploader::finished);
    QVERIFY(m_uploader->connectDevice(Vid, Pid));
    m_model.select(m_model.cellId(2, 3));
    QVERIFY(m_model.choosePort(0));
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(1).value<Uploader::Step>(), Uploader::Validation);
    QVERIFY(m_uploader->message().isEmpty());
    QCOMPARE(invalid.count(), 1);
    QCOMPARE(invalid.at(0).at(0).toInt(), int(ArrangementModel::PortMissing));
    QCOMPARE(invalid.at(0).at(1).toInt(), 1);
    QCOMPARE(hidfake::transfersStarted(), 0);
}

void TestUploader::question_data()
{
    QTest::addColumn<bool>("carryOn");
    QTest::newRow("Continue") << true;
    QTest::newRow("Cancel") << false;
}

// Monitors within and beyond one unit's ports: the user is asked; going on
// sends the others and removes those beyond from the arrangement.
void TestUploader::question()
{
    QFETCH(bool, carryOn);
    run(documentOf({{2, 3, 1}, {2, 4, 6}, {3, 3, 2}}));
    QCOMPARE(m_uploader->state(), Uploader::Confirming);
    QCOMPARE(m_uploader->portLimit(), 4);
    QCOMPARE(m_uploader->message(),
             QStringLiteral("Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?"));
    QCOMPARE(writtenHex(), QStringList{"41 00 00 00 00 00 00 41"});
    QSignalSpy finished(m_uploader, &Uploader::finished);
    if (!carryOn) {
        m_uploader->cancel();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).value<Uploader::Step>(), Uploader::Cancelled);
        QVERIFY(m_uploader->message().isEmpty());
        QTest::qWait(100);
        QCOMPARE(writtenHex().size(), 1);
        QCOMPARE(m_model.monitorCount(), 3);
        QVERIFY(m_model.isModified());
        return;
    }
    m_uploader->saveTodevice(m_uploader->portLimit());
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(1).value<Uploader::Step>(), Uploader::Sent);
    QCOMPARE(writtenHex().mid(1), (QStringList{"42 03 00 00 00 00 00 45", "43 00 01 01 01 80 07 38 04 09",
                                               "43 01 02 02 01 80 07 38 04 0c", "44 02 01 05 04 00 00 00 00 50",
                                               "45 03 00 00 00 00 00 48"}));
    QCOMPARE(m_model.monitorCount(), 2);
    QVERIFY(!m_model.get(m_model.cellId(2, 4)).value(QStringLiteral("display")).toBool());
    QVERIFY(!m_model.isModified());
}

void TestUploader::resendBound_data()
{
    QTest::addColumn<int>("refusals");     // of the first port record; -1: a failed transfer instead
    QTest::addColumn<int>("sends");        // of that record
    QTest::addColumn<int>("step");
    QTest::newRow("accepted at once") << 0 << 1 << int(Uploader::Sent);
    QTest::newRow("refused three times") << 3 << 4 << int(Uploader::Sent);
    QTest::newRow("refused for ever") << 4 << 4 << int(Uploader::PortRecord);
    QTest::newRow("no answer: not sent again") << -1 << 1 << int(Uploader::PortRecord);
}

// A refused port record is sent again at once, at most three times; a
// record given up ends the list without the mouse record, but closed.
void TestUploader::resendBound()
{
    QFETCH(int, refusals);
    QFETCH(int, sends);
    QFETCH(int, step);
    for (int k = 1; k <= refusals; ++k)
        hidfake::refuseRecord(k);
    if (refusals < 0)
        hidfake::failWrite(3);   // version query, list open, then the record
    QSignalSpy answered(m_uploader, &Uploader::recordAnswered);
    run(documentOf({{2, 3, 1}}));
    QCOMPARE(m_uploader->state(), Uploader::Finished);
    const QString record = QStringLiteral("43 00 01 01 01 80 07 38 04 09");
    const QStringList written = writtenHex();
    QCOMPARE(written.count(record), sends);
    QCOMPARE(written.last(), step == Uploader::Sent ? QStringLiteral("45 02 00 00 00 00 00 47")
                                                    : QStringLiteral("45 00 00 00 00 00 00 45"));
    QCOMPARE(written.contains(QStringLiteral("44 01 01 05 04 00 00 00 00 4f")), step == Uploader::Sent);
    QCOMPARE(int(m_uploader->state()), int(Uploader::Finished));
    QCOMPARE(m_uploader->message(), step == Uploader::Sent ? QStringLiteral("Save to device successfully.")
                                                           : QStringLiteral("Failed to upload data."));
    QCOMPARE(m_model.isModified(), step != Uploader::Sent);
    // Each send of the record is told, with its attempt.
    for (int k = 0; k < sends; ++k) {
        QCOMPARE(answered.at(k).at(0).toInt(), 0);
        QCOMPARE(answered.at(k).at(1).toInt(), k + 1);
        QCOMPARE(answered.at(k).at(3).toBool(), refusals < 0);
    }
}

// The list never opened: nothing of the arrangement is removed.
void TestUploader::failedListOpenRemovesNothing()
{
    hidfake::refuseReport(2);
    run(documentOf({{2, 3, 1}, {2, 4, 6}}));
    QSignalSpy finished(m_uploader, &Uploader::finished);
    m_uploader->saveTodevice(m_uploader->portLimit());
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(1).value<Uploader::Step>(), Uploader::ListOpen);
    QCOMPARE(m_uploader->message(), QStringLiteral("Failed to upload data."));
    QCOMPARE(m_model.monitorCount(), 2);
    QCOMPARE(writtenHex().size(), 2);
}

// While the switch is written to, the bridge is busy (the screens keep the
// editor still) and nothing else starts.
void TestUploader::busyMeanwhile()
{
    QVERIFY(m_model.load(documentOf({{2, 3, 1}})));
    bool sawBusy = false;
    bool othersRefused = true;
    connect(m_device, &RV480Data::busyChanged, this, [&] {
        if (!m_device->busy() || m_uploader->state() != Uploader::SendingPorts)
            return;
        sawBusy = m_uploader->busy();
        othersRefused = !m_uploader->reset() && !m_uploader->connectDevice(Vid, Pid) && !m_device->heartBeat();
    });
    QSignalSpy finished(m_uploader, &Uploader::finished);
    QVERIFY(m_uploader->connectDevice(Vid, Pid));
    QVERIFY(finished.wait(5000));
    QVERIFY(sawBusy);
    QVERIFY(othersRefused);
    QCOMPARE(finished.at(0).at(1).value<Uploader::Step>(), Uploader::Sent);
    QVERIFY(!m_device->busy());
}

// The next button pressed while the start's version query still waits for
// the switch: the switch is opened once that query has ended, and the
// upload goes on from there.
void TestUploader::openWaitsForAnotherCommand()
{
    QVERIFY(m_model.load(documentOf({{2, 3, 1}})));
    QVERIFY(m_device->open(Vid, Pid));
    hidfake::delayTransfer(1, 300);
    QSignalSpy queries(m_device, &RV480Data::completed);
    m_device->startVersionQuery();
    QVERIFY(m_device->busy());
    QSignalSpy finished(m_uploader, &Uploader::finished);
    // The state when the upload first moves, and how many commands had
    // ended by then.
    int firstState = -1;
    int ended = -1;
    connect(m_uploader, &Uploader::stateChanged, this, [&] {
        if (firstState == -1) {
            firstState = m_uploader->state();
            ended = queries.size();
        }
    });
    QVERIFY(!m_uploader->connectDevice(Vid, Pid));
    QCOMPARE(m_uploader->state(), Uploader::Idle);
    QVERIFY(finished.wait(5000));
    QCOMPARE(firstState, int(Uploader::Waiting));
    QCOMPARE(ended, 1);
    QVERIFY(queries.at(0).at(1).toBool());
    QCOMPARE(finished.at(0).at(1).value<Uploader::Step>(), Uploader::Sent);
    // The start's query, then the upload's own.
    QCOMPARE(writtenHex().first(), QStringLiteral("41 00 00 00 00 00 00 41"));
    QCOMPARE(writtenHex().at(1), QStringLiteral("41 00 00 00 00 00 00 41"));
}

QTEST_GUILESS_MAIN(TestUploader)
#include "tst_uploader.moc"
