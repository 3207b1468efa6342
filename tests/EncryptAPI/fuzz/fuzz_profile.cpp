// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the profile document parser of the command-line tool.
// A document it accepts must satisfy every rule it claims to check, and the
// text the editor writes for it must parse back to the same document and be
// written identically again.

#include "arrangement.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

using arrangement::Document;
using arrangement::Monitor;

namespace {

void checkRules(const Document &d)
{
    if (d.acceleration < 0 || d.acceleration > 1 || d.speed < 0 || d.speed > 10 || d.position < 0
        || d.position > 5)
        std::abort();
    if (d.monitors.size() > size_t(arrangement::MaxMonitors))
        std::abort();
    bool portTaken[arrangement::MaxMonitors + 1] = {};
    int lastCell = -1;
    for (const Monitor &m : d.monitors) {
        if (m.row < 1 || m.row > arrangement::GridSize || m.col < 1 || m.col > arrangement::GridSize)
            std::abort();
        if (m.width < 0 || m.width > arrangement::MaxResolution || m.height < 0
            || m.height > arrangement::MaxResolution)
            std::abort();
        if (m.port < 0 || m.port > arrangement::MaxMonitors)
            std::abort();
        if (m.port != 0) {
            if (portTaken[m.port])
                std::abort();
            portTaken[m.port] = true;
        }
        if (m.cell() <= lastCell)   // grid order, one monitor per cell
            std::abort();
        lastCell = m.cell();
    }
    const arrangement::Completeness c = arrangement::checkComplete(d);
    if (c.kind == arrangement::Completeness::Complete ? c.index != -1
        : c.kind == arrangement::Completeness::NoMonitors ? !d.monitors.empty()
        : (c.index < 0 || size_t(c.index) >= d.monitors.size()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A deep copy, so a read past the input is caught.
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<int>(size));
    Document document;
    QString reason;
    if (!arrangement::parseDocument(text, &document, &reason)) {
        if (reason.isEmpty())
            std::abort();   // a refusal always says why
        return 0;
    }
    checkRules(document);

    const QByteArray canonical = arrangement::documentText(document);
    Document again;
    if (!arrangement::parseDocument(canonical, &again, nullptr))
        std::abort();
    if (again.acceleration != document.acceleration || again.speed != document.speed
        || again.position != document.position || again.monitors != document.monitors)
        std::abort();
    if (arrangement::documentText(again) != canonical)
        std::abort();
    return 0;
}
