// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrangementmodel.h"

#include "fileencrypt.h"
#include "outputfile.h"
#include "profilefile.h"
#include "uploadplan.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// The label of port record 0 and of any cell without a port; it is translated in the "mainWidget"
// context, so it follows whatever translator the application has installed.
QString unselectedText()
{
    return QCoreApplication::translate("mainWidget", "Unselected");
}

// What JavaScript's Number() makes of a text: "" and blanks give 0,
// decimal and hexadecimal literals their value, anything else NaN.
double numberOfText(const QString &text)
{
    // Leading and trailing blanks are dropped first, so " 12 " reads as 12 and a text of blanks
    // only as 0.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    if (t == QLatin1String("Infinity") || t == QLatin1String("+Infinity"))
        return std::numeric_limits<double>::infinity();
    if (t == QLatin1String("-Infinity"))
        return -std::numeric_limits<double>::infinity();
    bool ok = false;
    // After the "0x" or "0X" prefix the digits are read as an unsigned 64-bit number, so "0x1F"
    // gives 31. "0x" alone, or a signed "-0x1F", which fails the prefix test and then the decimal
    // pattern, gives NaN.
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const qulonglong n = t.mid(2).toULongLong(&ok, 16);
        return ok ? double(n) : std::nan("");
    }
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!decimal.match(t).hasMatch())
        return std::nan("");
    const double d = t.toDouble(&ok);
    return ok ? d : std::nan("");
}

// JavaScript's Number() of a document value; a value that is not there is
// NaN.
double numberOf(const QJsonValue &value)
{
    // Each JSON kind is mapped the way JavaScript's Number() maps it: null gives 0, true 1, false
    // 0, and text goes through numberOfText.
    switch (value.type()) {
    case QJsonValue::Null:
        return 0;
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return numberOfText(value.toString());
    // An empty array gives 0. A one-element array holding a number or text gives that element's
    // number, so ["12"] gives 12. Every other array is NaN.
    case QJsonValue::Array: {
        const QJsonArray a = value.toArray();
        if (a.isEmpty())
            return 0;
        if (a.size() == 1 && (a.at(0).isDouble() || a.at(0).isString()))
            return numberOf(a.at(0));
        return std::nan("");
    }
    // Objects fall through to the NaN below, just as absent values do.
    case QJsonValue::Object:
    case QJsonValue::Undefined:
        break;
    }
    return std::nan("");
}

// `Number(value) || 0` stored in a whole-number property.
int numberOrZero(const QJsonValue &value)
{
    // NaN and both infinities become 0. A finite value is cut toward zero and clamped to int
    // range, so "3.9" gives 3, -2.5 gives -2 and 1e12 gives 2147483647.
    const double d = numberOf(value);
    if (!std::isfinite(d))
        return 0;
    return int(std::max(-2147483648.0, std::min(2147483647.0, std::trunc(d))));
}

// JavaScript's String() of a number.
QString textOfNumber(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // A whole number prints without a decimal point, so 1920.0 becomes "1920" and not "1920.0".
    if (std::floor(d) == d && std::fabs(d) < 1e21)
        return QString::number(qint64(d));
    // FloatingPointShortest prints the fewest digits that read back to the same double, so 0.1
    // prints as "0.1".
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// JavaScript's String() of a resource value ("undefined" when absent).
QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return textOfNumber(value.toDouble());
    case QJsonValue::String:
        return value.toString();
    // Elements are joined with commas, and null elements become empty text, so [1920, null, "a"]
    // gives "1920,,a". Nested arrays are flattened the same way by recursion.
    case QJsonValue::Array: {
        QStringList parts;
        for (const QJsonValue &v : value.toArray())
            parts << (v.isNull() || v.isUndefined() ? QString() : textOf(v));
        return parts.join(QLatin1Char(','));
    }
    case QJsonValue::Object:
        return QStringLiteral("[object Object]");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("undefined");
}

// Width and height of a resolution entry "W * H"; 0 and 0 for entry 0 or
// any text that is not two numbers around the separator.
QVector<int> resolutionOf(const QString &text)
{
    // The split is on exactly " * ", blanks included, which is the form initResolutionList builds.
    // "1920*1080" has no separator and yields 0 and 0, as does the prompt entry.
    const QStringList parts = text.split(QStringLiteral(" * "));
    if (parts.size() != 2)
        return {0, 0};
    // Each side is read by numberOfText, so blanks around a number are tolerated. A side that is
    // not a number makes both results 0.
    const double w = numberOfText(parts.at(0));
    const double h = numberOfText(parts.at(1));
    if (std::isnan(w) || std::isnan(h))
        return {0, 0};
    // Sides are truncated and clamped into int range. Unlike numberOrZero, infinity is not turned
    // into 0: "1e99 * 5" gives 2147483647 and 5.
    auto whole = [](double d) { return int(std::max(-2147483648.0, std::min(2147483647.0, std::trunc(d)))); };
    return {whole(w), whole(h)};
}

// A value a screen hands over as the engine's own value (a script array or
// object) as a plain list or map; anything else as it is.
QVariant plainValue(const QVariant &value)
{
    // Only a value wrapped as QJSValue is unpacked. Lists, maps, text and numbers that come from
    // C++ pass through unchanged.
    if (qstrcmp(value.typeName(), "QJSValue") != 0)
        return value;
    // The engine registers these conversions.
    if (value.canConvert<QVariantList>()) {
        const QVariantList list = value.value<QVariantList>();
        // A non-empty list wins. An empty list is kept only when the map view is empty as well;
        // otherwise the value is taken as a map.
        if (!list.isEmpty() || value.value<QVariantMap>().isEmpty())
            return list;
    }
    return value.value<QVariantMap>();
}

// The document a screen hands over, as JSON: text is parsed, a value a
// screen holds converted; nothing usable gives an undefined value.
QJsonValue documentValue(const QVariant &given)
{
    const QVariant document = plainValue(given);
    // Text and byte arrays are parsed as JSON. A parse error yields undefined, which load() treats
    // as an unreadable document.
    if (document.userType() == QMetaType::QString || document.userType() == QMetaType::QByteArray) {
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(document.toByteArray(), &error);
        if (error.error != QJsonParseError::NoError)
            return QJsonValue(QJsonValue::Undefined);
        // A top-level array or object comes back as itself. load() only places monitors when it
        // gets an array.
        return json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object());
    }
    // Lists and maps unpacked by plainValue are converted by QJsonValue::fromVariant.
    return QJsonValue::fromVariant(document);
}

// These are the roles that placing or loading a monitor changes together. DisplayRole and
// BgcolorRole both come from display, so views bound to either role are told.
const QVector<int> PlacementRoles = {
    ArrangementModel::DisplayRole, ArrangementModel::BgcolorRole, ArrangementModel::BordercolorRole,
    ArrangementModel::ShowborderRole, ArrangementModel::WidthRole, ArrangementModel::HeightRole,
    ArrangementModel::OrientationRole, ArrangementModel::PortnumRole, ArrangementModel::PortnameRole,
};

} // namespace

// ---------------------------------------------------------------------------
// PortModel

PortModel::PortModel(ArrangementModel *owner)
    : QAbstractListModel(owner)
    , m_owner(owner)
{
}

int PortModel::rowCount(const QModelIndex &parent) const
{
    // The model is a flat list: a valid parent has no rows.
    return parent.isValid() ? 0 : m_count;
}

QVariant PortModel::data(const QModelIndex &index, int role) const
{
    const int p = index.row();
    // Rows at or past m_count are empty. This also covers indexes left over after rebuild shrank
    // the list.
    if (!index.isValid() || p < 0 || p >= m_count)
        return QVariant();
    switch (role) {
    case PortRole:
        // The port number is given as text, e.g. "3", not as an int.
        return QString::number(p);
    case NameRole:
        // Name and enable are asked of the owner on every read, so they cannot go stale.
        // usesChanged only has to tell views to read them again.
        return m_owner->portName(p);
    case EnableRole:
        return m_owner->portFree(p);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> PortModel::roleNames() const
{
    return {{PortRole, "port"}, {NameRole, "name"}, {EnableRole, "enable"}};
}

QVariantMap PortModel::get(int port) const
{
    // Negative ports and ports at or past the record count give an empty map.
    if (port < 0 || port >= m_count)
        return QVariantMap();
    const QModelIndex i = index(port);
    return {{QStringLiteral("port"), data(i, PortRole)}, {QStringLiteral("name"), data(i, NameRole)},
            {QStringLiteral("enable"), data(i, EnableRole)}};
}

void PortModel::rebuild(int count)
{
    // A full reset is used rather than inserts and removes, since the size can change in either
    // direction. countChanged is emitted only after endResetModel, and only when the size differs.
    beginResetModel();
    const bool countChanges = m_count != count;
    m_count = count;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void PortModel::usesChanged()
{
    // Only the enable role is reported, but over all records, because one change can free one port
    // and take another.
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1), {EnableRole});
}

// ---------------------------------------------------------------------------
// ResolutionModel

ResolutionModel::ResolutionModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ResolutionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant ResolutionModel::data(const QModelIndex &index, int role) const
{
    // Only ResolutionRole is answered; every other role, and any row past the end, gives an
    // invalid QVariant.
    if (!index.isValid() || index.row() >= m_entries.size() || role != ResolutionRole)
        return QVariant();
    return m_entries.at(index.row());
}

QHash<int, QByteArray> ResolutionModel::roleNames() const
{
    return {{ResolutionRole, "resolution"}};
}

QVariantMap ResolutionModel::get(int entry) const
{
    if (entry < 0 || entry >= m_entries.size())
        return QVariantMap();
    return {{QStringLiteral("resolution"), m_entries.at(entry)}};
}

void ResolutionModel::replace(const QStringList &entries)
{
    const int before = m_entries.size();
    // Rows that the old and new lists share are updated one by one with dataChanged, so views keep
    // their current item. Only the tail is inserted or removed. For example, replacing 5 entries
    // with 3 compares rows 0 to 2 and then removes rows 3 and 4.
    const int kept = std::min(before, int(entries.size()));
    for (int i = 0; i < kept; ++i) {
        if (m_entries.at(i) != entries.at(i)) {
            m_entries[i] = entries.at(i);
            emit dataChanged(index(i), index(i), {ResolutionRole});
        }
    }
    if (entries.size() > before) {
        beginInsertRows(QModelIndex(), before, entries.size() - 1);
        // The whole list is assigned inside the insert bracket. Its first `kept` entries already
        // equal the old ones, so only rows from before to size-1 are new to views.
        m_entries = entries;
        endInsertRows();
    } else if (entries.size() < before) {
        beginRemoveRows(QModelIndex(), entries.size(), before - 1);
        m_entries = entries;
        endRemoveRows();
    }
    if (entries.size() != before)
        emit countChanged();
}

// ---------------------------------------------------------------------------
// ArrangementModel: the model

ArrangementModel::ArrangementModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_cells(CellCount)
    , m_ports(new PortModel(this))
    , m_resolutions(new ResolutionModel(this))
{
    // Until a validation fills them, each cell's relative row and column are its own 1-based row
    // and column.
    for (int i = 0; i < CellCount; ++i) {
        m_cells[i].relativeRow = rowOf(i);
        m_cells[i].relativeCol = colOf(i);
    }
    // There is one record for each port from 0 to maxPort, with record 0 meaning no port, so a
    // maxPort of 8 gives 9 records.
    m_ports->rebuild(m_maxPort + 1);
}

int ArrangementModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : CellCount;
}

QVariant ArrangementModel::data(const QModelIndex &index, int role) const
{
    const int i = index.row();
    if (!index.isValid() || !onGrid(i))
        return QVariant();
    const Cell &c = m_cells.at(i);
    switch (role) {
    case IdRole:
        // The id is the row number itself, in row-major order: with 11 columns, id 13 is row 2,
        // column 3.
        return i;
    case RowRole:
        return rowOf(i);
    case ColRole:
        return colOf(i);
    case WidthRole:
        return c.width;
    case HeightRole:
        return c.height;
    case OrientationRole:
        return c.orientation;
    case PortnumRole:
        return c.portnum;
    case PortnameRole:
        // The name is worked out from the port on each read, so it always matches portnum.
        return portName(c.portnum);
    case DisplayRole:
    case BgcolorRole:
        // A cell is drawn as a monitor exactly while it holds one.
        return c.display;
    case ShowborderRole:
        return c.showborder;
    case BordercolorRole:
        return c.bordercolor;
    case EnableRole:
        return c.enable;
    case RelativeRowRole:
        return c.relativeRow;
    case RelativeColRole:
        return c.relativeCol;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ArrangementModel::roleNames() const
{
    return {
        {IdRole, "id"}, {RowRole, "row"}, {ColRole, "col"}, {WidthRole, "width"}, {HeightRole, "height"},
        {OrientationRole, "orientation"}, {PortnumRole, "portnum"}, {PortnameRole, "portname"},
        {DisplayRole, "display"}, {BgcolorRole, "bgcolor"}, {ShowborderRole, "showborder"},
        {BordercolorRole, "bordercolor"}, {EnableRole, "enable"}, {RelativeRowRole, "relative_row"},
        {RelativeColRole, "relative_col"},
    };
}

QVariantMap ArrangementModel::get(int index) const
{
    QVariantMap record;
    if (!onGrid(index))
        return record;
    // The record is built by walking roleNames, so a role added there also appears here under its
    // script name.
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        record.insert(QString::fromLatin1(it.value()), data(this->index(index), it.key()));
    return record;
}

void ArrangementModel::changed(int index, const QVector<int> &roles)
{
    emit dataChanged(this->index(index), this->index(index), roles);
}

// A change to a cell's monitor or port: the port records follow.
void ArrangementModel::usesChanged(int index, const QVector<int> &roles)
{
    changed(index, roles);
    m_ports->usesChanged();
}

arrangement::Monitor ArrangementModel::monitorOf(int index) const
{
    // Copies the cell into the shape the arrangement functions take. Orientation, border and
    // relative position are not part of it.
    const Cell &c = m_cells.at(index);
    arrangement::Monitor m;
    m.row = rowOf(index);
    m.col = colOf(index);
    m.width = c.width;
    m.height = c.height;
    m.port = c.portnum;
    return m;
}

QString ArrangementModel::portName(int port) const
{
    // Port 0 is the no-port value throughout the model.
    if (port == 0)
        return unselectedText();
    return arrangement::portName(port);
}

bool ArrangementModel::portFree(int port) const
{
    if (port == 0)
        return true;
    // Every cell is scanned. A removed monitor has display false and portnum 0, so it never blocks
    // a port.
    for (const Cell &c : m_cells) {
        if (c.display && c.portnum == port)
            return false;
    }
    return true;
}

int ArrangementModel::freePort() const
{
    // Looks for the lowest free port from 1 up. The search is bounded both by maxPort and by the
    // record count, since maxPort can change while the records only follow it at the next load. It
    // gives 0 when every port is in use. Example: with maxPort 4 and ports 1 and 2 taken, the
    // result is 3.
    for (int p = 1; p <= m_maxPort && p < m_ports->count(); ++p) {
        if (portFree(p))
            return p;
    }
    return 0;
}

arrangement::Document ArrangementModel::listedDocument() const
{
    arrangement::Document doc;
    doc.acceleration = m_acceleration;
    doc.speed = m_speed;
    doc.position = m_position;
    // The monitors follow m_monitorList, so the document lists none until checkDataValid has
    // passed.
    for (int id : m_monitorList)
        doc.monitors.push_back(monitorOf(id));
    return doc;
}

// ---------------------------------------------------------------------------
// Properties

void ArrangementModel::setMaxPort(int ports)
{
    // The value is clamped to 1..MaxMonitors. The port records are not rebuilt here; load()
    // resizes them.
    ports = std::max(1, std::min(ports, int(arrangement::MaxMonitors)));
    if (m_maxPort == ports)
        return;
    m_maxPort = ports;
    emit maxPortChanged();
}

void ArrangementModel::setResolutionJson(const QString &text)
{
    if (m_resolutionJson == text)
        return;
    m_resolutionJson = text;
    emit resolutionJsonChanged();
}

void ArrangementModel::setFiledata(const QVariant &given)
{
    // The value is unwrapped before it is compared, so a script array equal to the stored list
    // does not count as a change.
    const QVariant document = plainValue(given);
    if (m_filedata == document)
        return;
    m_filedata = document;
    emit filedataChanged();
}

void ArrangementModel::setAcceleration(int value)
{
    if (m_acceleration == value)
        return;
    m_acceleration = value;
    emit acceleration_flagChanged();
}

void ArrangementModel::setSpeed(int value)
{
    if (m_speed == value)
        return;
    m_speed = value;
    emit mouse_speedChanged();
}

void ArrangementModel::setPosition(int value)
{
    if (m_position == value)
        return;
    m_position = value;
    emit mouse_positionChanged();
}

void ArrangementModel::setMonitorList(const QVector<int> &ids)
{
    if (m_monitorList == ids)
        return;
    m_monitorList = ids;
    emit monitor_listChanged();
}

QVariantList ArrangementModel::monitorListVariant() const
{
    // Exposed as a QVariantList, so scripts get a plain array of ids.
    QVariantList ids;
    for (int id : m_monitorList)
        ids.append(id);
    return ids;
}

void ArrangementModel::setSelection(int index)
{
    if (m_selection == index)
        return;
    m_selection = index;
    emit m_indexChanged();
}

void ArrangementModel::setStatusPort(int port)
{
    // Ports outside 1..MaxMonitors are stored as 0, meaning none.
    port = (port >= 1 && port <= arrangement::MaxMonitors) ? port : 0;
    if (m_statusPort == port)
        return;
    m_statusPort = port;
    emit status_portChanged();
}

void ArrangementModel::setMonitorCount(int count)
{
    if (m_monitorCount == count)
        return;
    m_monitorCount = count;
    emit curmonitornumChanged();
}

void ArrangementModel::setOrientationValue(const QString &orientation)
{
    if (m_orientation == orientation)
        return;
    m_orientation = orientation;
    emit s_orientationChanged();
}

void ArrangementModel::setResolutionIndex(int entry)
{
    if (m_resolutionIndex == entry)
        return;
    m_resolutionIndex = entry;
    emit resolutionIndexChanged();
}

void ArrangementModel::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged();
}

// ---------------------------------------------------------------------------
// Effective range, placing and selecting

// Which cells may take a monitor so that the arrangement, with cell `index`
// when it is not -1, never spans more than maxPort rows or columns. False
// (nothing changes) for a cell out of reach.
bool ArrangementModel::calEffectiveRange(int index)
{
    // A press on a cell outside the current range is refused outright, and the caller then does
    // nothing.
    if (index >= 0 && !m_cells.at(index).enable)
        return false;
    // With maxPort monitors already placed, the range is left as it is. A press can then only
    // select, since setMonitortStatus refuses to place more.
    if (index >= 0 && m_monitorCount >= m_maxPort)
        return true;
    // The range is worked out from every placed monitor plus the pressed cell. After placing
    // there, the enabled area still keeps the arrangement within maxPort rows and columns.
    std::vector<arrangement::Monitor> placed;
    for (int i = 0; i < CellCount; ++i) {
        if (m_cells.at(i).display)
            placed.push_back(monitorOf(i));
    }
    if (index >= 0)
        placed.push_back(monitorOf(index));
    const arrangement::Bounds area = arrangement::placeableArea(placed, m_maxPort);
    for (int i = 0; i < CellCount; ++i) {
        const int row = rowOf(i);
        const int col = colOf(i);
        // Cells inside the returned bounds, inclusive on all four sides, are enabled. Only cells
        // whose flag flips are reported to views.
        const bool enable = row >= area.minRow && row <= area.maxRow && col >= area.minCol && col <= area.maxCol;
        if (m_cells.at(i).enable != enable) {
            m_cells[i].enable = enable;
            changed(i, {EnableRole});
        }
    }
    return true;
}

// A press on cell `index` with `lastIndex` the cell selected before; a
// border colour of 0 (red) marks a monitor validation found faulty.
void ArrangementModel::setMonitortStatus(int index, int lastIndex, int borderColor)
{
    // calEffectiveRange runs first. It can narrow the enabled area around the pressed cell even
    // when the press then places nothing.
    if (!onGrid(index) || !calEffectiveRange(index))
        return;
    // The free port is found before the cell is filled, so the new monitor cannot block the port
    // it is about to take.
    const int port = freePort();
    // The previous selection loses its border only when it is a different cell on the grid; -1 or
    // the same cell keeps its border.
    const bool dropBorder = lastIndex != -1 && lastIndex != index && onGrid(lastIndex);
    if (!m_cells.at(index).display) {
        if (m_monitorCount >= m_maxPort)
            return;
        // A second or later monitor is placed only when every placed one has a port and a
        // resolution. If not, checkDataValid selects the faulty monitor with a red border, and
        // this press ends.
        if (m_monitorCount > 0 && !checkDataValid(0))
            return;
        // When the prompt entry or no entry is current, the result is 0 by 0. That gives a monitor
        // without a resolution, which a later check flags.
        const QVector<int> wh = currentResolution();
        Cell &c = m_cells[index];
        c.display = true;
        c.bordercolor = borderColor;
        c.showborder = true;
        c.width = wh.at(0);
        c.height = wh.at(1);
        c.orientation = m_orientation;
        c.portnum = port;
        // usesChanged also re-reads every port record, since the new monitor's port is now taken.
        usesChanged(index, PlacementRoles);
        if (dropBorder) {
            m_cells[lastIndex].showborder = false;
            changed(lastIndex, {ShowborderRole});
        }
        setStatusPort(port);
        setMonitorCount(m_monitorCount + 1);
        setSelection(index);
        markModified();
        return;
    }
    // On a cell that already holds a monitor, only the border changes, in the given colour: 0 for
    // a monitor that validation found faulty.
    m_cells[index].showborder = true;
    m_cells[index].bordercolor = borderColor;
    changed(index, {ShowborderRole, BordercolorRole});
    if (dropBorder) {
        m_cells[lastIndex].showborder = false;
        changed(lastIndex, {ShowborderRole});
    }
    setStatusPort(m_cells.at(index).portnum);
    setSelection(index);
    // The side panel switches to this monitor's orientation and resolution.
    updateResolutionUI(index);
}

void ArrangementModel::place(int index)
{
    // The current selection is passed as the cell that loses its border, and colour 1 is a normal,
    // non-red border.
    setMonitortStatus(index, m_selection, 1);
}

void ArrangementModel::select(int index)
{
    // Empty cells are filtered out here, so unlike place() a call on an empty cell cannot place a
    // monitor.
    if (onGrid(index) && m_cells.at(index).display)
        setMonitortStatus(index, m_selection, 1);
}

void ArrangementModel::selectPort(int port)
{
    // The search runs in grid order, lowest id first. Port 0 selects the first monitor that has no
    // port.
    for (int i = 0; i < CellCount; ++i) {
        if (m_cells.at(i).display && m_cells.at(i).portnum == port) {
            setMonitortStatus(i, m_selection, 1);
            return;
        }
    }
}

bool ArrangementModel::choosePort(int port)
{
    // Port 0 is accepted and takes the monitor's port away. A port equal to the record count is
    // past the last record.
    if (m_selection == -1 || port < 0 || port >= m_ports->count())
        return false;
    Cell &c = m_cells[m_selection];
    // Keeping the monitor's own port is allowed, because portFree would report that port as taken
    // by this very monitor.
    if (port != c.portnum && !portFree(port))
        return false;
    c.portnum = port;
    // Both port roles change, and usesChanged re-reads every record's enable, freeing the old port
    // and taking the new one.
    usesChanged(m_selection, {PortnumRole, PortnameRole});
    setStatusPort(port);
    markModified();
    return true;
}

void ArrangementModel::remove(int index)
{
    if (!onGrid(index) || !m_cells.at(index).display)
        return;
    Cell &c = m_cells[index];
    c.display = false;
    c.showborder = false;
    // Setting the port to 0 releases it, so portFree reports it free again.
    c.portnum = 0;
    // Its resolution and orientation stay until a monitor is placed there
    // again, which sets them anew.
    usesChanged(index, {DisplayRole, BgcolorRole, ShowborderRole, PortnumRole, PortnameRole});
    setStatusPort(0);
    // The range is recomputed with no pressed cell, so the enabled area can widen now that the
    // monitor is gone.
    calEffectiveRange(-1);
    if (m_selection == index)
        setSelection(-1);
    setMonitorCount(m_monitorCount - 1);
    markModified();
}

// ---------------------------------------------------------------------------
// Resolution list and orientation

void ArrangementModel::initResolutionList(const QString &orientation)
{
    QJsonParseError error{};
    // m_resolutionJson is parsed anew on each call. A failure leaves the list and its index as
    // they were.
    const QJsonDocument json = QJsonDocument::fromJson(m_resolutionJson.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !json.isArray()) {
        qDebug().noquote() << "parsing resource failed";
        return;
    }
    // Entry 0 is the translated prompt, so real resolutions start at 1, and index 0 means no
    // resolution.
    QStringList entries{QCoreApplication::translate("mainWidget", "Select Resolution")};
    for (const QJsonValue &e : json.array()) {
        // Elements that are neither objects nor arrays are skipped.
        if (!e.isObject() && !e.isArray())
            continue;
        const QString w = textOf(e[QLatin1String("width")]);
        const QString h = textOf(e[QLatin1String("height")]);
        // For "v" the sides are swapped, so {"width":1920,"height":1080} is listed as "1080 *
        // 1920". Any other orientation lists width first.
        entries << (orientation == QLatin1String("v") ? h + QStringLiteral(" * ") + w : w + QStringLiteral(" * ") + h);
    }
    // The list keeps its current position.
    m_resolutions->replace(entries);
    // The index is kept while it is still in range; otherwise it goes back to 0, the prompt.
    if (m_resolutionIndex < 0 || m_resolutionIndex >= entries.size())
        setResolutionIndex(entries.isEmpty() ? -1 : 0);
}

QVector<int> ArrangementModel::currentResolution() const
{
    // The prompt (0), -1 and out-of-range indexes give 0 by 0.
    if (m_resolutionIndex <= 0 || m_resolutionIndex >= m_resolutions->count())
        return {0, 0};
    return resolutionOf(m_resolutions->entry(m_resolutionIndex));
}

// The side panel shows the monitor's orientation and resolution.
void ArrangementModel::updateResolutionUI(int index)
{
    const Cell &c = m_cells.at(index);
    // The orientation is set first, so the list is built in the monitor's orientation.
    setOrientationValue(c.orientation);
    initResolutionList(m_orientation);
    // "W * H" is searched for from entry 1 on. If the monitor's size is not listed in this
    // orientation, the index stays where initResolutionList left it. Example: a 1920 by 1080 "h"
    // monitor matches "1920 * 1080".
    if (c.width != 0) {
        const QString text = QStringLiteral("%1 * %2").arg(c.width).arg(c.height);
        for (int i = 1; i < m_resolutions->count(); ++i) {
            if (m_resolutions->entry(i) == text) {
                setResolutionIndex(i);
                break;
            }
        }
    } else if (m_resolutions->count() > 0) {
        // A monitor without a width shows the prompt entry.
        setResolutionIndex(0);
    }
}

void ArrangementModel::chooseResolution(int entry)
{
    // An entry outside the list is ignored entirely; not even the current entry moves.
    if (entry < 0 || entry >= m_resolutions->count())
        return;
    setResolutionIndex(entry);
    // With nothing selected, only the list's current entry changes.
    if (m_selection == -1)
        return;
    Cell &selected = m_cells[m_selection];
    if (entry == 0) {
        // The prompt clears the selected monitor's size but leaves its border colour as it was.
        selected.width = 0;
        selected.height = 0;
        changed(m_selection, {WidthRole, HeightRole});
        markModified();
        return;
    }
    const QVector<int> wh = resolutionOf(m_resolutions->entry(entry));
    selected.width = wh.at(0);
    selected.height = wh.at(1);
    // Border colour 1 clears a red mark left by an earlier failed validation.
    selected.bordercolor = 1;
    changed(m_selection, {WidthRole, HeightRole, BordercolorRole});
    markModified();
    // A monitor without a resolution takes this one too.
    for (int i = 0; i < CellCount; ++i) {
        Cell &c = m_cells[i];
        // Only the size and border of these monitors change; their orientation stays as it was,
        // and they count under the single markModified above.
        if (c.display && (c.width == 0 || c.height == 0)) {
            c.width = wh.at(0);
            c.height = wh.at(1);
            c.bordercolor = 1;
            changed(i, {WidthRole, HeightRole, BordercolorRole});
        }
    }
}

void ArrangementModel::setOrientation(const QString &orientation)
{
    // A value other than "h" or "v", or one equal to the current orientation, is ignored.
    if (orientation == m_orientation || (orientation != QLatin1String("h") && orientation != QLatin1String("v")))
        return;
    // The list is rebuilt before the orientation changes, so currentResolution below reads the
    // swapped entry at the kept index.
    initResolutionList(orientation);
    setOrientationValue(orientation);
    if (m_selection == -1)
        return;
    // The list kept its position: 1920 * 1080 becomes 1080 * 1920.
    const QVector<int> wh = currentResolution();
    Cell &c = m_cells[m_selection];
    // The selected monitor takes the swapped sides. With the prompt current, it becomes 0 by 0.
    c.width = wh.at(0);
    c.height = wh.at(1);
    c.orientation = orientation;
    changed(m_selection, {WidthRole, HeightRole, OrientationRole});
    markModified();
}

// ---------------------------------------------------------------------------
// Validation and relative positions

bool ArrangementModel::checkDataValid(int saveMode)
{
    if (m_monitorCount == 0) {
        // With nothing placed, the check fails with NoMonitors and does not touch monitor_list or
        // the selection.
        emit validationFailed(NoMonitors, saveMode);
        return false;
    }
    QVector<int> ids;
    // Ids are collected in ascending order, which is grid order, row by row.
    for (int i = 0; i < CellCount; ++i) {
        if (m_cells.at(i).display)
            ids.append(i);
    }
    setMonitorList(ids);
    const arrangement::Completeness missing = arrangement::checkComplete(listedDocument());
    // checkComplete gives the first incomplete monitor by its position in the document, or -1 when
    // there is none.
    if (missing.index == -1)
        return true;
    // The position is mapped back to a cell id through ids. Example: ids [3, 14, 40] with position
    // 1 give cell 14.
    const int faulty = ids.at(missing.index);
    setMonitorList({});
    // Border 0 draws the faulty monitor red. The cell holds a monitor, so setMonitortStatus takes
    // its select branch and does not call checkDataValid again.
    setMonitortStatus(faulty, m_selection, 0);
    emit validationFailed(missing.kind == arrangement::Completeness::PortMissing ? PortMissing : ResolutionMissing,
                          saveMode);
    return false;
}

void ArrangementModel::reCalculationPosition()
{
    // A validation must have passed first; with an empty list, the relative positions are left
    // alone.
    if (m_monitorList.isEmpty())
        return;
    // The monitors go in monitor_list order, and the results are read back by the same position k.
    const std::vector<arrangement::Monitor> relative = upload::relativePositions(listedDocument().monitors);
    for (int k = 0; k < m_monitorList.size(); ++k) {
        const int id = m_monitorList.at(k);
        Cell &c = m_cells[id];
        // Only cells whose relative row or column actually changed are reported.
        if (c.relativeRow == relative[size_t(k)].row && c.relativeCol == relative[size_t(k)].col)
            continue;
        c.relativeRow = relative[size_t(k)].row;
        c.relativeCol = relative[size_t(k)].col;
        changed(id, {RelativeRowRole, RelativeColRole});
    }
}

// ---------------------------------------------------------------------------
// Building the grid

bool ArrangementModel::load(const QVariant &document)
{
    // Only empty text means a new arrangement. Any other value, even an empty list, is read as a
    // document.
    const bool hasDocument = !(document.userType() == QMetaType::QString && document.toString().isEmpty());
    setSelection(-1);
    initResolutionList(QStringLiteral("h"));
    setStatusPort(0);
    setOrientationValue(QStringLiteral("h"));
    // The port records are resized to the current maxPort here, which is when a changed maxPort
    // takes effect.
    m_ports->rebuild(m_maxPort + 1);
    for (int i = 0; i < CellCount; ++i) {
        m_cells[i] = Cell();
        m_cells[i].relativeRow = rowOf(i);
        m_cells[i].relativeCol = colOf(i);
    }
    // One dataChanged covers all cells and all roles instead of a model reset, so views keep their
    // delegates.
    emit dataChanged(index(0), index(CellCount - 1));
    m_ports->usesChanged();
    setMonitorCount(0);
    setMonitorList({});

    const QJsonValue value = hasDocument ? documentValue(document) : QJsonValue(QJsonValue::Undefined);
    // filedata becomes "" for a new arrangement, the parsed value for a readable document, and the
    // value as given when parsing fails.
    setFiledata(!hasDocument ? QVariant(QString()) : value.isUndefined() ? document : value.toVariant());
    if (hasDocument) {
        // The one element of the document, when it has a monitor list;
        // otherwise nothing is placed and the pointer settings are 0.
        QJsonObject profile;
        // Only the first element counts, and only when it is an object with a "monitorlist" array.
        // Otherwise profile stays empty, and each setting reads as 0 through numberOrZero.
        const QJsonValue first = value.isArray() ? value.toArray().at(0) : QJsonValue(QJsonValue::Undefined);
        if (first.isObject() && first[QLatin1String("monitorlist")].isArray())
            profile = first.toObject();
        setSpeed(numberOrZero(profile.value(QLatin1String("speed"))));
        setAcceleration(numberOrZero(profile.value(QLatin1String("acceleration"))));
        setPosition(numberOrZero(profile.value(QLatin1String("position"))));

        int firstCell = -1;
        // Entries are tried in document order. A missing list converts to an empty array, so
        // nothing is placed.
        for (const QJsonValue &entry : profile.value(QLatin1String("monitorlist")).toArray()) {
            const QJsonObject m = entry.toObject();
            // lenientMonitor decides from the numbers and maxPort whether an entry fits. An entry
            // that is not an object becomes an empty object, whose fields read as NaN.
            const std::optional<arrangement::Monitor> read = arrangement::lenientMonitor(
                numberOf(m.value(QLatin1String("row"))), numberOf(m.value(QLatin1String("col"))),
                numberOf(m.value(QLatin1String("portnum"))), numberOf(m.value(QLatin1String("width"))),
                numberOf(m.value(QLatin1String("height"))), m_maxPort);
            // Entries that cannot stand on the grid are left out; a port
            // already taken is read as no port.
            const QString text = QString::fromUtf8(QJsonDocument(m).toJson(QJsonDocument::Compact));
            if (!read) {
                qDebug().noquote() << "monitor outside the grid left out:" << text;
                continue;
            }
            const int id = read->cell();
            // A second monitor for an already filled cell, or one past maxPort, is dropped and
            // logged.
            if (m_cells.at(id).display || m_monitorCount >= m_maxPort) {
                qDebug().noquote() << "monitor left out:" << text;
                continue;
            }
            Cell &c = m_cells[id];
            // A port is checked only against the monitors already placed by this load, so the
            // first entry keeps a port and later ones with the same port get 0.
            c.portnum = portFree(read->port) ? read->port : 0;
            c.width = read->width;
            c.height = read->height;
            c.display = true;
            // The orientation is worked out from the shape: 1080 by 1920 gives "v", while equal
            // sides or 0 by 0 give "h".
            c.orientation = c.width >= c.height ? QStringLiteral("h") : QStringLiteral("v");
            usesChanged(id, PlacementRoles);
            setMonitorCount(m_monitorCount + 1);
            if (firstCell == -1)
                firstCell = id;
        }
        if (firstCell != -1)
            setMonitortStatus(firstCell, 0, 1);
        // The range is then worked out over all the placed monitors.
        calEffectiveRange(-1);
    } else {
        setSpeed(0);
        setAcceleration(0);
        // A new arrangement starts with speed and acceleration 0 and position 4, the same values
        // the fields start with.
        setPosition(4);
        setSelection(-1);
        if (m_resolutions->count() > 0)
            setResolutionIndex(0);
        setOrientationValue(QStringLiteral("h"));
    }
    // Both paths end marked saved, since the grid now matches its source.
    markSaved();
    return hasDocument;
}

bool ArrangementModel::loadTemplate(int number)
{
    // Numbers outside 1..TemplateCount change nothing.
    if (number < 1 || number > arrangement::TemplateCount)
        return false;
    // The template goes through its document text, so it is read by the same lenient path as an
    // opened file.
    load(QString::fromUtf8(arrangement::documentText(arrangement::templateDocument(number))));
    return true;
}

// ---------------------------------------------------------------------------
// Profiles

ArrangementModel::Status ArrangementModel::open(const QString &url)
{
    // The URL is turned into a local path, and profilefile::read decides the status.
    const profilefile::Profile profile = profilefile::read(fileEncrypt::urlToLocalBytes(url));
    switch (profile.status) {
    case profilefile::Status::Ok:
        break;
    case profilefile::Status::Unreadable:
        qDebug().noquote() << url << "cannot be read:" << profile.reason;
        return Unreadable;
    case profilefile::Status::Refused:
    case profilefile::Status::Invalid:
        qDebug().noquote() << url << "is no profile:" << profile.reason;
        return Invalid;
    }
    // Built from the document as it stands in the file: the first monitor
    // it lists is selected.
    load(QVariant(profile.json.toVariantList()));
    // The result is Ok whenever the file was a profile, whatever the lenient load placed.
    return Ok;
}

QString ArrangementModel::document() const
{
    arrangement::Document doc;
    doc.acceleration = m_acceleration;
    doc.speed = m_speed;
    doc.position = m_position;
    // Unlike listedDocument, this lists every placed monitor in grid order straight from the
    // cells, whether or not a validation ran.
    for (int i = 0; i < CellCount; ++i) {
        if (m_cells.at(i).display)
            doc.monitors.push_back(monitorOf(i));
    }
    return QString::fromUtf8(arrangement::documentText(doc));
}

ArrangementModel::Status ArrangementModel::save(const QString &url)
{
    // The relative positions come from monitor_list, so they reflect the last validation that
    // passed.
    reCalculationPosition();
    QString reason;
    // The writer gets the document text as UTF-8 with default options, and fills reason when it
    // fails.
    const outputfile::Result written = outputfile::writeProfile(fileEncrypt::urlToLocalBytes(url), document().toUtf8(),
                                                                outputfile::Options(), &reason);
    if (written != outputfile::Result::Written) {
        qDebug().noquote() << "cannot write" << url << ":" << reason;
        return Unwritable;
    }
    // Only a written file clears the modified flag.
    markSaved();
    return Ok;
}

bool ArrangementModel::loadResolutionResource(const QString &path)
{
    // An empty path means "resolution.res" in the executable's directory.
    const QString source = path.isEmpty()
            ? QCoreApplication::applicationDirPath() + QStringLiteral("/resolution.res") : path;
    const profilefile::Profile resource = profilefile::readProtected(fileEncrypt::urlToLocalBytes(source));
    if (resource.status != profilefile::Status::Ok) {
        qDebug().noquote() << source << "is not read:" << resource.reason;
        return false;
    }
    // Setting resolutionJson does not rebuild the list. initResolutionList reads it at the next
    // load, selection or orientation change.
    setResolutionJson(QString::fromUtf8(resource.text));
    return true;
}
