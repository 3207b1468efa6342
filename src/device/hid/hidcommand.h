// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HIDCOMMAND_H
#define HIDCOMMAND_H

// The lowest layer of the device link: the one open handle to the switch's
// HID interface and whole feature reports moved across it with hidapi.
// Every call blocks until hidapi returns; there is no queue, retry or timeout
// here (the bridge runs it on a thread of its own and keeps the deadline).
// Messages go to the debug stream, hidapi's own error text with every
// failure; nothing is shown to the user.

#include <QString>

#include <atomic>
#include <cstdint>

struct hid_device_;
typedef struct hid_device_ hid_device;
struct hid_device_info;

class HidCommand
{
public:
    HidCommand();
    ~HidCommand();

    HidCommand(const HidCommand &) = delete;
    HidCommand &operator=(const HidCommand &) = delete;

    // Initialises hidapi and opens the first attached switch with these IDs
    // (no serial-number filter): of the devices hid_enumerate lists with the
    // IDs, the first that isSwitch() accepts, by its path. Others with the
    // same IDs are skipped with a message and never opened. A handle already
    // open is released first. Returns true when a device was opened. When
    // hidapi cannot initialise, returns false without a message; when no
    // device opens, writes "unable to open device" and hid_error(), shuts
    // hidapi down and returns false. Either way the handle is null afterwards.
    bool opendevice(uint16_t vendorId, uint16_t productId);

    // Whether an enumerated device is the switch: its product string is the
    // switch's, and so are its interface number and usage page where hidapi
    // knows them (-1 and 0 mean unknown). The IDs are the caller's choice.
    // When not, why not goes to whyNot (when given).
    static bool isSwitch(const hid_device_info *device, QString *whyNot = nullptr);

    // As opendevice, for the one device at this hidapi path (as listed by
    // hid_enumerate), so that a program can talk to each of several
    // attached switches. A null path fails without calling hidapi.
    bool openPath(const char *path);

    // Writes one feature report.
    // data[0] is the report ID; length counts that byte. The bytes are
    // passed to hid_send_feature_report unchanged and hex-logged first.
    // Returns true when hidapi wrote the whole report (a result of length).
    // No open device: "please open device first !", false, hidapi not called.
    // hidapi error or a shorter write: "Unable to send a feature report.",
    // hid_error(), false; the handle is kept, so the next call tries the
    // same device again.
    bool sendRequest(const unsigned char *data, int length);

    // Reads one feature report into data[0..length).
    // The caller puts the wanted report ID into data[0]; hidapi overwrites
    // the array with the report read, report ID first. Returns true when
    // hidapi delivered a report (a result of 0 included); the report is
    // hex-logged. When received is not null it gets the byte count hidapi
    // reported (report ID included), so the caller can tell a short report
    // from a full one. No open device: "please open device first !", false.
    // hidapi error: "Unable to get a feature report.", hid_error(), false,
    // handle kept.
    bool getReply(unsigned char *data, int length, int *received = nullptr);

    // Writes "\nclosedev() called"; if a handle is open, closes it and shuts
    // hidapi down. Always returns true.
    bool closedevice();

    bool isOpen() const { return m_handle != nullptr; }

    // A flag the owner raises when it no longer waits for the transfer in
    // progress: the transfers after it fail at once without reaching
    // hidapi ("transfer abandoned: ..."). Null: none.
    void setAbandonFlag(const std::atomic<bool> *flag) { m_abandoned = flag; }

private:
    bool abandoned() const;
    // Writes hidapi's error text for this handle (null: the library's).
    static void logHidError(hid_device *handle);

    // Releases an open handle, then initialises hidapi.
    bool begin();
    // Keeps an opened handle; a null one shuts hidapi down again.
    bool adopt(hid_device *handle);

    hid_device *m_handle;
    const std::atomic<bool> *m_abandoned = nullptr;
};

#endif // HIDCOMMAND_H
