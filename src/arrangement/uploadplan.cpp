// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uploadplan.h"

#include <QCoreApplication>

#include <algorithm>

namespace upload {

int unitsFromVersion(const QString &versionText)
{
    if (versionText.size() < 5)
        return -1;
    // The character at index 4 is the fifth one. A non-digit there counts as 0 units, not -1, so
    // only a text shorter than five characters is unusable.
    const int digit = versionText.at(4).digitValue();
    return digit < 0 ? 0 : digit;
}

int portLimit(const QString &versionText)
{
    const int units = unitsFromVersion(versionText);
    // For example, 2 units give 8 ports, and 0 units give a limit of 0.
    return units < 0 ? -1 : units * PortsPerUnit;
}

Plan plan(const arrangement::Document &document, const QString &versionText)
{
    return plan(document, portLimit(versionText));
}

Plan plan(const arrangement::Document &document, int portLimit)
{
    Plan result;
    // A negative limit is clamped to 0, so every monitor whose port is above 0 is then dropped.
    result.portLimit = std::max(portLimit, 0);
    const std::vector<arrangement::Monitor> &monitors = document.monitors;
    const arrangement::Bounds box = arrangement::bounds(monitors);

    bool within = false, beyond = false;
    for (const arrangement::Monitor &m : monitors)
        (m.port > result.portLimit ? beyond : within) = true;
    // The span is checked before ports, so it takes precedence. With a limit of 4, rows 1..5
    // differ by 4 and are TooWide, while rows 1..4 differ by 3 and pass. An empty box is TooWide
    // too.
    if (box.empty || box.maxRow - box.minRow >= result.portLimit || box.maxCol - box.minCol >= result.portLimit)
        result.fit = Plan::TooWide;
    else
        result.fit = beyond ? (within ? Plan::Partial : Plan::PortsBeyond) : Plan::Fits;

    // Only kept records take serials, so the serials stay consecutive, and the mouse record takes
    // the next one.
    int serial = 0;
    for (const arrangement::Monitor &m : monitors) {
        if (m.port > result.portLimit) {
            result.dropped.push_back(m);
            continue;
        }
        PortRecord r;
        r.serial = serial++;
        r.port = m.port;
        // The box covers dropped monitors too, so when a dropped monitor holds the top-left
        // corner, kept records may not start at row or column 1.
        r.row = m.row - box.minRow + 1;
        r.col = m.col - box.minCol + 1;
        r.width = m.width;
        r.height = m.height;
        result.records.push_back(r);
    }
    result.mouse.serial = serial;
    result.mouse.acceleration = document.acceleration;
    result.mouse.speed = document.speed;
    result.mouse.position = document.position;
    // The extra 1 counts the mouse record sent after the port records.
    result.listCount = static_cast<int>(result.records.size()) + 1;
    return result;
}

std::vector<arrangement::Monitor> relativePositions(const std::vector<arrangement::Monitor> &monitors)
{
    const arrangement::Bounds box = arrangement::bounds(monitors);
    // The monitors are copied, so the caller's list is left unchanged, and width, height and port
    // carry over as given.
    std::vector<arrangement::Monitor> result = monitors;
    for (arrangement::Monitor &m : result) {
        m.row = m.row - box.minRow + 1;
        m.col = m.col - box.minCol + 1;
    }
    return result;
}

QString fitText(Plan::Fit fit)
{
    // Fits leaves the switch and returns the empty string, as does any value outside the enum.
    switch (fit) {
    case Plan::TooWide:
        return QCoreApplication::translate("mainWidget", "Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.");
    case Plan::PortsBeyond:
        return QCoreApplication::translate("mainWidget", "Only one RV480DL is connected. Please set port number between P1 to P4.");
    case Plan::Partial:
        return QCoreApplication::translate("mainWidget", "Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?");
    case Plan::Fits:
        break;
    }
    return QString();
}

QString successText()
{
    return QCoreApplication::translate("mainWidget", "Save to device successfully.");
}

QString failureText()
{
    return QCoreApplication::translate("mainWidget", "Failed to upload data.");
}

QString notReadyText()
{
    return QCoreApplication::translate("uploadKvm", "Device connection is not ready, Please try again.");
}

} // namespace upload
