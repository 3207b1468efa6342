// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uploadsend.h"

#include "rv480data.h"

namespace upload {

// Runs the list in a fixed order: open with plan.listCount, each port record, the mouse record,
// then close. Only the first failing step is named in result.failedStep, and ok is true only when
// none failed.
Result send(RV480Data &device, const Plan &plan, const std::function<void(const Progress &)> &progress)
{
    Result result;
    // A failed open returns at once with zero sends, and no close is sent for a list that was
    // never opened.
    if (!device.sendListAmountOpen(plan.listCount)) {
        result.failedStep = QStringLiteral("list open");
        return result;
    }

    const int total = plan.listCount;
    bool refused = false;
    for (size_t i = 0; i < plan.records.size() && !refused; ++i) {
        const PortRecord &r = plan.records[i];
        bool sent = false;
        // Each record gets up to MaxRecordResends + 1 attempts; with MaxRecordResends at 3, a
        // record refused four times leaves the loop unsent.
        for (int attempt = 1; attempt <= MaxRecordResends + 1 && !sent; ++attempt) {
            sent = device.sendOneListOfPortNum(r.serial, r.port, r.row, r.col, r.widthLow(), r.widthHigh(),
                                               r.heightLow(), r.heightHigh());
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
        // A record still not accepted stops the outer loop, so the later port records and the
        // mouse record are not sent.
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
            // The mouse record comes last in the list, so its index is listCount - 1, just after
            // the port records' 0-based indices.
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
    // The close is sent even after a refused record, but its failure is reported only when nothing
    // failed before it.
    if (!device.sendListAmountClose() && result.failedStep.isEmpty())
        result.failedStep = QStringLiteral("list close");
    result.ok = result.failedStep.isEmpty();
    return result;
}

} // namespace upload
