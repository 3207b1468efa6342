// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FIRMWARECHECK_H
#define FIRMWARECHECK_H

// The start's question to the switch: which firmware it runs. The switch is
// opened and asked for its version text on the bridge's asynchronous path
// (RV480Data::startVersionQuery): start() returns at once and answered()
// follows from the event loop, so nothing waits on the screens' thread.
// The firmware version is the number the version text begins with (its
// first four characters); a switch that is absent or does not answer
// leaves fw_version as it was. The main window shows the older-firmware
// alert from it, and start-up refuses firmware newer than the utility's
// (newer()).

#include "rv480data.h"

#include <QObject>
#include <QPointer>

class FirmwareCheck : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RV480Data *device READ device WRITE setDevice NOTIFY deviceChanged)
    // The switch's USB IDs.
    Q_PROPERTY(int vid READ vid WRITE setVid NOTIFY idsChanged)
    Q_PROPERTY(int pid READ pid WRITE setPid NOTIFY idsChanged)
    // The firmware version found on the switch; kept when none is read.
    Q_PROPERTY(int fw_version READ version WRITE setVersion NOTIFY versionChanged)
    // The utility's own version number.
    Q_PROPERTY(int ap_version READ appVersion WRITE setAppVersion NOTIFY appVersionChanged)
    // A query is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit FirmwareCheck(QObject *parent = nullptr);

    RV480Data *device() const { return m_device; }
    void setDevice(RV480Data *device);
    int vid() const { return m_vid; }
    void setVid(int vid);
    int pid() const { return m_pid; }
    void setPid(int pid);
    int version() const { return m_version; }
    void setVersion(int version);
    int appVersion() const { return m_appVersion; }
    void setAppVersion(int version);
    bool busy() const { return m_busy; }

    // The switch runs firmware newer than the utility.
    bool newer() const { return m_version > m_appVersion; }

    // Opens the switch and asks for its version; answered() follows, unless
    // this returns false: no bridge, a query already under way, or the
    // switch could not be opened ("open device fail" in the log).
    Q_INVOKABLE bool start();

    // The firmware version a version text gives: the number its first four
    // characters begin with; -1 when they begin with no digit.
    static int versionNumber(const QString &versionText);

signals:
    void deviceChanged();
    void idsChanged();
    void versionChanged();
    void appVersionChanged();
    void busyChanged();
    // The query ended; `read` when fw_version was taken from the switch's
    // answer (the device's version text holds the whole answer).
    void answered(bool read);

private:
    void completed(RV480Data::Command command, bool ok);
    void setBusy(bool busy);

    QPointer<RV480Data> m_device;
    int m_vid = 0;
    int m_pid = 0;
    int m_version = 0;
    int m_appVersion = 0;
    bool m_busy = false;
};

#endif // FIRMWARECHECK_H
