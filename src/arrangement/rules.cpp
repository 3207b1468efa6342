// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules.h"

#include "arrangement.h"
#include "uploadplan.h"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>


namespace {

// A missing or non-numeric key reads as 0 through toInt, and the port comes from the key
// "portnum", not "port".
arrangement::Monitor monitorOf(const QVariant &value)
{
    const QVariantMap m = value.toMap();
    arrangement::Monitor monitor;
    monitor.row = m.value(QStringLiteral("row")).toInt();
    monitor.col = m.value(QStringLiteral("col")).toInt();
    monitor.width = m.value(QStringLiteral("width")).toInt();
    monitor.height = m.value(QStringLiteral("height")).toInt();
    monitor.port = m.value(QStringLiteral("portnum")).toInt();
    return monitor;
}

// In the order given: the library sorts nothing here.
std::vector<arrangement::Monitor> monitorsOf(const QVariantList &list)
{
    std::vector<arrangement::Monitor> monitors;
    // A list size is never negative, so the cast to size_t cannot wrap.
    monitors.reserve(static_cast<size_t>(list.size()));
    for (const QVariant &value : list)
        monitors.push_back(monitorOf(value));
    return monitors;
}

QVariantMap cellMap(int row, int col)
{
    return {{QStringLiteral("row"), row}, {QStringLiteral("col"), col}};
}

// TooWide breaks out to the final return, which also catches any value outside the enum, so a name
// is always returned.
QString fitName(upload::Plan::Fit fit)
{
    switch (fit) {
    case upload::Plan::Fits:
        return QStringLiteral("fits");
    case upload::Plan::Partial:
        return QStringLiteral("partial");
    case upload::Plan::PortsBeyond:
        return QStringLiteral("portsBeyond");
    case upload::Plan::TooWide:
        break;
    }
    return QStringLiteral("tooWide");
}

} // namespace

ArrangementRules::ArrangementRules(QObject *parent)
    : QObject(parent)
{
}

// These getters back CONSTANT properties, so QML reads them without any change signal.
int ArrangementRules::gridSize() const
{
    return arrangement::GridSize;
}

int ArrangementRules::maxMonitors() const
{
    return arrangement::MaxMonitors;
}

int ArrangementRules::portsPerUnit() const
{
    return upload::PortsPerUnit;
}

int ArrangementRules::maxRecordResends() const
{
    return upload::MaxRecordResends;
}

// QML passes JavaScript numbers as doubles, and wholeWithin runs first, so the int cast only sees
// accepted values; 2.5 or 0 gives "".
QString ArrangementRules::templateText(double number) const
{
    if (!arrangement::wholeWithin(number, 1, arrangement::TemplateCount))
        return QString();
    // The library's document text is decoded as UTF-8 before it reaches QML.
    return QString::fromUtf8(arrangement::documentText(arrangement::templateDocument(static_cast<int>(number))));
}

QString ArrangementRules::documentText(int acceleration, int speed, int position, const QVariantList &monitors) const
{
    arrangement::Document document;
    document.acceleration = acceleration;
    document.speed = speed;
    document.position = position;
    // The list order is kept as given, so the saved text follows the screens' order.
    document.monitors = monitorsOf(monitors);
    return QString::fromUtf8(arrangement::documentText(document));
}

QString ArrangementRules::portName(int port) const
{
    return arrangement::portName(port);
}

// The grid spans only the template's bounding box: monitors at (2,3) with port 1 and (3,4) with
// port 2 give rows 2..3 and columns 3..4, so [[name of port 1, ""], ["", name of port 2]].
QVariantList ArrangementRules::templateRows(double number) const
{
    QVariantList rows;
    if (!arrangement::wholeWithin(number, 1, arrangement::TemplateCount))
        return rows;
    const std::vector<arrangement::Monitor> monitors = arrangement::templateDocument(static_cast<int>(number)).monitors;
    const arrangement::Bounds box = arrangement::bounds(monitors);
    for (int row = box.minRow; row <= box.maxRow; ++row) {
        QStringList names;
        for (int col = box.minCol; col <= box.maxCol; ++col) {
            // Each cell does a linear search, so the cost is cells times monitors; if two monitors
            // share a cell, the first in the list wins.
            const auto at = std::find_if(monitors.begin(), monitors.end(),
                                         [row, col](const arrangement::Monitor &m) { return m.row == row && m.col == col; });
            names << (at == monitors.end() ? QString() : arrangement::portName(at->port));
        }
        rows.append(names);
    }
    return rows;
}

QVariantMap ArrangementRules::readMonitor(double row, double col, double port, double width, double height,
                                          int ports) const
{
    // Only port is turned into an int. Row and column go back as given even when onGrid is false,
    // and width and height keep their fractions. Comparisons with NaN are false, so a NaN width or
    // height becomes 0.0.
    return {
        {QStringLiteral("onGrid"), arrangement::wholeWithin(row, 1, arrangement::GridSize) && arrangement::wholeWithin(col, 1, arrangement::GridSize)},
        {QStringLiteral("row"), row},
        {QStringLiteral("col"), col},
        {QStringLiteral("port"), arrangement::wholeWithin(port, 1, ports) ? static_cast<int>(port) : 0},
        {QStringLiteral("width"), width >= 0 ? width : 0.0},
        {QStringLiteral("height"), height >= 0 ? height : 0.0},
    };
}

QVariantMap ArrangementRules::placeableArea(const QVariantList &monitors, int ports) const
{
    const arrangement::Bounds area = arrangement::placeableArea(monitorsOf(monitors), ports);
    return {{QStringLiteral("minRow"), area.minRow}, {QStringLiteral("maxRow"), area.maxRow},
            {QStringLiteral("minCol"), area.minCol}, {QStringLiteral("maxCol"), area.maxCol}};
}

QVariantMap ArrangementRules::firstIncomplete(const QVariantList &monitors) const
{
    arrangement::Document document;
    // Only the monitors are filled in, so the completeness check sees the other document fields at
    // their defaults.
    document.monitors = monitorsOf(monitors);
    const arrangement::Completeness c = arrangement::checkComplete(document);
    return {{QStringLiteral("index"), c.index},
            {QStringLiteral("kind"), c.kind == arrangement::Completeness::ResolutionMissing ? 1 : 0}};
}

QVariantList ArrangementRules::relativePositions(const QVariantList &monitors) const
{
    QVariantList result;
    for (const arrangement::Monitor &m : upload::relativePositions(monitorsOf(monitors)))
        result.append(cellMap(m.row, m.col));
    return result;
}

int ArrangementRules::portLimit(const QString &versionText) const
{
    return upload::portLimit(versionText);
}

QVariantMap ArrangementRules::uploadPlan(const QVariantList &monitors, int portLimit, int acceleration, int speed,
                                         int position) const
{
    arrangement::Document document;
    document.acceleration = acceleration;
    document.speed = speed;
    document.position = position;
    document.monitors = monitorsOf(monitors);
    // The plan is built with the integer overload, so a negative limit from an unusable version is
    // passed straight through.
    const upload::Plan plan = upload::plan(document, portLimit);

    QVariantList records;
    for (const upload::PortRecord &r : plan.records) {
        // Width and height go out split into bytes: a width of 1920 gives widthLow 128 and
        // widthHigh 7.
        records.append(QVariantMap{
            {QStringLiteral("serial"), r.serial}, {QStringLiteral("port"), r.port},
            {QStringLiteral("row"), r.row}, {QStringLiteral("col"), r.col},
            {QStringLiteral("widthLow"), r.widthLow()}, {QStringLiteral("widthHigh"), r.widthHigh()},
            {QStringLiteral("heightLow"), r.heightLow()}, {QStringLiteral("heightHigh"), r.heightHigh()},
        });
    }
    QVariantList dropped;
    // Dropped cells keep their absolute grid positions, unlike records, which are made relative to
    // the top-left corner.
    for (const arrangement::Monitor &m : plan.dropped)
        dropped.append(cellMap(m.row, m.col));
    const QVariantMap mouse{
        {QStringLiteral("serial"), plan.mouse.serial}, {QStringLiteral("acceleration"), plan.mouse.acceleration},
        {QStringLiteral("speed"), plan.mouse.speed}, {QStringLiteral("position"), plan.mouse.position},
    };
    return {{QStringLiteral("fit"), fitName(plan.fit)}, {QStringLiteral("listCount"), plan.listCount},
            {QStringLiteral("records"), records}, {QStringLiteral("dropped"), dropped},
            {QStringLiteral("mouse"), mouse}};
}
