#ifndef UPLOADPLAN_H
#define UPLOADPLAN_H

// "Save to device" without the screens: how an arrangement fits the switch
// units that answer, the records the switch is sent, and the list
// transaction itself. The layout editor does the same in QML
// (checkDeviceNum, saveTodevice); tests/fixtures/upload-cases.json holds
// both to the same reports.

#include "arrangement.h"

#include <QString>

#include <functional>
#include <vector>

class RV480Data;

namespace upload {

// Each switch unit has four ports; the fifth character of the version text
// is the number of units that answer.
constexpr int PortsPerUnit = 4;
// A refused port record is sent again at most this many times.
constexpr int MaxRecordResends = 3;

// Units named by a version text: its fifth character as a digit, or -1 when
// the text is shorter than five characters (the version is then unusable).
int unitsFromVersion(const QString &versionText);

// One port record: serial number in the list, port, row and column relative
// to the arrangement's top-left corner (1-based), resolution.
struct PortRecord
{
    int serial = 0;
    int port = 0;
    int row = 0;
    int col = 0;
    int width = 0;
    int height = 0;
};

struct MouseRecord
{
    int serial = 0;
    int acceleration = 0;
    int speed = 0;
    int position = 0;
};

struct Plan
{
    enum Fit {
        Fits,          // every monitor's port is within the limit
        Partial,       // some are beyond it: the user is asked, then they are dropped
        PortsBeyond,   // every monitor's port is beyond the limit
        TooWide,       // rows or columns span the limit or more
    };
    Fit fit = TooWide;
    int portLimit = 0;                        // units x 4
    std::vector<PortRecord> records;          // in grid order, serials 0, 1, ...
    std::vector<arrangement::Monitor> dropped; // monitors beyond the limit
    MouseRecord mouse;
    int listCount = 0;                        // announced in the list open: records + 1
};

// Plans the upload of a complete document (see arrangement::checkComplete)
// to switches answering with versionText (at least five characters).
// Positions are relative to the top-left corner of all monitors, the
// dropped ones included, as the editor computes them before it drops any.
Plan plan(const arrangement::Document &document, const QString &versionText);

// The texts the editor shows for each outcome, in English.
QString fitText(Plan::Fit fit);   // "" for Fits
QString successText();             // "Save to device successfully."
QString failureText();             // "Failed to upload data."
QString notReadyText();            // "Device connection is not ready, Please try again."

// Progress of one record send: which record (port records first, then the
// mouse record), the attempt (1-based) and whether the switch accepted it.
struct Progress
{
    enum Kind { Port, Mouse };
    Kind kind = Port;
    int index = 0;      // 0-based among all records of the list
    int total = 0;      // records in the list (ports + mouse)
    int attempt = 1;
    bool accepted = false;
    bool failed = false; // not refused: its transfer failed (no answer, I/O error)
    PortRecord port;    // for Port
    MouseRecord mouse;  // for Mouse
};

struct Result
{
    bool ok = false;
    // What failed first: "list open", "port record", "mouse record" or
    // "list close"; empty on success.
    QString failedStep;
    int sends = 0;      // record reports written, resends included
};

// The list transaction on an open device: list open with the announced
// count; each port record, resent at once up to MaxRecordResends times when
// refused (not when its transfer failed); the mouse record; list close. A port record refused for good
// ends the records (no mouse record) but the list is still closed, so the
// switch can discard it; a refused mouse record is followed by the close as
// well. Fails when any command fails; a failed list open sends nothing more.
Result send(RV480Data &device, const Plan &plan, const std::function<void(const Progress &)> &progress = {});

} // namespace upload

#endif // UPLOADPLAN_H
