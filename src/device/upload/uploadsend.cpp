// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uploadsend.h"

#include "uploader.h"

#include <QEventLoop>

namespace upload {

Result send(RV480Data &device, const Plan &plan, const std::function<void(const Progress &)> &progress)
{
    Uploader uploader;
    uploader.setDevice(&device);
    QObject::connect(&uploader, &Uploader::recordAnswered, [&](int index, int attempt, bool accepted, bool failed) {
        if (!progress)
            return;
        Progress p;
        p.total = plan.listCount;
        p.attempt = attempt;
        p.accepted = accepted;
        p.failed = failed;
        if (index < int(plan.records.size())) {
            p.kind = Progress::Port;
            p.index = index;
            p.port = plan.records[size_t(index)];
        } else {
            p.kind = Progress::Mouse;
            p.index = plan.listCount - 1;
            p.mouse = plan.mouse;
        }
        progress(p);
    });
    QEventLoop loop;
    bool done = false;
    Uploader::Step end = Uploader::Sent;
    QObject::connect(&uploader, &Uploader::finished, &loop, [&](bool, Uploader::Step step) {
        end = step;
        done = true;
        loop.quit();
    });
    uploader.send(plan);
    if (!done)
        loop.exec();

    Result result;
    result.ok = end == Uploader::Sent;
    result.sends = uploader.recordSends();
    switch (end) {
    case Uploader::ListOpen:
        result.failedStep = QStringLiteral("list open");
        break;
    case Uploader::PortRecord:
        result.failedStep = QStringLiteral("port record");
        break;
    case Uploader::MouseRecord:
        result.failedStep = QStringLiteral("mouse record");
        break;
    case Uploader::ListClose:
        result.failedStep = QStringLiteral("list close");
        break;
    default:
        break;
    }
    return result;
}

} // namespace upload
