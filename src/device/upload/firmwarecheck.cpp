// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "firmwarecheck.h"

#include <QDebug>

FirmwareCheck::FirmwareCheck(QObject *parent)
    : QObject(parent)
{
}

void FirmwareCheck::setDevice(RV480Data *device)
{
    // The old bridge's completions are disconnected first, so its answers stop reaching
    // completed().
    if (m_device == device)
        return;
    if (m_device)
        disconnect(m_device, &RV480Data::completed, this, nullptr);
    m_device = device;
    if (m_device)
        connect(m_device, &RV480Data::completed, this, &FirmwareCheck::completed);
    // A query started on the old bridge is forgotten: its answer can no longer clear the busy
    // state.
    setBusy(false);
    emit deviceChanged();
}

void FirmwareCheck::setVid(int vid)
{
    if (m_vid == vid)
        return;
    m_vid = vid;
    emit idsChanged();
}

void FirmwareCheck::setPid(int pid)
{
    if (m_pid == pid)
        return;
    m_pid = pid;
    emit idsChanged();
}

void FirmwareCheck::setVersion(int version)
{
    if (m_version == version)
        return;
    m_version = version;
    emit versionChanged();
}

void FirmwareCheck::setAppVersion(int version)
{
    if (m_appVersion == version)
        return;
    m_appVersion = version;
    emit appVersionChanged();
}

void FirmwareCheck::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

int FirmwareCheck::versionNumber(const QString &versionText)
{
    // The text is decimal numbers written one after another: no sign.
    const QString head = versionText.left(4).trimmed();
    int number = 0;
    int i = 0;
    // Only the leading digits count; "1205x" gives 1205, " 12a" is trimmed to "12a" and gives 12,
    // and "abc" gives -1.
    for (; i < head.size() && head.at(i) >= QLatin1Char('0') && head.at(i) <= QLatin1Char('9'); ++i)
        number = number * 10 + head.at(i).digitValue();
    return i == 0 ? -1 : number;
}

bool FirmwareCheck::start()
{
    if (!m_device || m_busy)
        return false;
    // When the open fails, busy stays false and answered() is not emitted.
    if (!m_device->open(ushort(m_vid), ushort(m_pid))) {
        qDebug().noquote() << "open device fail";
        return false;
    }
    setBusy(true);
    m_device->startVersionQuery();
    return true;
}

// Only the answer to this object's own query counts; the bridge's other
// commands (an upload's) are not ours.
void FirmwareCheck::completed(RV480Data::Command command, bool ok)
{
    // Completions while idle, and those of other commands, are ignored.
    if (!m_busy || command != RV480Data::VersionQuery)
        return;
    setBusy(false);
    // A failed query and a text without a leading digit both give -1, which keeps fw_version and
    // emits answered(false).
    const int number = ok ? versionNumber(m_device->version()) : -1;
    if (number >= 0)
        setVersion(number);
    emit answered(number >= 0);
}
