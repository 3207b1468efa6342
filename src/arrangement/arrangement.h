// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ARRANGEMENT_H
#define ARRANGEMENT_H

// The profile document and the rules the utility applies to it, once for
// the screens (through the "Arrangement" singleton, see rules.h) and for the
// rv480dl tool. The shared tables of cases under tests/fixtures run against
// both.
//
// A document is a JSON array with exactly one object:
//   [{"acceleration":"1","speed":"5","position":"4","monitorlist":[
//     {"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]
// Values are digit strings when written; readers take plain numbers too.

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <optional>
#include <vector>

namespace arrangement {

constexpr int GridSize = 11;      // rows and columns of the layout grid
constexpr int MaxMonitors = 8;    // monitors, and ports: 1-4 primary, 5-8 secondary
constexpr int MaxResolution = 65535;

struct Monitor
{
    int row = 0;     // 1..11, from the top
    int col = 0;     // 1..11, from the left
    int width = 0;   // pixels; 0 = not chosen yet
    int height = 0;
    int port = 0;    // 1..8; 0 = not chosen yet

    // Cell index on the grid, row by row: (row - 1) * 11 + col - 1.
    int cell() const { return (row - 1) * GridSize + col - 1; }
    bool operator==(const Monitor &o) const
    {
        return row == o.row && col == o.col && width == o.width && height == o.height && port == o.port;
    }
};

struct Document
{
    int acceleration = 0;  // 0 off, 1 on
    int speed = 0;         // acceleration level 0..10
    int position = 0;      // pointer position 1..5 (0 in templates)
    // Monitors in grid order (row by row, left to right), as the editor
    // places them whatever order the document lists them in.
    std::vector<Monitor> monitors;
};

// The text of a document's bytes as UTF-8: a UTF-8 byte-order mark is
// dropped, a text in UTF-16 or UTF-32 with its byte-order mark is converted
// (the utility has always read such texts); anything else is taken as UTF-8
// as it stands. No other encoding is guessed.
QByteArray documentUtf8(const QByteArray &bytes);

// Parses a document's bytes (see documentUtf8) with the checks the utility
// makes before it builds a grid from a file: strict JSON (RFC 8259: no raw
// control character inside a string); one element; mouse values within 0-1,
// 0-10, 0-5; at most eight monitors on distinct cells of the grid; ports
// 0-8, each non-zero port used once; resolutions whole and within 0-65535.
// Numbers and digit strings are both accepted. Returns false, with a reason
// in English when `reason` is given, for anything else. `json` gets the
// parsed array, as it stands in the text.
bool parseDocument(const QByteArray &text, Document *document, QString *reason = nullptr, QJsonArray *json = nullptr);

// Template 1..12 of the home page: its monitors with ports and no
// resolution, mouse values 0. An empty document for any other number.
constexpr int TemplateCount = 12;
Document templateDocument(int number);

// The rows and columns the monitors occupy, inclusive; `empty` when there
// are none (the other members are then 0).
struct Bounds
{
    bool empty = true;
    int minRow = 0;
    int maxRow = 0;
    int minCol = 0;
    int maxCol = 0;
};
Bounds bounds(const std::vector<Monitor> &monitors);

// Where one more monitor may stand so that the rows, and the columns, of
// all of them span fewer than `ports` cells (a switch places its screens
// within ports x ports): rows from maxRow - (ports - 1) to minRow +
// (ports - 1), columns likewise, within the grid; the whole grid when
// there are no monitors.
Bounds placeableArea(const std::vector<Monitor> &monitors, int ports);

// Whether `value` is a whole number from `low` to `high` (NaN is not).
bool wholeWithin(double value, int low, int high);

// A monitor of a document handed to the editor, read as the editor reads
// whatever it holds, from numbers as JavaScript's Number() gives them (NaN
// for what is not one): nothing when the row or the column is not a whole
// number within the grid; port 0 unless it is a whole number from 1 to
// `ports`; a width or height below 0 (or NaN) is 0, a fraction is cut off.
std::optional<Monitor> lenientMonitor(double row, double col, double port, double width, double height, int ports);

// The document as the editor writes it: no spaces, every value a digit
// string, monitors in grid order.
QByteArray documentText(const Document &document);

// "P1".."P4" for the primary unit's ports, "S1".."S4" for the secondary's,
// "" for 0 (no port).
QString portName(int port);

// What stops a save or an upload before the switch is asked: no monitor at
// all, or the first monitor in grid order that lacks a port or a resolution
// (a monitor lacking both counts as lacking the port).
struct Completeness
{
    enum Kind { Complete, NoMonitors, PortMissing, ResolutionMissing };
    Kind kind = Complete;
    int index = -1;   // into Document::monitors, for the two "missing" kinds
};
Completeness checkComplete(const Document &document);

// The utility's texts for the checks above, in English; Complete gives "".
QString completenessText(Completeness::Kind kind);

// "The file is invalid.": a file that does not decrypt or parse.
QString invalidFileText();

} // namespace arrangement

#endif // ARRANGEMENT_H
