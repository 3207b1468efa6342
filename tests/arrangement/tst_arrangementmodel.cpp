// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout editor's state and rules (ArrangementModel): placing, the
// effective range, ports, resolutions, orientation, deleting, validation,
// building the grid from a document, and profiles through the file
// protection. The screens show what this model holds; the cases here are
// those the screens' own tests used to reach through the grid.

#include "arrangement.h"
#include "arrangementmodel.h"
#include "fileencrypt.h"
#include "outputfile.h"
#include "profilefile.h"
#include "qmlregistration.h"

#include "documentbytes.h"

#include <QFile>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

QString resourceText()
{
    QFile file(QStringLiteral(RESOLUTIONS_JSON));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", RESOLUTIONS_JSON);
    return QString::fromUtf8(file.readAll());
}

// A monitor as the tests write it: row, column, port, width, height.
struct M
{
    int row, col, port, width, height;
};

QString documentOf(const QVector<M> &monitors, const QString &mouse = QStringLiteral("\"0\",\"speed\":\"0\",\"position\":\"4\""))
{
    QStringList list;
    for (const M &m : monitors) {
        list << QStringLiteral("{\"row\":\"%1\",\"col\":\"%2\",\"width\":\"%3\",\"height\":\"%4\",\"portnum\":\"%5\"}")
                    .arg(m.row).arg(m.col).arg(m.width).arg(m.height).arg(m.port);
    }
    return QStringLiteral("[{\"acceleration\":%1,\"monitorlist\":[%2]}]").arg(mouse, list.join(QLatin1Char(',')));
}

// Which cells a rule says are in reach.
using Range = std::function<bool(int row, int col)>;

Range around(int row, int col, int span)
{
    return [=](int r, int c) { return std::abs(r - row) <= span && std::abs(c - col) <= span; };
}

} // namespace

Q_DECLARE_METATYPE(M)
Q_DECLARE_METATYPE(Range)

class TestArrangementModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placing_data();
    void placing();
    void spanLimits_data();
    void spanLimits();
    void mostMonitors_data();
    void mostMonitors();
    void freedPortReused_data();
    void freedPortReused();
    void choosingPorts();
    void resolutionFillsMonitorsWithoutOne();
    void orientationSwap();
    void resolutionList_data();
    void resolutionList();
    void unparsableResourceKeepsList();
    void validationOrder_data();
    void validationOrder();
    void validationPassesInGridOrder();
    void validationWithoutMonitors_data();
    void validationWithoutMonitors();
    void relativePositions();
    void deleting();
    void statusListSelects();
    void building_data();
    void building();
    void portInUseRule_data();
    void portInUseRule();
    void openAndSave();
    void openReadsAsTheTool_data();
    void openReadsAsTheTool();
    void openRefuses_data();
    void openRefuses();
    void saveFailure();
    void resolutionResource();
    void fromQml();

private:
    // A new arrangement with the utility's resolution list.
    void fresh(ArrangementModel &model, int maxPort = 8)
    {
        model.setMaxPort(maxPort);
        model.setResolutionJson(resourceText());
        model.clear();
    }

    QVariantMap cell(const ArrangementModel &model, int row, int col) const
    {
        return model.get(model.cellId(row, col));
    }

    // The user picks an entry of the resolution list by its text.
    void choose(ArrangementModel &model, const QString &text)
    {
        ResolutionModel *list = model.resolutionModel();
        for (int i = 0; i < list->count(); ++i) {
            if (list->entry(i) == text) {
                model.chooseResolution(i);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no resolution entry ") + text));
    }

    // Places a monitor at (row, col); with a resolution, the user picks it
    // before and after, as on the screen.
    void place(ArrangementModel &model, int row, int col, const QString &resolution = QString())
    {
        if (!resolution.isEmpty())
            choose(model, resolution);
        const int before = model.monitorCount();
        model.place(model.cellId(row, col));
        QVERIFY2(model.monitorCount() == before + 1, qPrintable(QStringLiteral("placed at %1,%2").arg(row).arg(col)));
        if (!resolution.isEmpty())
            choose(model, resolution);
    }

    void checkRange(const ArrangementModel &model, const Range &inReach)
    {
        for (int r = 1; r <= 11; ++r) {
            for (int c = 1; c <= 11; ++c)
                QVERIFY2(cell(model, r, c).value(QStringLiteral("enable")).toBool() == inReach(r, c),
                         qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
        }
    }

    QVector<int> placedPorts(const ArrangementModel &model) const
    {
        QVector<int> ports;
        for (int i = 0; i < ArrangementModel::CellCount; ++i) {
            if (model.get(i).value(QStringLiteral("display")).toBool())
                ports << model.get(i).value(QStringLiteral("portnum")).toInt();
        }
        return ports;
    }

    bool portEnabled(const ArrangementModel &model, int port) const
    {
        return model.portModel()->get(port).value(QStringLiteral("enable")).toBool();
    }

    QString currentEntry(const ArrangementModel &model) const
    {
        return model.resolutionModel()->entry(model.resolutionIndex());
    }
};

void TestArrangementModel::initTestCase()
{
    // The file protection's work files go to a folder of the test's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestArrangementModel::placing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("entry 0, landscape") << 2 << 3 << QString() << false << 0 << 0;
    QTest::newRow("1920 * 1080") << 6 << 6 << "1920 * 1080" << false << 1920 << 1080;
    QTest::newRow("portrait") << 11 << 1 << "1024 * 1280" << true << 1024 << 1280;
    QTest::newRow("corner") << 1 << 11 << QString() << false << 0 << 0;
}

// The first monitor takes port 1, the current entry and orientation; the
// cells more than 7 rows or columns away turn grey.
void TestArrangementModel::placing()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, entry);
    QFETCH(bool, vertical);
    QFETCH(int, width);
    QFETCH(int, height);
    ArrangementModel model;
    fresh(model);
    if (vertical)
        model.setOrientation(QStringLiteral("v"));
    QCOMPARE(model.orientation(), vertical ? QStringLiteral("v") : QStringLiteral("h"));
    if (!entry.isEmpty())
        choose(model, entry);
    QVERIFY(!model.isModified());

    QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy ports(model.portModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy modified(&model, &ArrangementModel::modifiedChanged);
    const int id = model.cellId(row, col);
    model.place(id);

    const QVariantMap m = model.get(id);
    QVERIFY(m.value(QStringLiteral("display")).toBool());
    QVERIFY(m.value(QStringLiteral("bgcolor")).toBool());
    QVERIFY(m.value(QStringLiteral("showborder")).toBool());
    QCOMPARE(m.value(QStringLiteral("bordercolor")).toInt(), 1);
    QCOMPARE(m.value(QStringLiteral("portnum")).toInt(), 1);
    QCOMPARE(m.value(QStringLiteral("portname")).toString(), QStringLiteral("P1"));
    QCOMPARE(m.value(QStringLiteral("width")).toInt(), width);
    QCOMPARE(m.value(QStringLiteral("height")).toInt(), height);
    QCOMPARE(m.value(QStringLiteral("orientation")).toString(), vertical ? QStringLiteral("v") : QStringLiteral("h"));
    QCOMPARE(model.monitorCount(), 1);
    QCOMPARE(model.selection(), id);
    QCOMPARE(model.statusPort(), 1);
    QVERIFY(model.isModified());
    QCOMPARE(modified.count(), 1);
    QVERIFY(!portEnabled(model, 1));
    QVERIFY(portEnabled(model, 0));
    QVERIFY(portEnabled(model, 2));
    checkRange(model, around(row, col, 7));

    // The views learn of it: the cell's roles and the port records.
    bool told = false;
    for (const QList<QVariant> &args : qAsConst(cells)) {
        const QModelIndex from = args.at(0).toModelIndex();
        const QModelIndex to = args.at(1).toModelIndex();
        const QVector<int> roles = args.at(2).value<QVector<int>>();
        told = told || (from.row() <= id && id <= to.row() && roles.contains(ArrangementModel::DisplayRole));
    }
    QVERIFY(told);
    QVERIFY(!ports.isEmpty());
}

void TestArrangementModel::spanLimits_data()
{
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QVector<QPoint>>("blocked");
    QTest::addColumn<Range>("inReach");
    // Points are (row, column).
    QTest::newRow("columns 3 and 10") << QPoint(2, 3) << QPoint(2, 10)
                                      << QVector<QPoint>{{2, 1}, {2, 2}, {5, 11}}
                                      << Range([](int r, int c) { return c >= 3 && c <= 10 && r <= 9; });
    QTest::newRow("rows 2 and 9") << QPoint(2, 5) << QPoint(9, 5) << QVector<QPoint>{{1, 5}, {10, 4}, {11, 6}}
                                  << Range([](int r, int) { return r >= 2 && r <= 9; });
}

void TestArrangementModel::spanLimits()
{
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(QVector<QPoint>, blocked);
    QFETCH(Range, inReach);
    ArrangementModel model;
    fresh(model);
    place(model, first.x(), first.y(), QStringLiteral("1920 * 1080"));
    place(model, second.x(), second.y());
    checkRange(model, inReach);
    for (const QPoint &p : blocked) {
        model.place(model.cellId(p.x(), p.y()));
        QVERIFY(!cell(model, p.x(), p.y()).value(QStringLiteral("display")).toBool());
        QCOMPARE(model.monitorCount(), 2);
    }
}

void TestArrangementModel::mostMonitors_data()
{
    QTest::addColumn<int>("maxPort");
    QTest::newRow("two units") << 8;
    QTest::newRow("one unit") << 4;
}

// No more monitors than ports; they take the ports in order, and the one
// unit's range is 3 cells each way.
void TestArrangementModel::mostMonitors()
{
    QFETCH(int, maxPort);
    ArrangementModel model;
    fresh(model, maxPort);
    QCOMPARE(model.portModel()->count(), maxPort + 1);
    place(model, 3, 3, QStringLiteral("800 * 600"));
    if (maxPort == 4)
        checkRange(model, around(3, 3, 3));
    for (int i = 1; i < maxPort; ++i)
        place(model, 3 + i / 4, 3 + i % 4);
    QVector<int> expected;
    for (int p = 1; p <= maxPort; ++p)
        expected << p;
    QCOMPARE(placedPorts(model), expected);
    model.place(model.cellId(5, 6));
    QVERIFY(!cell(model, 5, 6).value(QStringLiteral("display")).toBool());
    QCOMPARE(model.monitorCount(), maxPort);
}

void TestArrangementModel::freedPortReused_data()
{
    QTest::addColumn<bool>("byUnselect");
    QTest::newRow("Unselected, then S1") << true;
    QTest::newRow("deleted") << false;
}

// A port that becomes free is the one the next monitor takes; a monitor
// without a port must get one before the next is placed.
void TestArrangementModel::freedPortReused()
{
    QFETCH(bool, byUnselect);
    ArrangementModel model;
    fresh(model);
    place(model, 3, 3, QStringLiteral("1920 * 1080"));
    place(model, 3, 4);
    place(model, 3, 5);
    const int middle = model.cellId(3, 4);
    if (byUnselect) {
        model.select(middle);
        QVERIFY(model.choosePort(0));
        QCOMPARE(cell(model, 3, 4).value(QStringLiteral("portnum")).toInt(), 0);
        QCOMPARE(cell(model, 3, 4).value(QStringLiteral("portname")).toString(), QStringLiteral("Unselected"));
        QVERIFY(portEnabled(model, 2));
        QVERIFY(portEnabled(model, 0));
        QCOMPARE(model.statusPort(), 0);

        QSignalSpy invalid(&model, &ArrangementModel::validationFailed);
        model.place(model.cellId(4, 4));
        QVERIFY(!cell(model, 4, 4).value(QStringLiteral("display")).toBool());
        QCOMPARE(invalid.count(), 1);
        QCOMPARE(invalid.at(0).at(0).toInt(), int(ArrangementModel::PortMissing));
        QCOMPARE(invalid.at(0).at(1).toInt(), 0);
        // The faulty monitor is selected in red.
        QCOMPARE(model.selection(), middle);
        QCOMPARE(cell(model, 3, 4).value(QStringLiteral("bordercolor")).toInt(), 0);

        QVERIFY(model.choosePort(5));
        QCOMPARE(cell(model, 3, 4).value(QStringLiteral("portname")).toString(), QStringLiteral("S1"));
        QCOMPARE(model.statusPort(), 5);
    } else {
        model.select(middle);
        model.remove(middle);
        QVERIFY(!cell(model, 3, 4).value(QStringLiteral("display")).toBool());
    }
    place(model, 4, 4);
    QCOMPARE(cell(model, 4, 4).value(QStringLiteral("portnum")).toInt(), 2);
}

// Only a free port (or the monitor's own) can be chosen; nothing changes
// otherwise.
void TestArrangementModel::choosingPorts()
{
    ArrangementModel model;
    fresh(model);
    QVERIFY2(!model.choosePort(1), "no selection");
    place(model, 2, 2, QStringLiteral("1920 * 1080"));
    place(model, 2, 3);
    model.markSaved();
    QVERIFY2(!model.choosePort(1), "port 1 is used by the other monitor");
    QVERIFY2(!model.choosePort(9), "no port 9");
    QVERIFY2(!model.choosePort(-1), "no port -1");
    QCOMPARE(cell(model, 2, 3).value(QStringLiteral("portnum")).toInt(), 2);
    QCOMPARE(placedPorts(model), (QVector<int>{1, 2}));
    QVERIFY(!model.isModified());
    QVERIFY(model.choosePort(2));
    QVERIFY2(model.isModified(), "choosing the own port counts as an edit");
    QVERIFY(model.choosePort(8));
    QCOMPARE(cell(model, 2, 3).value(QStringLiteral("portname")).toString(), QStringLiteral("S4"));
    QVERIFY(portEnabled(model, 2));
    QVERIFY(!portEnabled(model, 8));
}

// Choosing a resolution for one monitor also gives it to every monitor
// without one; a later choice changes the selected monitor only.
void TestArrangementModel::resolutionFillsMonitorsWithoutOne()
{
    ArrangementModel model;
    model.setResolutionJson(resourceText());
    QVERIFY(model.loadTemplate(1));
    QCOMPARE(model.monitorCount(), 4);
    QVERIFY(!model.isModified());
    choose(model, QStringLiteral("1920 * 1080"));
    for (int col = 3; col <= 6; ++col) {
        QCOMPARE(cell(model, 2, col).value(QStringLiteral("width")).toInt(), 1920);
        QCOMPARE(cell(model, 2, col).value(QStringLiteral("height")).toInt(), 1080);
    }
    QVERIFY(model.isModified());
    model.place(model.cellId(2, 4));
    choose(model, QStringLiteral("1280 * 720"));
    QCOMPARE(cell(model, 2, 4).value(QStringLiteral("width")).toInt(), 1280);
    QCOMPARE(cell(model, 2, 3).value(QStringLiteral("width")).toInt(), 1920);
    QCOMPARE(cell(model, 2, 5).value(QStringLiteral("width")).toInt(), 1920);
    // Entry 0 takes the selected monitor's resolution away, only its own.
    model.chooseResolution(0);
    QCOMPARE(cell(model, 2, 4).value(QStringLiteral("width")).toInt(), 0);
    QCOMPARE(cell(model, 2, 3).value(QStringLiteral("width")).toInt(), 1920);
}

// The list keeps its position when the orientation changes: 1920 × 1080
// becomes 1080 × 1920 and back; a selected monitor shows its own.
void TestArrangementModel::orientationSwap()
{
    ArrangementModel model;
    fresh(model);
    place(model, 3, 3, QStringLiteral("1920 * 1080"));
    const int position = model.resolutionIndex();
    model.setOrientation(QStringLiteral("v"));
    QCOMPARE(cell(model, 3, 3).value(QStringLiteral("width")).toInt(), 1080);
    QCOMPARE(cell(model, 3, 3).value(QStringLiteral("height")).toInt(), 1920);
    QCOMPARE(cell(model, 3, 3).value(QStringLiteral("orientation")).toString(), QStringLiteral("v"));
    QCOMPARE(model.resolutionIndex(), position);
    QCOMPARE(currentEntry(model), QStringLiteral("1080 * 1920"));
    model.setOrientation(QStringLiteral("h"));
    QCOMPARE(cell(model, 3, 3).value(QStringLiteral("width")).toInt(), 1920);
    QCOMPARE(currentEntry(model), QStringLiteral("1920 * 1080"));

    model.setOrientation(QStringLiteral("v"));
    place(model, 3, 4);
    QCOMPARE(cell(model, 3, 4).value(QStringLiteral("orientation")).toString(), QStringLiteral("v"));
    model.setOrientation(QStringLiteral("h"));
    QCOMPARE(cell(model, 3, 4).value(QStringLiteral("width")).toInt(), 1920);
    model.select(model.cellId(3, 3));
    QCOMPARE(model.orientation(), QStringLiteral("v"));
    QCOMPARE(currentEntry(model), QStringLiteral("1080 * 1920"));

    // The current orientation again, or a word that is none, changes nothing.
    model.markSaved();
    model.setOrientation(QStringLiteral("v"));
    model.setOrientation(QStringLiteral("x"));
    QVERIFY(!model.isModified());
}

void TestArrangementModel::resolutionList_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("landscape") << R"([{"width":800,"height":600},{"width":"1920","height":"1080"}])" << "h"
                               << QStringList{"Select Resolution", "800 * 600", "1920 * 1080"};
    QTest::newRow("portrait") << R"([{"width":800,"height":600}])" << "v"
                              << QStringList{"Select Resolution", "600 * 800"};
    QTest::newRow("odd elements") << R"([null, 5, "x", {"width":1920}, {"width":1.5e3,"height":true}])" << "h"
                                  << QStringList{"Select Resolution", "1920 * undefined", "1500 * true"};
    // Not even "Select Resolution" without a readable resource.
    QTest::newRow("not JSON") << "[{" << "h" << QStringList{};
    QTest::newRow("not a list") << R"({"width":800})" << "h" << QStringList{};
}

void TestArrangementModel::resolutionList()
{
    QFETCH(QString, resource);
    QFETCH(QString, orientation);
    QFETCH(QStringList, entries);
    ArrangementModel model;
    model.setResolutionJson(resource);
    model.clear();
    model.setOrientation(orientation);
    QStringList got;
    for (int i = 0; i < model.resolutionModel()->count(); ++i)
        got << model.resolutionModel()->get(i).value(QStringLiteral("resolution")).toString();
    QCOMPARE(got, entries);
    QCOMPARE(model.resolutionIndex(), entries.isEmpty() ? -1 : 0);
    if (!entries.isEmpty())
        return;
    // A monitor placed then has no resolution, and validation says so.
    QSignalSpy invalid(&model, &ArrangementModel::validationFailed);
    model.place(model.cellId(2, 2));
    QCOMPARE(cell(model, 2, 2).value(QStringLiteral("width")).toInt(), 0);
    QVERIFY(!model.checkDataValid(1));
    QCOMPARE(invalid.last().at(0).toInt(), int(ArrangementModel::ResolutionMissing));
}

// A resource text that does not parse leaves the list as it was.
void TestArrangementModel::unparsableResourceKeepsList()
{
    ArrangementModel model;
    fresh(model);
    const int count = model.resolutionModel()->count();
    QVERIFY(count > 1);
    const QString second = model.resolutionModel()->get(1).value(QStringLiteral("resolution")).toString();
    model.setResolutionJson(QStringLiteral("not json"));
    model.setOrientation(QStringLiteral("v"));
    QCOMPARE(model.resolutionModel()->count(), count);
    QCOMPARE(model.resolutionModel()->get(1).value(QStringLiteral("resolution")).toString(), second);
}

void TestArrangementModel::validationOrder_data()
{
    QTest::addColumn<QVector<M>>("monitors");
    QTest::addColumn<QPoint>("faulty");
    QTest::addColumn<int>("fault");
    QTest::newRow("resolution missing in row 1 before port missing in row 2")
        << QVector<M>{{1, 5, 2, 0, 0}, {2, 3, 0, 1920, 1080}} << QPoint(1, 5) << int(ArrangementModel::ResolutionMissing);
    QTest::newRow("port missing in row 1 before resolution missing in row 2")
        << QVector<M>{{2, 3, 1, 0, 0}, {1, 5, 0, 1920, 1080}} << QPoint(1, 5) << int(ArrangementModel::PortMissing);
    QTest::newRow("left to right within a row")
        << QVector<M>{{3, 2, 1, 0, 0}, {3, 6, 0, 800, 600}} << QPoint(3, 2) << int(ArrangementModel::ResolutionMissing);
    QTest::newRow("neither: the port counts") << QVector<M>{{4, 4, 0, 0, 0}} << QPoint(4, 4)
                                              << int(ArrangementModel::PortMissing);
}

// The first faulty monitor in grid order wins, whatever its kind: it is
// selected in red and monitor_list is emptied.
void TestArrangementModel::validationOrder()
{
    QFETCH(QVector<M>, monitors);
    QFETCH(QPoint, faulty);
    QFETCH(int, fault);
    ArrangementModel model;
    model.setResolutionJson(resourceText());
    QVERIFY(model.load(documentOf(monitors)));
    QSignalSpy invalid(&model, &ArrangementModel::validationFailed);
    QVERIFY(!model.checkDataValid(0));
    QVERIFY(model.monitorList().isEmpty());
    QCOMPARE(model.selection(), model.cellId(faulty.x(), faulty.y()));
    QVERIFY(cell(model, faulty.x(), faulty.y()).value(QStringLiteral("showborder")).toBool());
    QCOMPARE(cell(model, faulty.x(), faulty.y()).value(QStringLiteral("bordercolor")).toInt(), 0);
    QCOMPARE(invalid.count(), 1);
    QCOMPARE(invalid.at(0).at(0).toInt(), fault);
}

void TestArrangementModel::validationPassesInGridOrder()
{
    ArrangementModel model;
    QVERIFY(model.load(documentOf({{4, 2, 3, 800, 600}, {1, 6, 1, 800, 600}, {1, 2, 2, 800, 600}, {4, 1, 4, 800, 600}})));
    QSignalSpy invalid(&model, &ArrangementModel::validationFailed);
    QSignalSpy listed(&model, &ArrangementModel::monitor_listChanged);
    QVERIFY(model.checkDataValid(0));
    QCOMPARE(model.monitorList(), (QVector<int>{1, 5, 33, 34}));
    QCOMPARE(model.property("monitor_list").toList(), (QVariantList{1, 5, 33, 34}));
    QCOMPARE(listed.count(), 1);
    QVERIFY(invalid.isEmpty());
}

void TestArrangementModel::validationWithoutMonitors_data()
{
    QTest::addColumn<int>("saveMode");
    QTest::newRow("save") << 0;
    QTest::newRow("upload") << 1;
}

void TestArrangementModel::validationWithoutMonitors()
{
    QFETCH(int, saveMode);
    ArrangementModel model;
    fresh(model);
    QSignalSpy invalid(&model, &ArrangementModel::validationFailed);
    QVERIFY(!model.checkDataValid(saveMode));
    QCOMPARE(invalid.count(), 1);
    QCOMPARE(invalid.at(0).at(0).toInt(), int(ArrangementModel::NoMonitors));
    QCOMPARE(invalid.at(0).at(1).toInt(), saveMode);
}

void TestArrangementModel::relativePositions()
{
    ArrangementModel model;
    QVERIFY(model.load(documentOf({{3, 4, 1, 800, 600}, {5, 2, 2, 800, 600}})));
    QCOMPARE(cell(model, 3, 4).value(QStringLiteral("relative_row")).toInt(), 3);
    QVERIFY(model.checkDataValid(0));
    model.reCalculationPosition();
    QCOMPARE(cell(model, 3, 4).value(QStringLiteral("relative_row")).toInt(), 1);
    QCOMPARE(cell(model, 3, 4).value(QStringLiteral("relative_col")).toInt(), 3);
    QCOMPARE(cell(model, 5, 2).value(QStringLiteral("relative_row")).toInt(), 3);
    QCOMPARE(cell(model, 5, 2).value(QStringLiteral("relative_col")).toInt(), 1);
}

// Deleting the selected monitor leaves no selection and no lit port, and
// the range follows the monitors that remain (the whole grid for none).
void TestArrangementModel::deleting()
{
    ArrangementModel model;
    fresh(model);
    place(model, 6, 11, QStringLiteral("1920 * 1080"));
    place(model, 6, 10);
    place(model, 1, 10);
    // A monitor that is not selected goes without touching the selection.
    model.select(model.cellId(6, 10));
    model.remove(model.cellId(1, 10));
    QCOMPARE(model.selection(), model.cellId(6, 10));
    model.select(model.cellId(6, 11));
    model.markSaved();
    model.remove(model.cellId(6, 11));
    const QVariantMap gone = cell(model, 6, 11);
    QVERIFY(!gone.value(QStringLiteral("display")).toBool());
    QVERIFY(!gone.value(QStringLiteral("bgcolor")).toBool());
    QVERIFY(!gone.value(QStringLiteral("showborder")).toBool());
    QCOMPARE(gone.value(QStringLiteral("portnum")).toInt(), 0);
    QCOMPARE(gone.value(QStringLiteral("portname")).toString(), QStringLiteral("Unselected"));
    QCOMPARE(model.selection(), -1);
    QCOMPARE(model.statusPort(), 0);
    QCOMPARE(model.monitorCount(), 1);
    QVERIFY(portEnabled(model, 1));
    QVERIFY(model.isModified());
    checkRange(model, around(6, 10, 7));
    model.remove(model.cellId(6, 10));
    QCOMPARE(model.monitorCount(), 0);
    checkRange(model, [](int, int) { return true; });
    // An empty cell: nothing happens.
    model.markSaved();
    model.remove(model.cellId(6, 10));
    QCOMPARE(model.monitorCount(), 0);
    QVERIFY(!model.isModified());
}

void TestArrangementModel::statusListSelects()
{
    ArrangementModel model;
    QVERIFY(model.loadTemplate(12));
    QCOMPARE(model.selection(), model.cellId(1, 3));
    QCOMPARE(model.statusPort(), 1);
    model.selectPort(7);
    QCOMPARE(model.selection(), model.cellId(3, 4));
    QCOMPARE(model.statusPort(), 7);
    QVERIFY(cell(model, 3, 4).value(QStringLiteral("showborder")).toBool());
    QVERIFY(!cell(model, 1, 3).value(QStringLiteral("showborder")).toBool());
    // A port without a monitor changes nothing.
    QVERIFY(model.choosePort(0));
    model.selectPort(7);
    QCOMPARE(model.selection(), model.cellId(3, 4));
    QCOMPARE(model.statusPort(), 0);
}

void TestArrangementModel::building_data()
{
    QTest::addColumn<QVariant>("document");
    QTest::addColumn<int>("maxPort");
    // Placed monitors in grid order: row, column, port, width, height.
    QTest::addColumn<QVector<M>>("placed");
    QTest::addColumn<QPoint>("selected");
    QTest::addColumn<QVector<int>>("mouse");  // acceleration, speed, position

    QTest::newRow("new") << QVariant(QString()) << 8 << QVector<M>{} << QPoint() << QVector<int>{0, 0, 4};
    QTest::newRow("profile: the first listed is selected")
        << QVariant(documentOf({{5, 2, 2, 1080, 1920}, {3, 4, 1, 1920, 1080}}, R"("1","speed":"7","position":"2")"))
        << 8 << QVector<M>{{3, 4, 1, 1920, 1080}, {5, 2, 2, 1080, 1920}} << QPoint(5, 2) << QVector<int>{1, 7, 2};
    QTest::newRow("odd entries are read as the editor reads them")
        << QVariant(QString::fromLatin1(R"([{"acceleration":"1","speed":" 3 ","position":"x","monitorlist":[)"
                                        R"({"row":"0","col":"3","width":"800","height":"600","portnum":"1"},)"
                                        R"({"row":2.5,"col":"3","portnum":"1"},)"
                                        R"({"row":"2","col":"3","width":"-5","height":"","portnum":"9"},)"
                                        R"({"row":"2","col":"3","width":"800","height":"600","portnum":"2"},)"
                                        R"({"row":2,"col":4,"width":800,"height":600,"portnum":"0x3"},)"
                                        R"({"row":"2","col":"5","width":"600","height":"800","portnum":3},)"
                                        R"({"row":"2","col":"6","width":"800","height":"600"}]}])"))
        << 8 << QVector<M>{{2, 3, 0, 0, 0}, {2, 4, 3, 800, 600}, {2, 5, 0, 600, 800}, {2, 6, 0, 800, 600}}
        << QPoint(2, 3) << QVector<int>{1, 3, 0};
    QTest::newRow("one unit: secondary ports are none, a fifth monitor is left out")
        << QVariant(documentOf({{1, 1, 5, 800, 600}, {1, 2, 1, 800, 600}, {1, 3, 2, 800, 600},
                                {1, 4, 3, 800, 600}, {2, 1, 4, 800, 600}}))
        << 4 << QVector<M>{{1, 1, 0, 800, 600}, {1, 2, 1, 800, 600}, {1, 3, 2, 800, 600}, {1, 4, 3, 800, 600}}
        << QPoint(1, 1) << QVector<int>{0, 0, 4};
    QTest::newRow("not JSON: no monitors, pointer settings 0") << QVariant(QStringLiteral("[{")) << 8 << QVector<M>{}
                                                              << QPoint() << QVector<int>{0, 0, 0};
    QTest::newRow("no monitor list") << QVariant(QStringLiteral(R"([{"speed":"5"}])")) << 8 << QVector<M>{}
                                     << QPoint() << QVector<int>{0, 0, 0};
    // As a screen hands it over: an array of one object, values as numbers.
    const QVariantMap monitor{{"row", 4}, {"col", 4}, {"width", 1280}, {"height", 1024}, {"portnum", 6}};
    const QVariantMap profile{{"acceleration", 1}, {"speed", 10}, {"position", 5},
                              {"monitorlist", QVariantList{monitor}}};
    QTest::newRow("a screen's value") << QVariant(QVariantList{profile}) << 8 << QVector<M>{{4, 4, 6, 1280, 1024}}
                                      << QPoint(4, 4) << QVector<int>{1, 10, 5};
}

// Building the grid from a document: monitors are placed as listed (the
// first listed selected), a grid built counts as saved, and the range
// follows them.
void TestArrangementModel::building()
{
    QFETCH(QVariant, document);
    QFETCH(int, maxPort);
    QFETCH(QVector<M>, placed);
    QFETCH(QPoint, selected);
    QFETCH(QVector<int>, mouse);
    ArrangementModel model;
    fresh(model, maxPort);
    // Something to be replaced.
    place(model, 9, 9, QStringLiteral("800 * 600"));
    model.setOrientation(QStringLiteral("v"));
    model.setSpeed(9);

    model.load(document);
    QVector<M> got;
    QVector<arrangement::Monitor> monitors;
    for (int i = 0; i < ArrangementModel::CellCount; ++i) {
        const QVariantMap c = model.get(i);
        if (!c.value(QStringLiteral("display")).toBool())
            continue;
        const int w = c.value(QStringLiteral("width")).toInt();
        const int h = c.value(QStringLiteral("height")).toInt();
        got.append({c.value(QStringLiteral("row")).toInt(), c.value(QStringLiteral("col")).toInt(),
                    c.value(QStringLiteral("portnum")).toInt(), w, h});
        QCOMPARE(c.value(QStringLiteral("orientation")).toString(), w >= h ? QStringLiteral("h") : QStringLiteral("v"));
        arrangement::Monitor m;
        m.row = c.value(QStringLiteral("row")).toInt();
        m.col = c.value(QStringLiteral("col")).toInt();
        monitors.append(m);
    }
    QCOMPARE(got.size(), placed.size());
    for (int k = 0; k < placed.size(); ++k) {
        const M &a = got.at(k);
        const M &b = placed.at(k);
        QVERIFY2(a.row == b.row && a.col == b.col && a.port == b.port && a.width == b.width && a.height == b.height,
                 qPrintable(QStringLiteral("monitor %1: %2,%3 port %4 %5x%6").arg(k).arg(a.row).arg(a.col).arg(a.port)
                                .arg(a.width).arg(a.height)));
    }
    QCOMPARE(model.monitorCount(), placed.size());
    QCOMPARE(model.selection(), selected.isNull() ? -1 : model.cellId(selected.x(), selected.y()));
    QCOMPARE(model.acceleration(), mouse.at(0));
    QCOMPARE(model.speed(), mouse.at(1));
    QCOMPARE(model.position(), mouse.at(2));
    QVERIFY(!model.isModified());
    QVERIFY(model.monitorList().isEmpty());
    QCOMPARE(model.portModel()->count(), maxPort + 1);
    const arrangement::Bounds area = arrangement::placeableArea(
        std::vector<arrangement::Monitor>(monitors.begin(), monitors.end()), maxPort);
    checkRange(model, [&](int r, int c) {
        return r >= area.minRow && r <= area.maxRow && c >= area.minCol && c <= area.maxCol;
    });
    if (document.toString().isEmpty() && document.userType() == QMetaType::QString) {
        QCOMPARE(model.orientation(), QStringLiteral("h"));
        QCOMPARE(model.resolutionIndex(), 0);
    }
}

void TestArrangementModel::portInUseRule_data()
{
    // Steps: "place R C", "select R C", "port P", "remove R C", "resolution
    // TEXT", "load DOC", "template N", "new", "valid".
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("placing, choosing, deleting")
        << QStringList{"resolution 1920 * 1080", "place 2 2", "place 2 3", "place 2 4", "port 0", "port 7",
                       "select 2 2", "port 3", "port 4", "remove 2 3", "place 3 3", "place 3 4", "remove 2 2"};
    QTest::newRow("a taken port cannot be chosen")
        << QStringList{"resolution 800 * 600", "place 5 5", "place 5 6", "port 1", "select 5 5", "port 2", "port 8",
                       "select 5 6", "port 8"};
    QTest::newRow("building from documents")
        << QStringList{"load " + documentOf({{2, 2, 1, 800, 600}, {2, 3, 1, 800, 600}, {2, 4, 0, 800, 600}}),
                       "port 1", "select 2 3", "port 2", "template 12", "remove 1 4", "place 1 4", "new",
                       "resolution 800 * 600", "place 4 4"};
    QTest::newRow("validation selecting") << QStringList{"place 2 2", "place 2 3", "port 0", "valid", "place 3 3",
                                                         "select 2 2", "remove 2 2", "place 6 6"};
}

// The one rule that used to be kept by hand in four places: a port record
// is disabled exactly while a placed monitor uses the port, record 0 never,
// and no two monitors share a port. Checked after every step.
void TestArrangementModel::portInUseRule()
{
    QFETCH(QStringList, steps);
    ArrangementModel model;
    fresh(model);
    QSignalSpy told(model.portModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model.portModel(), &QAbstractItemModel::modelReset);
    QVector<bool> before;
    for (int p = 0; p <= 8; ++p)
        before << portEnabled(model, p);

    for (const QString &step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        const QString what = w.at(0);
        auto at = [&](int k) { return model.cellId(w.at(k).toInt(), w.at(k + 1).toInt()); };
        if (what == QLatin1String("place"))
            model.place(at(1));
        else if (what == QLatin1String("select"))
            model.select(at(1));
        else if (what == QLatin1String("port"))
            model.choosePort(w.at(1).toInt());
        else if (what == QLatin1String("remove"))
            model.remove(at(1));
        else if (what == QLatin1String("resolution"))
            choose(model, step.mid(11));
        else if (what == QLatin1String("load"))
            model.load(step.mid(5));
        else if (what == QLatin1String("template"))
            model.loadTemplate(w.at(1).toInt());
        else if (what == QLatin1String("new"))
            model.clear();
        else if (what == QLatin1String("valid"))
            model.checkDataValid(0);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));

        QVector<int> users(9, 0);
        for (int i = 0; i < ArrangementModel::CellCount; ++i) {
            const QVariantMap c = model.get(i);
            if (c.value(QStringLiteral("display")).toBool())
                ++users[c.value(QStringLiteral("portnum")).toInt()];
        }
        for (int p = 0; p <= model.maxPort(); ++p) {
            const QString where = QStringLiteral("after \"%1\", port %2").arg(step).arg(p);
            QVERIFY2(portEnabled(model, p) == (p == 0 || users.at(p) == 0), qPrintable(where));
            QVERIFY2(p == 0 || users.at(p) <= 1, qPrintable(where + QStringLiteral(" is used twice")));
            // A view showing the records learns of every change.
            if (portEnabled(model, p) != before.at(p)) {
                bool notified = !reset.isEmpty();
                for (const QList<QVariant> &args : qAsConst(told)) {
                    notified = notified || (args.at(0).toModelIndex().row() <= p && p <= args.at(1).toModelIndex().row()
                                            && args.at(2).value<QVector<int>>().contains(PortModel::EnableRole));
                }
                QVERIFY2(notified, qPrintable(where + QStringLiteral(" changed unannounced")));
            }
            before[p] = portEnabled(model, p);
        }
        told.clear();
        reset.clear();
    }
}

// A profile saved by the editor holds the bytes the tool writes for the
// same arrangement, and opens again as it was.
void TestArrangementModel::openAndSave()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("desk.dl"));
    ArrangementModel model;
    model.setResolutionJson(resourceText());
    QVERIFY(model.load(documentOf({{5, 2, 2, 1080, 1920}, {3, 4, 1, 1920, 1080}}, R"("1","speed":"7","position":"2")")));
    model.markModified();
    QVERIFY(model.checkDataValid(0));
    QCOMPARE(model.save(QUrl::fromLocalFile(path).toString()), ArrangementModel::Ok);
    QVERIFY(!model.isModified());
    // The relative positions were filled on the way.
    QCOMPARE(cell(model, 5, 2).value(QStringLiteral("relative_row")).toInt(), 3);

    fileEncrypt protection;
    QVERIFY(protection.decrypt_file(path));
    QFile plain(fileEncrypt::plainWorkFilePath());
    QVERIFY(plain.open(QIODevice::ReadOnly));
    const QByteArray saved = plain.readAll();
    plain.close();
    protection.delete_tempfile();
    arrangement::Document doc;
    QVERIFY(arrangement::parseDocument(saved, &doc));
    QCOMPARE(saved, arrangement::documentText(doc));
    QCOMPARE(QString::fromUtf8(saved), model.document());
    QCOMPARE(int(doc.monitors.size()), 2);
    QCOMPARE(doc.speed, 7);

    ArrangementModel again;
    QCOMPARE(again.open(path), ArrangementModel::Ok);
    QCOMPARE(again.document(), model.document());
    QCOMPARE(again.selection(), again.cellId(3, 4));
    QVERIFY(!again.isModified());
}

void TestArrangementModel::openReadsAsTheTool_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::newRow("UTF-8") << "utf-8";
    QTest::newRow("UTF-8 with its mark") << "utf-8-bom";
    QTest::newRow("UTF-16, little end first") << "utf-16le-bom";
    QTest::newRow("UTF-16, big end first") << "utf-16be-bom";
}

// A profile opens with the grid the tool reads from the same file, in any
// encoding the tool takes; filedata holds the document as it stands there.
void TestArrangementModel::openReadsAsTheTool()
{
    QFETCH(QString, encoding);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("desk.dl"));
    const QString text = documentOf({{3, 3, 5, 1024, 1280}, {2, 4, 1, 1280, 1024}}, R"("1","speed":"7","position":"3")");
    QString reason;
    QCOMPARE(outputfile::writeProfile(QFile::encodeName(path), documentBytes(text, encoding), outputfile::Options(),
                                      &reason),
             outputfile::Result::Written);
    const profilefile::Profile tool = profilefile::read(QFile::encodeName(path));
    QVERIFY2(tool.status == profilefile::Status::Ok, qPrintable(tool.reason));

    ArrangementModel model;
    model.setResolutionJson(resourceText());
    QCOMPARE(model.open(QUrl::fromLocalFile(path).toString()), ArrangementModel::Ok);
    QCOMPARE(model.document().toUtf8(), arrangement::documentText(tool.document));
    QCOMPARE(model.monitorCount(), 2);
    QCOMPARE(model.filedata().toList(), tool.json.toVariantList());
    QCOMPARE(model.selection(), model.cellId(3, 3));
    QCOMPARE(cell(model, 3, 3).value(QStringLiteral("orientation")).toString(), QStringLiteral("v"));
}

void TestArrangementModel::openRefuses_data()
{
    QTest::addColumn<QByteArray>("content");    // written as it is, or protected when "plain:" starts it
    QTest::addColumn<int>("status");
    QTest::newRow("missing") << QByteArray() << int(ArrangementModel::Unreadable);
    QTest::newRow("not protected") << QByteArray("[{\"monitorlist\":[]}]") << int(ArrangementModel::Invalid);
    QTest::newRow("protected, but no profile")
        << QByteArray("plain:[{\"acceleration\":\"1\",\"speed\":\"5\",\"position\":\"4\",\"monitorlist\":"
                      "[{\"row\":\"12\",\"col\":\"1\",\"width\":\"0\",\"height\":\"0\",\"portnum\":\"1\"}]}]")
        << int(ArrangementModel::Invalid);
}

// A file that is not a profile changes nothing.
void TestArrangementModel::openRefuses()
{
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.dl"));
    if (content.startsWith("plain:")) {
        QFile plain(fileEncrypt::plainWorkFilePath());
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write(content.mid(6));
        plain.close();
        QVERIFY(fileEncrypt().encrypt_file(path));
    } else if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ArrangementModel model;
    fresh(model);
    place(model, 4, 4, QStringLiteral("800 * 600"));
    const QString before = model.document();
    QCOMPARE(int(model.open(path)), status);
    QCOMPARE(model.document(), before);
    QVERIFY(model.isModified());
}

void TestArrangementModel::saveFailure()
{
    QTemporaryDir dir;
    ArrangementModel model;
    fresh(model);
    place(model, 4, 4, QStringLiteral("800 * 600"));
    const QString path = dir.filePath(QStringLiteral("no/such/folder/desk.dl"));
    QCOMPARE(model.save(path), ArrangementModel::Unwritable);
    QVERIFY(model.isModified());
    QVERIFY(!QFile::exists(path));
}

// The protected resource beside the program reads back as the list it
// was made from.
void TestArrangementModel::resolutionResource()
{
    ArrangementModel model;
    QVERIFY(!model.loadResolutionResource(QStringLiteral("/nonexistent/resolution.res")));
    QCOMPARE(model.resolutionJson(), QString());
    QVERIFY(model.loadResolutionResource(QStringLiteral(RESOLUTION_RES)));
    QCOMPARE(QJsonDocument::fromJson(model.resolutionJson().toUtf8()), QJsonDocument::fromJson(resourceText().toUtf8()));
    QVERIFY(!model.resolutionJson().isEmpty());
}

// The screens reach the model, its port and resolution lists and its enums
// by the names they have always used.
void TestArrangementModel::fromQml()
{
    registerArrangementRules();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral(R"(
        import QtQml 2.2
        import Orva.Arrangement 1.0
        ArrangementModel {
            property string result
            function run(resources) {
                resolutionJson = resources
                clear()
                chooseResolution(2)
                place(cellId(3, 4))
                var cell = get(cellId(3, 4))
                return [count, curmonitornum, m_index, cell.portname, cell.width, cell.display,
                        portModel.count, portModel.get(1).enable, portModel.get(2).name,
                        resModel.count, resModel.get(0).resolution, s_orientation, status_port,
                        ArrangementModel.PortMissing, ArrangementModel.NoMonitors, modified].join("|")
            }
        })"), QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(object.data(), "run", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, resourceText())));
    QCOMPARE(result.toString(), QStringLiteral("121|1|25|P1|1024|true|9|false|P2|26|Select Resolution|h|1|0|2|true"));
}

QTEST_GUILESS_MAIN(TestArrangementModel)
#include "tst_arrangementmodel.moc"
