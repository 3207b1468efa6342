// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef UPLOADPLAN_H
#define UPLOADPLAN_H

// "Save to device": how an arrangement fits the switch units that answer
// and the records the switch is sent, for the layout editor (checkDeviceNum,
// saveTodevice, through the "Arrangement" singleton) and the rv480dl tool.
// The list transaction that sends them is upload::send (device/upload/uploadsend.h).

#include "arrangement.h"

#include <QString>

#include <vector>

namespace upload {

// Each switch unit has four ports; the fifth character of the version text
// is the number of units that answer.
constexpr int PortsPerUnit = 4;
// A refused port record is sent again at most this many times.
constexpr int MaxRecordResends = 3;

// Units named by a version text: its fifth character as a digit, or -1 when
// the text is shorter than five characters (the version is then unusable).
int unitsFromVersion(const QString &versionText);

// Ports of the units a version text names (units x 4), or -1 when the
// version is unusable.
int portLimit(const QString &versionText);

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

    // The resolution as the record carries it: low byte, then high byte.
    int widthLow() const { return width & 0xFF; }
    int widthHigh() const { return width >> 8; }
    int heightLow() const { return height & 0xFF; }
    int heightHigh() const { return height >> 8; }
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
    // In grid order, serials 0, 1, ...: the monitors within the limit,
    // whatever the fit; only a plan that Fits or is Partial is sent.
    std::vector<PortRecord> records;
    std::vector<arrangement::Monitor> dropped; // monitors beyond the limit
    MouseRecord mouse;
    int listCount = 0;                        // announced in the list open: records + 1
};

// Plans the upload of a complete document (see arrangement::checkComplete)
// to switches answering with versionText (at least five characters).
// Positions are relative to the top-left corner of all monitors, the
// dropped ones included, as the editor computes them before it drops any.
Plan plan(const arrangement::Document &document, const QString &versionText);
// The same for a known port limit (negative: none).
Plan plan(const arrangement::Document &document, int portLimit);

// Each monitor's row and column relative to the top-left corner of all of
// them (1-based), in the order given.
std::vector<arrangement::Monitor> relativePositions(const std::vector<arrangement::Monitor> &monitors);

// The texts the editor shows for each outcome, in the language of the
// installed translator (English without one, as in the rv480dl tool).
QString fitText(Plan::Fit fit);   // "" for Fits
QString successText();             // "Save to device successfully."
QString failureText();             // "Failed to upload data."
QString notReadyText();            // "Device connection is not ready, Please try again."

} // namespace upload

#endif // UPLOADPLAN_H
