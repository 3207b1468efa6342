// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef REGEDIT_H
#define REGEDIT_H

#include <QObject>
#include <QString>
#include <QVariant>

// Per-user settings store of the screens ("language", "file-recent").
// Every call opens the store, does one read or write and releases it, so a
// write is visible at once to the next read, from any regedit object.
//
// Windows: HKEY_CURRENT_USER\Software\<organisation>\<application>.
// Elsewhere: the per-user file QSettings keeps for the organisation and the
// application (on Linux $XDG_CONFIG_HOME/<organisation>/<application>.conf,
// by default under ~/.config). The names are those of appinfo.h.
class regedit : public QObject
{
    Q_OBJECT

public:
    explicit regedit(QObject *parent = nullptr);

    Q_INVOKABLE void setRegedit(const QString &key, const QVariant &value);
    Q_INVOKABLE QString readRegedit(const QString &key, const QVariant &defaultValue = QVariant());
};

#endif // REGEDIT_H
