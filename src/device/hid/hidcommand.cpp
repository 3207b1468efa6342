// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hidcommand.h"

#include "deviceids.h"

#include <hidapi.h>

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <mutex>

namespace {

// hidapi keeps library-wide state (its error text, the init flag): opening,
// closing and shutting down go one at a time, also when a worker left behind
// in a stuck transfer closes its handle while another one opens. Feature
// transfers, which may block, are not under it.
std::recursive_mutex &libraryMutex()
{
    // One mutex for the whole program, built on first use and shared by every HidCommand; being
    // recursive, a thread that already holds it can lock it again without blocking itself.
    static std::recursive_mutex m;
    return m;
}

// Gives an empty text for a null pointer or a length of 0 or less; otherwise each byte as two hex
// digits with single spaces between them, so {0x41, 0x00, 0x41} becomes "41 00 41".
QString hexText(const unsigned char *data, int length)
{
    if (!data || length <= 0)
        return QString();
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(data), length).toHex(' '));
}

} // namespace

HidCommand::HidCommand()
    : m_handle(nullptr)
{
}

HidCommand::~HidCommand()
{
    // Each open handle stands for one hid_init() made in begin(), so releasing it also calls
    // hid_exit() to keep init and exit paired.
    std::lock_guard<std::recursive_mutex> lock(libraryMutex());
    if (m_handle) {
        hid_close(m_handle);
        m_handle = nullptr;
        hid_exit();
    }
}

bool HidCommand::isSwitch(const hid_device_info *device, QString *whyNot)
{
    QString reason;
    // A device without a product string is compared as empty text, so it fails the first check.
    const QString product = device->product_string ? QString::fromWCharArray(device->product_string) : QString();
    // The checks run in order and only the first mismatch becomes the reason; an interface of -1
    // or a usage page of 0 passes its check.
    if (product != QLatin1String(orva::SwitchProduct))
        reason = QStringLiteral("product \"%1\" is not \"%2\"").arg(product, QLatin1String(orva::SwitchProduct));
    else if (device->interface_number >= 0 && device->interface_number != orva::SwitchInterface)
        reason = QStringLiteral("interface %1 is not %2").arg(device->interface_number).arg(orva::SwitchInterface);
    else if (device->usage_page != 0 && device->usage_page != orva::SwitchUsagePage)
        reason = QStringLiteral("usage page 0x%1 is not 0x%2")
                     .arg(device->usage_page, 4, 16, QLatin1Char('0'))
                     .arg(orva::SwitchUsagePage, 4, 16, QLatin1Char('0'));
    if (whyNot)
        *whyNot = reason;
    return reason.isEmpty();
}

void HidCommand::logHidError(hid_device *handle)
{
    // With a null handle hidapi reports the library-wide error, which is where a failed open
    // leaves its text.
    const wchar_t *text = hid_error(handle);
    qDebug().noquote() << QStringLiteral("hid_error(): ")
                              + (text ? QString::fromWCharArray(text) : QStringLiteral("(none)"));
}

bool HidCommand::abandoned() const
{
    // With no flag, or the flag low, the transfer goes ahead silently; while the flag is raised,
    // every call logs the message again and fails.
    if (!m_abandoned || !m_abandoned->load())
        return false;
    qDebug().noquote() << "transfer abandoned: the switch did not answer the previous report in time";
    return true;
}

bool HidCommand::opendevice(uint16_t vendorId, uint16_t productId)
{
    std::lock_guard<std::recursive_mutex> lock(libraryMutex());
    if (!begin())
        return false;
    QByteArray path;
    hid_device_info *list = hid_enumerate(vendorId, productId);
    // The loop ends at the first accepted device because a non-empty path stops it.
    for (hid_device_info *d = list; d && path.isEmpty(); d = d->next) {
        QString whyNot;
        // The IDs are checked again here, so an ID of 0, for which hid_enumerate lists devices of
        // any ID, matches nothing.
        if (!d->path || d->vendor_id != vendorId || d->product_id != productId)
            continue;
        if (isSwitch(d, &whyNot))
            path = d->path;
        else
            qDebug().noquote() << QStringLiteral("skipped %1: %2").arg(QString::fromLocal8Bit(d->path), whyNot);
    }
    // The path was copied into a QByteArray first, because the strings in the list are freed here.
    hid_free_enumeration(list);
    // No accepted device leaves the path empty, and adopt(nullptr) then logs the failure and
    // undoes begin()'s hid_init().
    return adopt(path.isEmpty() ? nullptr : hid_open_path(path.constData()));
}

bool HidCommand::openPath(const char *path)
{
    std::lock_guard<std::recursive_mutex> lock(libraryMutex());
    if (!path || !begin())
        return false;
    return adopt(hid_open_path(path));
}

bool HidCommand::begin()
{
    // The earlier handle would never be used again: give it back before the
    // library is initialised anew.
    if (m_handle) {
        // Without hid_exit() here the next hid_init() would add a second initialisation that no
        // close ever undoes.
        hid_close(m_handle);
        m_handle = nullptr;
        hid_exit();
    }

    // On failure no handle is open and hidapi was not initialised, so nothing is released.
    if (hid_init() != 0) {
        m_handle = nullptr;
        return false;
    }
    qDebug().noquote() << "hid_init() ok.";
    return true;
}

bool HidCommand::adopt(hid_device *handle)
{
    if (!handle) {
        qDebug().noquote() << "unable to open device";
        logHidError(nullptr);
        m_handle = nullptr;
        // Pairs the hid_init() from begin(), so a failed open leaves the library shut down.
        hid_exit();
        return false;
    }

    qDebug().noquote() << QStringLiteral("hid_open() ok, handle = ")
                              + QString::asprintf("%p", static_cast<void *>(handle));
    m_handle = handle;
    return true;
}

bool HidCommand::sendRequest(const unsigned char *data, int length)
{
    if (!m_handle) {
        qDebug().noquote() << "please open device first !";
        return false;
    }

    if (abandoned())
        return false;
    qDebug().noquote() << QStringLiteral("feature report out: ") + hexText(data, length);
    // A negative length is passed to hidapi as 0.
    const int res = hid_send_feature_report(m_handle, data, static_cast<size_t>(length < 0 ? 0 : length));
    // A non-negative result below the length is a short write and counts as a failure, the same as
    // an error.
    if (res < 0 || res < length) {
        qDebug().noquote() << "Unable to send a feature report.";
        if (res >= 0)
            qDebug().noquote() << QStringLiteral("short write: %1 of %2 bytes").arg(res).arg(length);
        logHidError(m_handle);
        return false;
    }
    qDebug().noquote() << QStringLiteral("hid_send_feature_report() ok, res = ") + QString::number(res);
    return true;
}

bool HidCommand::getReply(unsigned char *data, int length, int *received)
{
    if (received)
        *received = 0;
    if (!m_handle) {
        qDebug().noquote() << "please open device first !";
        return false;
    }

    if (abandoned())
        return false;
    // A result of 0 or one below the length still succeeds; only the received count shows how much
    // of data is fresh.
    const int res = hid_get_feature_report(m_handle, data, static_cast<size_t>(length < 0 ? 0 : length));
    if (res < 0) {
        qDebug().noquote() << "Unable to get a feature report.";
        logHidError(m_handle);
        return false;
    }
    qDebug().noquote() << QStringLiteral("hid_get_feature_report() ok, res = ") + QString::number(res);
    // Logs no more bytes than the buffer holds, even if hidapi reports more.
    qDebug().noquote() << QStringLiteral("feature report in: ") + hexText(data, res < length ? res : length);
    if (received)
        *received = res;
    return true;
}

bool HidCommand::closedevice()
{
    qDebug().noquote() << "\nclosedev() called";
    std::lock_guard<std::recursive_mutex> lock(libraryMutex());
    // Calling it again with no handle open does nothing but log.
    if (m_handle) {
        hid_close(m_handle);
        m_handle = nullptr;
        hid_exit();
    }
    return true;
}
