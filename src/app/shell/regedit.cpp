// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regedit.h"

#include "appinfo.h"

#include <QSettings>

#include <memory>

namespace {
// Each call builds a new store on the heap, and the unique_ptr destroys it when the caller
// returns. On Windows the registry path is spelled out in full; elsewhere NativeFormat with
// UserScope selects the per-user file.
std::unique_ptr<QSettings> openStore()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\") + QLatin1String(orva::Organisation)
            + QLatin1Char('\\') + QLatin1String(orva::Application),
        QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QLatin1String(orva::Organisation),
                                       QLatin1String(orva::Application));
#endif
}
} // namespace

regedit::regedit(QObject *parent)
    : QObject(parent)
{
}

void regedit::setRegedit(const QString &key, const QVariant &value)
{
    auto store = openStore();
    store->setValue(key, value);
    // Destroying the store writes it through.
}

QString regedit::readRegedit(const QString &key, const QVariant &defaultValue)
{
    auto store = openStore();
    // The stored value is returned as text whatever its type. When `key` holds nothing,
    // `defaultValue` is converted the same way, and an invalid default gives "".
    return store->value(key, defaultValue).toString();
}
