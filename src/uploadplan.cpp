/*
 * Turns an arrangement and the switch's version text into an upload plan, and sends that plan as
 * one list. plan() derives the port limit from the unit count and classifies the fit from the
 * monitors' span and ports. Unless nothing can be sent, it then numbers the kept monitors with
 * consecutive serials and positions relative to all monitors, and puts the mouse record last.
 * send() replays the plan on a device, and the text functions give the editor's message for each
 * outcome.
 */
#include "uploadplan.h"

#include "rv480data.h"

#include <algorithm>

namespace upload {

int unitsFromVersion(const QString &versionText)
{
    // A text shorter than five characters gives -1, and a non-digit fifth character gives 0. plan
    // clamps both cases to a port limit of 0, which makes any arrangement TooWide.
    if (versionText.size() < 5)
        return -1;
    const int digit = versionText.at(4).digitValue();
    return digit < 0 ? 0 : digit;
}

Plan plan(const arrangement::Document &document, const QString &versionText)
{
    Plan result;
    // A fifth character of 2 gives a port limit of 8.
    result.portLimit = std::max(unitsFromVersion(versionText), 0) * PortsPerUnit;
    const std::vector<arrangement::Monitor> &monitors = document.monitors;

    // The bounds start outside 1..GridSize, so the first monitor sets both of them.
    int minRow = arrangement::GridSize + 1, maxRow = 0;
    int minCol = arrangement::GridSize + 1, maxCol = 0;
    bool within = false, beyond = false;
    for (const arrangement::Monitor &m : monitors) {
        minRow = std::min(minRow, m.row);
        maxRow = std::max(maxRow, m.row);
        minCol = std::min(minCol, m.col);
        maxCol = std::max(maxCol, m.col);
        (m.port > result.portLimit ? beyond : within) = true;
    }
    // With a limit of 4, rows 2..5 span 3 and fit, while rows 1..5 span 4 and are TooWide. An
    // empty arrangement is also TooWide.
    if (monitors.empty() || maxRow - minRow >= result.portLimit || maxCol - minCol >= result.portLimit) {
        result.fit = Plan::TooWide;
        return result;
    }
    // The fit is Partial when there are ports on both sides of the limit, PortsBeyond when every
    // port is beyond it, and Fits otherwise. PortsBeyond returns with no records.
    result.fit = beyond ? (within ? Plan::Partial : Plan::PortsBeyond) : Plan::Fits;
    if (result.fit == Plan::PortsBeyond)
        return result;

    int serial = 0;
    for (const arrangement::Monitor &m : monitors) {
        // Dropped monitors still set minRow and minCol above, so the kept records need not start
        // at row or column 1.
        if (m.port > result.portLimit) {
            result.dropped.push_back(m);
            continue;
        }
        PortRecord r;
        r.serial = serial++;
        r.port = m.port;
        r.row = m.row - minRow + 1;
        r.col = m.col - minCol + 1;
        r.width = m.width;
        r.height = m.height;
        result.records.push_back(r);
    }
    result.mouse.serial = serial;
    result.mouse.acceleration = document.acceleration;
    result.mouse.speed = document.speed;
    result.mouse.position = document.position;
    // The count includes one extra for the mouse record: three kept ports give 4.
    result.listCount = static_cast<int>(result.records.size()) + 1;
    return result;
}

QString fitText(Plan::Fit fit)
{
    switch (fit) {
    case Plan::TooWide:
        return QStringLiteral("Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.");
    case Plan::PortsBeyond:
        return QStringLiteral("Only one RV480DL is connected. Please set port number between P1 to P4.");
    case Plan::Partial:
        return QStringLiteral("Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?");
    case Plan::Fits:
        break;
    }
    return QString();
}

QString successText()
{
    return QStringLiteral("Save to device successfully.");
}

QString failureText()
{
    return QStringLiteral("Failed to upload data.");
}

QString notReadyText()
{
    return QStringLiteral("Device connection is not ready, Please try again.");
}

Result send(RV480Data &device, const Plan &plan, const std::function<void(const Progress &)> &progress)
{
    Result result;
    if (!device.sendListAmountOpen(plan.listCount)) {
        result.failedStep = QStringLiteral("list open");
        return result;
    }

    const int total = plan.listCount;
    bool refused = false;
    for (size_t i = 0; i < plan.records.size() && !refused; ++i) {
        const PortRecord &r = plan.records[i];
        bool sent = false;
        for (int attempt = 1; attempt <= MaxRecordResends + 1 && !sent; ++attempt) {
            // Each size is split into its low and high bytes: a width of 1920 is sent as 128 and
            // 7.
            sent = device.sendOneListOfPortNum(r.serial, r.port, r.row, r.col, r.width & 0xFF, r.width >> 8,
                                               r.height & 0xFF, r.height >> 8);
            ++result.sends;
            // Only a refusal is worth another send: a failed transfer (no
            // answer by the deadline, an I/O error) ends the records.
            const bool failed = !sent && device.transferFailed();
            if (progress) {
                Progress p;
                p.kind = Progress::Port;
                p.index = static_cast<int>(i);
                p.total = total;
                p.attempt = attempt;
                p.accepted = sent;
                p.failed = failed;
                p.port = r;
                progress(p);
            }
            if (failed)
                break;
        }
        if (!sent) {
            refused = true;
            result.failedStep = QStringLiteral("port record");
        }
    }
    if (!refused) {
        const MouseRecord &m = plan.mouse;
        const bool sent = device.sendOneListOfMouseData(m.serial, m.acceleration, m.speed, m.position);
        ++result.sends;
        if (progress) {
            Progress p;
            p.kind = Progress::Mouse;
            p.index = total - 1;
            p.total = total;
            p.accepted = sent;
            p.failed = !sent && device.transferFailed();
            p.mouse = m;
            progress(p);
        }
        if (!sent)
            result.failedStep = QStringLiteral("mouse record");
    }
    if (!device.sendListAmountClose() && result.failedStep.isEmpty())
        result.failedStep = QStringLiteral("list close");
    result.ok = result.failedStep.isEmpty();
    return result;
}

} // namespace upload
