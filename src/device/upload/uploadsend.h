// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef UPLOADSEND_H
#define UPLOADSEND_H

// The list transaction of "Save to device" on an open switch, for the
// rv480dl tool: the records of an upload::Plan (arrangement/uploadplan.h)
// sent by the Uploader (uploader.h), the object the layout editor's upload
// runs on, waiting here until it is done.

#include "uploadplan.h"

#include <QString>

#include <functional>

class RV480Data;

namespace upload {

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

#endif // UPLOADSEND_H
