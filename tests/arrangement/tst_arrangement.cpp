// The tool's document and upload rules: the shared tables of documents and
// upload cases, and the list transaction's sends against the hidapi fake.

#include "arrangement.h"
#include "uploadplan.h"

#include "hidapi_fake.h"
#include "testbytes.h"
#include "rv480data.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>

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

} // namespace

Q_DECLARE_METATYPE(QJsonObject)

class TestArrangement : public QObject
{
    Q_OBJECT

private slots:
    void documents_data();
    void documents();
    void completeness_data();
    void completeness();
    void portNames();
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
            << d.value(QLatin1String("text")).toString().toUtf8() << d.value(QLatin1String("valid")).toBool()
            << d.value(QLatin1String("canonical")).toString().toUtf8();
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
}

void TestArrangement::portNames()
{
    const QStringList names = {QString(), QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                               QStringLiteral("P4"), QStringLiteral("S1"), QStringLiteral("S2"),
                               QStringLiteral("S3"), QStringLiteral("S4"), QString()};
    for (int port = 0; port <= 9; ++port)
        QCOMPARE(arrangement::portName(port), names.at(port));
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
    if (outcome == QLatin1String("does-not-fit")) {
        QCOMPARE(upload::fitText(plan.fit), message);
        return;
    }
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
