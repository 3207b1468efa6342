/*
 * Opens one HID device through hidapi and exchanges feature reports with it, logging each report
 * as hexadecimal bytes. Both open calls go through begin(), which releases any handle still held
 * and initialises the library, then adopt(), which keeps the new handle or undoes that
 * initialisation. Each successful hid_init is therefore matched by exactly one hid_exit, made when
 * the handle is released by closedevice(), the destructor, the next open or a failed open.
 * sendRequest() and getReply() need an open handle and return false without touching the device
 * otherwise.
 */
#include "hidcommand.h"

#include <hidapi.h>

#include <QByteArray>
#include <QDebug>
#include <QString>

namespace {

// Renders the bytes as space-separated lowercase hex pairs, so 0x01 0xAB gives "01 ab"; a null
// pointer or a length of zero or less gives an empty string.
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
    if (m_handle) {
        hid_close(m_handle);
        m_handle = nullptr;
        hid_exit();
    }
}

bool HidCommand::opendevice(uint16_t vendorId, uint16_t productId)
{
    if (!begin())
        return false;
    return adopt(hid_open(vendorId, productId, nullptr));
}

bool HidCommand::openPath(const char *path)
{
    if (!path || !begin())
        return false;
    return adopt(hid_open_path(path));
}

bool HidCommand::begin()
{
    // The earlier handle would never be used again: give it back before the
    // library is initialised anew.
    if (m_handle) {
        hid_close(m_handle);
        m_handle = nullptr;
        hid_exit();
    }

    if (hid_init() != 0) {
        m_handle = nullptr;
        return false;
    }
    qDebug().noquote() << "hid_init() ok.";
    return true;
}

bool HidCommand::adopt(hid_device *handle)
{
    // hid_init already succeeded in begin(), so a failed open has to give that initialisation back
    // here.
    if (!handle) {
        qDebug().noquote() << "unable to open device";
        m_handle = nullptr;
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

    qDebug().noquote() << QStringLiteral("feature report out: ") + hexText(data, length);
    // A negative length is sent as zero bytes instead of being converted to a huge size_t.
    const int res = hid_send_feature_report(m_handle, data, static_cast<size_t>(length < 0 ? 0 : length));
    if (res < 0) {
        qDebug().noquote() << "Unable to send a feature report.";
        return false;
    }
    qDebug().noquote() << QStringLiteral("hid_send_feature_report() ok, res = ") + QString::number(res);
    return true;
}

bool HidCommand::getReply(unsigned char *data, int length, int *received)
{
    // Set to zero first, so a caller sees nothing received on every failure path.
    if (received)
        *received = 0;
    if (!m_handle) {
        qDebug().noquote() << "please open device first !";
        return false;
    }

    const int res = hid_get_feature_report(m_handle, data, static_cast<size_t>(length < 0 ? 0 : length));
    if (res < 0) {
        qDebug().noquote() << "Unable to get a feature report.";
        return false;
    }
    qDebug().noquote() << QStringLiteral("hid_get_feature_report() ok, res = ") + QString::number(res);
    qDebug().noquote() << QStringLiteral("feature report in: ") + hexText(data, res < length ? res : length);
    if (received)
        *received = res;
    return true;
}

bool HidCommand::closedevice()
{
    qDebug().noquote() << "\nclosedev() called";
    if (m_handle) {
        hid_close(m_handle);
        m_handle = nullptr;
        hid_exit();
    }
    return true;
}
