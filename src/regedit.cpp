#include "regedit.h"

#include <QSettings>

#include <memory>

namespace {
std::unique_ptr<QSettings> openStore()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\ORVA\\RV480DL Driftway Switching Utility"),
        QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("ORVA"),
                                       QStringLiteral("RV480DL Driftway Switching Utility"));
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
    return store->value(key, defaultValue).toString();
}
