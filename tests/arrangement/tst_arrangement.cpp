// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The arrangement rules, as the tool calls them and as the screens reach them
// through the "Arrangement" singleton: the shared tables of documents and
// upload cases, the templates, the editor's placeable area, and the list
// transaction's sends against the hidapi fake.

#include "arrangement.h"
#include "rules.h"
#include "uploadplan.h"
#include "uploadsend.h"

#include "documentbytes.h"
#include "hidapi_fake.h"
#include "testbytes.h"
#include "rv480data.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

QJsonObject fixture(const char *name)
{
    QFile file(QStringLiteral(FIXTURES_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the fixture %s", name);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A report as the switch sees it: the bytes, the additive checksum, hex.
QString report(std::vector<int> bytes)
{
    int sum = 0;
    QStringList text;
    for (int b : bytes) {
        sum = (sum + b) & 0xFF;
        text << QStringLiteral("%1").arg(b & 0xFF, 2, 16, QLatin1Char('0'));
    }
    text << QStringLiteral("%1").arg(sum, 2, 16, QLatin1Char('0'));
    return text.join(QLatin1Char(' '));
}

arrangement::Document documentOf(const QJsonValue &value)
{
    arrangement::Document doc;
    const QByteArray text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (!arrangement::parseDocument(text, &doc))
        qFatal("a fixture document does not parse: %s", text.constData());
    return doc;
}

// The document a case uploads: its "document", changed as its "duringWait"
// says (what the user does in the utility while the upload waits; the
// utility then sends the grid as it is, so the tool plans that document).
arrangement::Document documentWhenSent(const QJsonObject &testCase)
{
    arrangement::Document doc = documentOf(testCase.value(QLatin1String("document")));
    const QJsonValue during = testCase.value(QLatin1String("duringWait"));
    if (during.isUndefined())
        return doc;
    const QString action = during[QLatin1String("do")].toString();
    if (action == QLatin1String("new"))
        return arrangement::Document{0, 0, 4, {}};
    const auto at = std::find_if(doc.monitors.begin(), doc.monitors.end(), [&](const arrangement::Monitor &m) {
        return m.row == during[QLatin1String("row")].toInt() && m.col == during[QLatin1String("col")].toInt();
    });
    if (at == doc.monitors.end())
        qFatal("a case changes a monitor that is not in its document");
    if (action == QLatin1String("delete"))
        doc.monitors.erase(at);
    else if (action == QLatin1String("port"))
        at->port = during[QLatin1String("port")].toInt();
    else
        qFatal("a case makes an unknown change while the upload waits: %s", qPrintable(action));
    return doc;
}

// The version text a switch answers with, from a case's switch options.
QString versionOf(const QJsonObject &sw)
{
    if (sw.contains(QLatin1String("versionBytes"))) {
        QString text;
        for (const QJsonValue &b : sw.value(QLatin1String("versionBytes")).toArray())
            text += QString::number(b.toInt());
        return text;
    }
    return QStringLiteral("1061") + QString::number(sw.value(QLatin1String("units")).toInt(1));
}

// Monitors as the screens hand them to the singleton: the grid model's
// field names, in the document's (grid) order.
QVariantList screenMonitors(const std::vector<arrangement::Monitor> &monitors)
{
    QVariantList list;
    for (const arrangement::Monitor &m : monitors) {
        list.append(QVariantMap{{QStringLiteral("row"), m.row}, {QStringLiteral("col"), m.col},
                                {QStringLiteral("width"), m.width}, {QStringLiteral("height"), m.height},
                                {QStringLiteral("portnum"), m.port}});
    }
    return list;
}

// The reports of a plan the singleton hands the screens, sent as
// saveTodevice sends them (port records, the mouse record, the close).
QStringList screenReports(const QVariantMap &plan)
{
    const int count = plan.value(QStringLiteral("listCount")).toInt();
    QStringList reports{report({0x41, 0, 0, 0, 0, 0, 0}), report({0x42, count, 0, 0, 0, 0, 0})};
    for (const QVariant &v : plan.value(QStringLiteral("records")).toList()) {
        const QVariantMap r = v.toMap();
        std::vector<int> bytes{0x43};
        for (const char *key : {"serial", "port", "row", "col", "widthLow", "widthHigh", "heightLow", "heightHigh"})
            bytes.push_back(r.value(QLatin1String(key)).toInt());
        reports << report(bytes);
    }
    const QVariantMap m = plan.value(QStringLiteral("mouse")).toMap();
    reports << report({0x44, m.value(QStringLiteral("serial")).toInt(), m.value(QStringLiteral("acceleration")).toInt(),
                       m.value(QStringLiteral("speed")).toInt(), m.value(QStringLiteral("position")).toInt(), 0, 0, 0, 0});
    reports << report({0x45, count, 0, 0, 0, 0, 0});
    return reports;
}

} // namespace

Q_DECLARE_METATYPE(QJsonObject)
Q_DECLARE_METATYPE(std::vector<arrangement::Monitor>)

class TestArrangement : public QObject
{
    Q_OBJECT

private slots:
    void documents_data();
    void documents();
    void documentEncodings_data();
    void documentEncodings();
    void completeness_data();
    void completeness();
    void portNames();
    void templates();
    void placeableArea_data();
    void placeableArea();
    void lenientMonitors_data();
    void lenientMonitors();
    void uploadCases_data();
    void uploadCases();
    void spanLimit_data();
    void spanLimit();
    void sendBoundsResends();
    void sendClosesAfterRefusedMouse();
    void sendStopsWhenListOpenFails();

private:
    RV480Data *openFake()
    {
        hidfake::reset();
        auto *device = new RV480Data(this);
        if (!device->open(0x1209, 0x0001))
            qFatal("the fake did not open");
        return device;
    }
};

void TestArrangement::documents_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("canonical");
    for (const QJsonValue &v : fixture("documents.json").value(QLatin1String("documents")).toArray()) {
        const QJsonObject d = v.toObject();
        QTest::newRow(qPrintable(d.value(QLatin1String("title")).toString()))
            << documentBytes(d.value(QLatin1String("text")).toString(), d.value(QLatin1String("encoding")).toString())
            << d.value(QLatin1String("valid")).toBool() << d.value(QLatin1String("canonical")).toString().toUtf8();
    }
}

// Every document the utility opens parses, every one it refuses does not,
// and what parses is written back as the editor writes it.
void TestArrangement::documents()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(QByteArray, canonical);
    arrangement::Document doc;
    QString reason;
    QCOMPARE(arrangement::parseDocument(text, &doc, &reason), valid);
    if (!valid) {
        QVERIFY2(!reason.isEmpty(), "a refusal says why");
        return;
    }
    QCOMPARE(arrangement::documentText(doc), canonical);
    // The written text reads back to the same arrangement.
    arrangement::Document again;
    QVERIFY(arrangement::parseDocument(canonical, &again));
    QCOMPARE(again.monitors, doc.monitors);
}

void TestArrangement::documentEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("utf8");
    // Characters of one to four UTF-8 bytes after each byte-order mark;
    // without a mark the bytes stand, broken or not. A cut-off end reads as
    // it did with Qt 5.
    QTest::newRow("no mark") << QByteArray("A\xC3\xA9\xFF") << QByteArray("A\xC3\xA9\xFF");
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF" "A\xC3\xA9") << QByteArray("A\xC3\xA9");
    QTest::newRow("UTF-8, last character cut off")
        << QByteArray("\xEF\xBB\xBF" "A\xE2\x82") << QByteArray("A\xEF\xBF\xBD\xEF\xBF\xBD");
    QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE" "A\0\xE9\0\xAC\x20\x3D\xD8\x00\xDE", 12)
                              << QByteArray("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF" "\0A\0\xE9\x20\xAC", 8) << QByteArray("A\xC3\xA9\xE2\x82\xAC");
    QTest::newRow("UTF-16, last unit cut off") << QByteArray("\xFF\xFE" "A\0B", 5) << QByteArray("A");
    QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\0\0" "A\0\0\0\x00\xF6\x01\0", 12)
                              << QByteArray("A\xF0\x9F\x98\x80");
    QTest::newRow("UTF-32BE") << QByteArray("\0\0\xFE\xFF" "\0\0\0A\0\0\x20\xAC", 12) << QByteArray("A\xE2\x82\xAC");
    QTest::newRow("UTF-32, last unit cut off") << QByteArray("\xFF\xFE\0\0" "A\0\0\0B\0", 10) << QByteArray("A");
}

// A document's text as UTF-8, whichever Qt reads it.
void TestArrangement::documentEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, utf8);
    QCOMPARE(arrangement::documentUtf8(bytes).toHex(' '), utf8.toHex(' '));
}

void TestArrangement::completeness_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    const QByteArray head = R"([{"acceleration":"0","speed":"0","position":"4","monitorlist":[)";
    auto doc = [&](const char *monitors) { return head + monitors + "]}]"; };
    QTest::newRow("complete") << doc(R"({"row":"2","col":"3","width":"800","height":"600","portnum":"1"})")
                              << int(arrangement::Completeness::Complete) << -1;
    QTest::newRow("no monitors") << doc("") << int(arrangement::Completeness::NoMonitors) << -1;
    QTest::newRow("no port and no resolution: the port counts")
        << doc(R"({"row":"2","col":"3","width":"0","height":"0","portnum":"0"})")
        << int(arrangement::Completeness::PortMissing) << 0;
    // Listed first, but row 2 comes after row 1 in grid order.
    QTest::newRow("first faulty in grid order")
        << doc(R"({"row":"2","col":"1","width":"800","height":"600","portnum":"0"},)"
               R"({"row":"1","col":"9","width":"0","height":"0","portnum":"2"})")
        << int(arrangement::Completeness::ResolutionMissing) << 0;
}

void TestArrangement::completeness()
{
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(int, index);
    arrangement::Document doc;
    QVERIFY(arrangement::parseDocument(text, &doc));
    const arrangement::Completeness c = arrangement::checkComplete(doc);
    QCOMPARE(int(c.kind), kind);
    QCOMPARE(c.index, index);
    // The select dialog's kind the screens are given: 0 port, 1 resolution.
    const QVariantMap forScreens = ArrangementRules().firstIncomplete(screenMonitors(doc.monitors));
    QCOMPARE(forScreens.value(QStringLiteral("index")).toInt(), index);
    if (index != -1)
        QCOMPARE(forScreens.value(QStringLiteral("kind")).toInt(), kind == arrangement::Completeness::PortMissing ? 0 : 1);
}

void TestArrangement::portNames()
{
    const QStringList names = {QString(), QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                               QStringLiteral("P4"), QStringLiteral("S1"), QStringLiteral("S2"),
                               QStringLiteral("S3"), QStringLiteral("S4"), QString()};
    for (int port = 0; port <= 9; ++port)
        QCOMPARE(arrangement::portName(port), names.at(port));
}

// Each template of the home page can be uploaded as it is (once
// resolutions are chosen) to the units its ports need, and reads back as
// the document it is.
void TestArrangement::templates()
{
    const ArrangementRules rules;
    for (int k = 1; k <= arrangement::TemplateCount; ++k) {
        arrangement::Document doc = arrangement::templateDocument(k);
        const int n = int(doc.monitors.size());
        QVERIFY2(n == 4 || n == 8, qPrintable(QString::number(k)));
        std::vector<int> ports;
        for (arrangement::Monitor &m : doc.monitors) {
            ports.push_back(m.port);
            m.width = 1920;
            m.height = 1080;
        }
        std::sort(ports.begin(), ports.end());
        for (int p = 1; p <= n; ++p)
            QCOMPARE(ports[size_t(p - 1)], p);
        const upload::Plan plan = upload::plan(doc, n == 4 ? QStringLiteral("10611") : QStringLiteral("10612"));
        QVERIFY2(plan.fit == upload::Plan::Fits, qPrintable(QString::number(k)));

        const QString text = rules.templateText(k);
        arrangement::Document read;
        QVERIFY(arrangement::parseDocument(text.toUtf8(), &read));
        QCOMPARE(read.monitors, arrangement::templateDocument(k).monitors);
        QCOMPARE(read.position, 0);
    }
    for (double other : {0.0, 13.0, 1.5, -1.0, std::nan("")})
        QCOMPARE(rules.templateText(other), QString());
}

// The cells the editor leaves enabled are exactly those where one more
// monitor keeps the arrangement within `ports` rows and columns, which is
// what the upload plan then accepts.
void TestArrangement::placeableArea_data()
{
    QTest::addColumn<std::vector<arrangement::Monitor>>("monitors");
    QTest::addColumn<int>("ports");
    using M = arrangement::Monitor;
    QTest::newRow("empty grid") << std::vector<M>{} << 4;
    QTest::newRow("one in the middle, one unit") << std::vector<M>{{6, 6, 0, 0, 1}} << 4;
    QTest::newRow("a row of three at the top, one unit") << std::vector<M>{{1, 2, 0, 0, 1}, {1, 3, 0, 0, 2}, {1, 4, 0, 0, 3}} << 4;
    QTest::newRow("full span, one unit") << std::vector<M>{{2, 2, 0, 0, 1}, {5, 5, 0, 0, 2}} << 4;
    QTest::newRow("corner, two units") << std::vector<M>{{11, 11, 0, 0, 1}, {10, 8, 0, 0, 2}} << 8;
}

void TestArrangement::placeableArea()
{
    QFETCH(std::vector<arrangement::Monitor>, monitors);
    QFETCH(int, ports);
    const QVariantMap area = ArrangementRules().placeableArea(screenMonitors(monitors), ports);
    for (int row = 1; row <= arrangement::GridSize; ++row) {
        for (int col = 1; col <= arrangement::GridSize; ++col) {
            const bool enabled = row >= area.value(QStringLiteral("minRow")).toInt()
                    && row <= area.value(QStringLiteral("maxRow")).toInt()
                    && col >= area.value(QStringLiteral("minCol")).toInt()
                    && col <= area.value(QStringLiteral("maxCol")).toInt();
            arrangement::Document doc;
            doc.monitors = monitors;
            doc.monitors.push_back({row, col, 1920, 1080, 0});
            const bool fits = upload::plan(doc, ports).fit != upload::Plan::TooWide;
            QVERIFY2(enabled == fits, qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(col)));
        }
    }
}

// How the editor reads a monitor of a document it is handed, whatever it
// holds: off the grid is left out, an impossible port is no port, a
// negative or missing resolution is none.
void TestArrangement::lenientMonitors_data()
{
    QTest::addColumn<QVector<double>>("in");   // row, col, port, width, height, ports
    QTest::addColumn<bool>("onGrid");
    QTest::addColumn<int>("port");
    QTest::addColumn<double>("width");
    const double nan = std::nan("");
    QTest::newRow("sound") << QVector<double>{2, 3, 5, 1920, 1080, 8} << true << 5 << 1920.0;
    QTest::newRow("edges of the grid") << QVector<double>{11, 1, 8, 0, 0, 8} << true << 8 << 0.0;
    QTest::newRow("row 0") << QVector<double>{0, 3, 1, 1920, 1080, 8} << false << 1 << 1920.0;
    QTest::newRow("column 12") << QVector<double>{2, 12, 1, 1920, 1080, 8} << false << 1 << 1920.0;
    QTest::newRow("half a row") << QVector<double>{2.5, 3, 1, 1920, 1080, 8} << false << 1 << 1920.0;
    QTest::newRow("no row") << QVector<double>{nan, 3, 1, 1920, 1080, 8} << false << 1 << 1920.0;
    QTest::newRow("secondary port, one unit") << QVector<double>{2, 3, 5, 1920, 1080, 4} << true << 0 << 1920.0;
    QTest::newRow("port 9") << QVector<double>{2, 3, 9, 1920, 1080, 8} << true << 0 << 1920.0;
    QTest::newRow("half a port") << QVector<double>{2, 3, 1.5, 1920, 1080, 8} << true << 0 << 1920.0;
    QTest::newRow("negative width") << QVector<double>{2, 3, 1, -1, 1080, 8} << true << 1 << 0.0;
    QTest::newRow("no width") << QVector<double>{2, 3, 1, nan, 1080, 8} << true << 1 << 0.0;
}

void TestArrangement::lenientMonitors()
{
    QFETCH(QVector<double>, in);
    QFETCH(bool, onGrid);
    QFETCH(int, port);
    QFETCH(double, width);
    const QVariantMap m = ArrangementRules().readMonitor(in[0], in[1], in[2], in[3], in[4], int(in[5]));
    QCOMPARE(m.value(QStringLiteral("onGrid")).toBool(), onGrid);
    QCOMPARE(m.value(QStringLiteral("port")).toInt(), port);
    QCOMPARE(m.value(QStringLiteral("width")).toDouble(), width);
}

void TestArrangement::uploadCases_data()
{
    QTest::addColumn<QJsonObject>("testCase");
    for (const QJsonValue &v : fixture("upload-cases.json").value(QLatin1String("cases")).toArray()) {
        const QJsonObject c = v.toObject();
        // Cases decided by the switch's behaviour run under the virtual
        // switch only (the tool's and the utility's tests).
        const QJsonObject sw = c.value(QLatin1String("switch")).toObject();
        if (c.value(QLatin1String("switch")).isNull() || sw.contains(QLatin1String("unplugAfter"))
                || sw.contains(QLatin1String("refuseRecord")) || sw.contains(QLatin1String("stallAfter")))
            continue;
        QTest::newRow(qPrintable(c.value(QLatin1String("name")).toString())) << c;
    }
}

// The plan of every case of the table shared with the utility: whether it is
// stopped before the switch is asked, its fit and message, and for the
// cases the switch accepts at once, every report after the version query.
void TestArrangement::uploadCases()
{
    QFETCH(QJsonObject, testCase);
    const arrangement::Document doc = documentWhenSent(testCase);
    const QString outcome = testCase.value(QLatin1String("outcome")).toString();
    const QString message = testCase.value(QLatin1String("message")).toString();
    const QJsonObject sw = testCase.value(QLatin1String("switch")).toObject();

    const arrangement::Completeness complete = arrangement::checkComplete(doc);
    if (outcome == QLatin1String("invalid-file")) {
        QCOMPARE(arrangement::completenessText(complete.kind), message);
        return;
    }
    QCOMPARE(int(complete.kind), int(arrangement::Completeness::Complete));

    const upload::Plan plan = upload::plan(doc, versionOf(sw));
    // What the editor's checkDeviceNum and saveTodevice are given.
    const ArrangementRules rules;
    const QVariantMap forScreens = rules.uploadPlan(screenMonitors(doc.monitors), rules.portLimit(versionOf(sw)),
                                                    doc.acceleration, doc.speed, doc.position);
    const char *const fitNames[] = {"fits", "partial", "portsBeyond", "tooWide"};
    QCOMPARE(forScreens.value(QStringLiteral("fit")).toString(), QString::fromLatin1(fitNames[plan.fit]));
    if (outcome == QLatin1String("does-not-fit")) {
        QCOMPARE(upload::fitText(plan.fit), message);
        return;
    }
    QCOMPARE(forScreens.value(QStringLiteral("dropped")).toList().size(), int(plan.dropped.size()));
    QCOMPARE(outcome, QStringLiteral("uploaded"));
    QCOMPARE(plan.fit == upload::Plan::Partial, testCase.value(QLatin1String("confirm")).toBool());

    QStringList reports{report({0x41, 0, 0, 0, 0, 0, 0}), report({0x42, plan.listCount, 0, 0, 0, 0, 0})};
    for (const upload::PortRecord &r : plan.records)
        reports << report({0x43, r.serial, r.port, r.row, r.col, r.width & 0xFF, r.width >> 8, r.height & 0xFF,
                           r.height >> 8});
    reports << report({0x44, plan.mouse.serial, plan.mouse.acceleration, plan.mouse.speed, plan.mouse.position,
                       0, 0, 0, 0});
    reports << report({0x45, plan.listCount, 0, 0, 0, 0, 0});
    QStringList expected;
    for (const QJsonValue &r : testCase.value(QLatin1String("received")).toArray())
        expected << r.toString();
    QCOMPARE(reports, expected);
    QCOMPARE(screenReports(forScreens), expected);
}

void TestArrangement::spanLimit_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("lastCol");
    QTest::addColumn<int>("fit");
    QTest::newRow("one unit, four columns") << "10611" << 4 << int(upload::Plan::Fits);
    QTest::newRow("one unit, five columns") << "10611" << 5 << int(upload::Plan::TooWide);
    QTest::newRow("two units, eight columns") << "10612" << 8 << int(upload::Plan::Fits);
    QTest::newRow("two units, nine columns") << "10612" << 9 << int(upload::Plan::TooWide);
    QTest::newRow("no unit") << "10610" << 1 << int(upload::Plan::TooWide);
}

void TestArrangement::spanLimit()
{
    QFETCH(QString, version);
    QFETCH(int, lastCol);
    QFETCH(int, fit);
    arrangement::Document doc;
    doc.monitors = {{3, 1, 1920, 1080, 1}};
    if (lastCol > 1)
        doc.monitors.push_back({3, lastCol, 1920, 1080, 2});
    const upload::Plan plan = upload::plan(doc, version);
    QCOMPARE(int(plan.fit), fit);
    if (fit == upload::Plan::Fits) {
        QCOMPARE(plan.records.back().col, lastCol);
        QCOMPARE(plan.records.front().row, 1);
    }
}

// A port record refused every time: four sends, no mouse record, and the
// list closed with the count of records accepted (none).
void TestArrangement::sendBoundsResends()
{
    RV480Data *device = openFake();
    for (int k = 1; k <= 10; ++k)
        hidfake::refuseRecord(k);
    arrangement::Document doc;
    doc.monitors = {{2, 3, 1920, 1080, 1}, {2, 4, 1280, 1024, 2}};
    const upload::Plan plan = upload::plan(doc, QStringLiteral("10611"));
    int progressCalls = 0;
    const upload::Result result = upload::send(*device, plan, [&](const upload::Progress &p) {
        ++progressCalls;
        QCOMPARE(p.kind, upload::Progress::Port);
        QCOMPARE(p.attempt, progressCalls);
        QVERIFY(!p.accepted);
    });
    QVERIFY(!result.ok);
    QCOMPARE(result.failedStep, QStringLiteral("port record"));
    QCOMPARE(result.sends, upload::MaxRecordResends + 1);
    QCOMPARE(progressCalls, upload::MaxRecordResends + 1);
    const QStringList sent = writtenHex();
    const QString record = report({0x43, 0, 1, 1, 1, 0x80, 0x07, 0x38, 0x04});
    QCOMPARE(sent, QStringList({report({0x42, 3, 0, 0, 0, 0, 0}), record, record, record, record,
                                report({0x45, 0, 0, 0, 0, 0, 0})}));
}

void TestArrangement::sendClosesAfterRefusedMouse()
{
    RV480Data *device = openFake();
    hidfake::refuseRecord(2);   // the mouse record of a one-monitor list
    arrangement::Document doc;
    doc.acceleration = 1;
    doc.speed = 3;
    doc.position = 5;
    doc.monitors = {{1, 1, 800, 600, 4}};
    const upload::Result result = upload::send(*device, upload::plan(doc, QStringLiteral("10611")));
    QVERIFY(!result.ok);
    QCOMPARE(result.failedStep, QStringLiteral("mouse record"));
    const std::vector<hidfake::Bytes> sent = hidfake::writtenReports();
    QCOMPARE(int(sent.size()), 4);
    QCOMPARE(hexOf(sent[2]), report({0x44, 1, 1, 3, 5, 0, 0, 0, 0}));
    QCOMPARE(hexOf(sent[3]), report({0x45, 1, 0, 0, 0, 0, 0}));
}

void TestArrangement::sendStopsWhenListOpenFails()
{
    RV480Data *device = openFake();
    hidfake::refuseReport(1);
    arrangement::Document doc;
    doc.monitors = {{1, 1, 800, 600, 1}};
    const upload::Result result = upload::send(*device, upload::plan(doc, QStringLiteral("10611")));
    QVERIFY(!result.ok);
    QCOMPARE(result.failedStep, QStringLiteral("list open"));
    QCOMPARE(int(hidfake::writtenReports().size()), 1);
}

QTEST_GUILESS_MAIN(TestArrangement)
#include "tst_arrangement.moc"
