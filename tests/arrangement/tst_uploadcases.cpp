// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The upload cases shared with the screens and the rv480dl tool
// (tests/fixtures/upload-cases.json), run against the Uploader and the
// ArrangementModel through the real hidapi under the virtual switch. Each
// case has its own run, with the switch set up as the case says (none when
// its "switch" is null); ORVA_UPLOAD_CASE names it, ORVA_UPLOAD_CASES the
// table. The steps are the screens': the profile is opened, "Save to
// device" validates, the popup opens the switch and waits, the user may
// change the grid meanwhile and answers the port-limit question.

#include "arrangement.h"
#include "arrangementmodel.h"
#include "deviceids.h"
#include "fileencrypt.h"
#include "rv480data.h"
#include "uploader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The exact text of the port-limit question, compared with the uploader's message whenever a case
// expects a confirmation.
const QString ConfirmText =
    QStringLiteral("Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?");

// The reports the virtual switch received so far; empty without one.
QStringList received()
{
    // Without VIRTUAL_SWITCH_JSON the run has no switch, so the list is empty; an unreadable state
    // file also gives an empty list.
    const QString path = qEnvironmentVariable("VIRTUAL_SWITCH_JSON");
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList reports;
    // The reports are read in the order of the switch's "received" array, one "report" string per
    // entry; a missing array reads as empty.
    for (const QJsonValue &r : QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("received")).toArray())
        reports << r.toObject().value(QLatin1String("report")).toString();
    return reports;
}

// The whole state of the virtual switch as JSON; an empty object when the file cannot be read, so
// later lookups give empty values and false.
QJsonObject switchState()
{
    QFile file(qEnvironmentVariable("VIRTUAL_SWITCH_JSON"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Each process runs one case: initTestCase picks it from the table, and uploadCase plays it
// through.
class TestUploadCases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uploadCase();

private:
    // The single case of the table whose "name" equals ORVA_UPLOAD_CASE.
    QJsonObject m_case;
};

void TestUploadCases::initTestCase()
{
    // Test mode points QStandardPaths at Qt's test locations instead of the user's, before any
    // work file is written.
    QStandardPaths::setTestModeEnabled(true);
    const QString name = qEnvironmentVariable("ORVA_UPLOAD_CASE");
    QFile table(qEnvironmentVariable("ORVA_UPLOAD_CASES"));
    QVERIFY2(!name.isEmpty(), "ORVA_UPLOAD_CASE names the case");
    QVERIFY2(table.open(QIODevice::ReadOnly), "ORVA_UPLOAD_CASES names the table");
    // The check below fails both an unknown name and a duplicate one; with duplicates, m_case
    // holds the last match.
    int found = 0;
    for (const QJsonValue &c : QJsonDocument::fromJson(table.readAll()).object().value(QLatin1String("cases")).toArray()) {
        if (c[QLatin1String("name")].toString() == name) {
            m_case = c.toObject();
            ++found;
        }
    }
    QCOMPARE(found, 1);
}

void TestUploadCases::uploadCase()
{
    const QJsonObject &c = m_case;
    const QString context = c[QLatin1String("name")].toString() + QStringLiteral(" (")
            + c[QLatin1String("title")].toString() + QStringLiteral("): ");
    // Prefixes each failure text with the case's name and title, so a failing case is easy to
    // identify in the output.
    auto why = [&](const char *what) { return qPrintable(context + QLatin1String(what)); };
    const QString outcome = c[QLatin1String("outcome")].toString();
    const QString message = c[QLatin1String("message")].toString();
    // A JSON null under "switch" means the case runs without a virtual switch; the next line
    // checks that the environment agrees.
    const bool withSwitch = !c[QLatin1String("switch")].isNull();
    QCOMPARE(!qEnvironmentVariable("VIRTUAL_SWITCH_JSON").isEmpty(), withSwitch);

    // The profile is opened as the screens open it.
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("upload-case.dl"));
    // The plain work file is closed when its scope ends, before encrypt_file turns it into the
    // profile that the model opens.
    const QByteArray document = QJsonDocument(c[QLatin1String("document")].toArray()).toJson(QJsonDocument::Compact);
    {
        QFile plain(fileEncrypt::plainWorkFilePath());
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write(document);
    }
    QVERIFY(fileEncrypt().encrypt_file(profile));
    ArrangementModel model;
    QCOMPARE(model.open(profile), ArrangementModel::Ok);
    // The model must hold as many monitors as the "monitorlist" of the document's first entry.
    QCOMPARE(model.monitorCount(), c[QLatin1String("document")][0][QLatin1String("monitorlist")].toArray().size());
    // Marked modified so that the check near the end can tell whether the upload, or a save during
    // the wait, cleared the flag.
    model.markModified();

    RV480Data device;
    Uploader uploader;
    uploader.setDevice(&device);
    uploader.setModel(&model);
    // The wait is 100 ms instead of the default 2000 ms, so the grid change below still falls
    // inside it.
    uploader.setWaitMs(100);
    QSignalSpy invalid(&model, &ArrangementModel::validationFailed);
    QSignalSpy finished(&uploader, &Uploader::finished);
    QSignalSpy asked(&uploader, &Uploader::confirmRequested);
    // An undefined value means the case makes no change while the upload waits.
    const QJsonValue during = c[QLatin1String("duringWait")];
    bool savedBeforeSending = false;
    QString lastMessage;

    // "Save to device": the arrangement is checked before the popup opens.
    if (outcome == QLatin1String("invalid-file") && during.isUndefined()) {
        // An invalid file with no later change fails validation at once, so the popup never opens
        // and the switch is never contacted.
        QVERIFY2(!model.checkDataValid(1), why("no popup"));
    } else {
        QVERIFY2(model.checkDataValid(1), why("the popup opens"));
        const bool opened = uploader.connectDevice(orva::SwitchVendorId, orva::SwitchProductId);
        if (outcome == QLatin1String("no-switch")) {
            QVERIFY(!opened);
            // Waiting 300 ms, three times the upload's wait, shows that a failed open starts
            // nothing; the not-ready text is kept for the final comparison.
            QCOMPARE(uploader.state(), Uploader::NotReady);
            QCOMPARE(uploader.message(), message);
            QTest::qWait(300);
            QVERIFY2(finished.isEmpty(), why("no upload is started"));
            lastMessage = uploader.message();
        } else {
            QVERIFY2(opened, why("the switch opens"));
            QCOMPARE(uploader.state(), Uploader::Waiting);
            if (!during.isUndefined()) {
                // "new" empties the grid. Any other action first places the monitor at the case's
                // row and column, then deletes it or sets its port.
                const QString action = during[QLatin1String("do")].toString();
                if (action == QLatin1String("new")) {
                    model.clear();
                    QCOMPARE(model.monitorCount(), 0);
                } else {
                    const int id = model.cellId(during[QLatin1String("row")].toInt(), during[QLatin1String("col")].toInt());
                    QVERIFY2(model.get(id).value(QStringLiteral("display")).toBool(), why("a monitor to change"));
                    model.place(id);
                    if (action == QLatin1String("delete"))
                        model.remove(id);
                    else if (action == QLatin1String("port"))
                        QVERIFY(model.choosePort(during[QLatin1String("port")].toInt()));
                    else
                        QFAIL(why("an unknown change while waiting"));
                }
                // The change must land before the 100 ms wait ends, so the uploader validates the
                // changed grid rather than the original one.
                QVERIFY2(uploader.state() == Uploader::Waiting, why("the change is made while the upload waits"));
                // A change that saved the arrangement leaves it unmodified even if nothing is sent
                // afterwards.
                savedBeforeSending = !model.isModified();
            }
            QTRY_VERIFY2_WITH_TIMEOUT(!finished.isEmpty() || !asked.isEmpty(), why("the upload ends or asks"), 6000);
        }
    }

    if (c[QLatin1String("confirm")].toBool()) {
        QCOMPARE(asked.count(), 1);
        QCOMPARE(uploader.state(), Uploader::Confirming);
        QCOMPARE(uploader.message(), ConfirmText);
        const QString answer = c[QLatin1String("answer")].toString();
        if (answer == QLatin1String("continue")) {
            // Continuing sends up to the port limit; the uploader then finishes, successfully or
            // not, within six seconds.
            uploader.saveTodevice(uploader.portLimit());
            QTRY_VERIFY2_WITH_TIMEOUT(!finished.isEmpty(), why("the upload ends"), 6000);
        } else {
            QCOMPARE(answer, QStringLiteral("cancel"));
            // The question text is kept before cancel, since cancelling clears the uploader's
            // message.
            lastMessage = uploader.message();
            uploader.cancel();
        }
    } else {
        QVERIFY2(asked.isEmpty(), why("no question"));
    }

    // What the user is shown last: the select dialog or an alert from the
    // validation, the uploader's result, or the question / not-ready text.
    if (c.contains(QLatin1String("select"))) {
        // A select case expects exactly one validation failure carrying that code. PortMissing
        // maps to its own text, and every other code maps to ResolutionMissing.
        QCOMPARE(invalid.count(), 1);
        QCOMPARE(invalid.last().at(0).toInt(), c[QLatin1String("select")].toInt());
        const auto kind = invalid.last().at(0).toInt() == ArrangementModel::PortMissing
                ? arrangement::Completeness::PortMissing : arrangement::Completeness::ResolutionMissing;
        QCOMPARE(arrangement::completenessText(kind), message);
    } else if (!invalid.isEmpty()) {
        // A validation failure without "select" must be NoMonitors with 1 as its second argument,
        // and the case must expect the alert icon 0.
        QCOMPARE(invalid.last().at(0).toInt(), int(ArrangementModel::NoMonitors));
        QCOMPARE(invalid.last().at(1).toInt(), 1);
        QCOMPARE(arrangement::completenessText(arrangement::Completeness::NoMonitors), message);
        QCOMPARE(c[QLatin1String("icon")].toInt(), 0);
    } else if (c.contains(QLatin1String("icon"))) {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(uploader.message(), message);
        // Icon 1 stands for success: finished's first argument must be true exactly then.
        QCOMPARE(finished.last().at(0).toBool(), c[QLatin1String("icon")].toInt() == 1);
    } else {
        QCOMPARE(lastMessage, message);
    }

    // Where it ended, in the uploader's words.
    if (!finished.isEmpty()) {
        const auto step = finished.last().at(1).value<Uploader::Step>();
        // Maps each outcome to the steps it may end at. An outcome missing from the map gives an
        // empty list, so the check fails.
        const QMap<QString, QList<Uploader::Step>> steps{
            {QStringLiteral("uploaded"), {Uploader::Sent}},
            {QStringLiteral("does-not-fit"), {Uploader::TooWide, Uploader::PortsBeyond, Uploader::Cancelled}},
            {QStringLiteral("refused"),
             {Uploader::Version, Uploader::ListOpen, Uploader::PortRecord, Uploader::MouseRecord, Uploader::ListClose}},
            {QStringLiteral("invalid-file"), {Uploader::Validation}},
        };
        QVERIFY2(steps.value(outcome).contains(step), why("the step the upload ended at"));
    }

    // The arrangement counts as saved only after an upload or a save made during the wait; a
    // cancelled question, for example, leaves it modified.
    QCOMPARE(!model.isModified(), outcome == QLatin1String("uploaded") || savedBeforeSending);

    if (withSwitch) {
        const QStringList reports = received();
        QStringList expected;
        for (const QJsonValue &r : c[QLatin1String("received")].toArray())
            expected << r.toString();
        // The switch must have received exactly the case's reports, in the same order.
        QCOMPARE(reports, expected);
        // A list close the switch received must have closed the list.
        const int closes = int(std::count_if(reports.begin(), reports.end(),
                                             [](const QString &r) { return r.startsWith(QLatin1String("45 ")); }));
        // A close, or a successful upload, requires the switch's last list to be closed and no
        // list to be left open.
        if (closes > 0 || outcome == QLatin1String("uploaded")) {
            const QJsonObject state = switchState();
            QVERIFY2(closes > 0, why("an upload ends with a list close"));
            QVERIFY(!state.value(QLatin1String("lists")).toArray().isEmpty());
            QVERIFY2(state.value(QLatin1String("lists")).toArray().last()[QLatin1String("closed")].toBool(),
                     why("the switch accepted the list close"));
            QVERIFY2(!state.value(QLatin1String("listOpen")).toBool(), why("no list is left open"));
        }
    }
    // The monitor count afterwards reflects any removals beyond the port limit and any change made
    // during the wait.
    QCOMPARE(model.monitorCount(), c[QLatin1String("monitorsAfter")].toInt());
}

QTEST_GUILESS_MAIN(TestUploadCases)
#include "tst_uploadcases.moc"
