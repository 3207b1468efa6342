// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HIDAPI_FAKE_H
#define HIDAPI_FAKE_H

// A recording fake of the six hidapi functions the device link uses. Unit
// tests link it in place of the real library; it records every call and
// every report, and answers like a switch that accepts everything unless a
// test scripts otherwise.

#include <cstdint>
#include <string>
#include <vector>

namespace hidfake {

using Bytes = std::vector<unsigned char>;

struct Call
{
    enum Kind { Init, Enumerate, Open, SendFeature, GetFeature, Close, Exit };
    Kind kind;
    const void *handle;   // Open: the handle returned; others: the handle passed
    Bytes bytes;          // SendFeature: report written; GetFeature: buffer on entry
    int result;
};

// A device hid_enumerate lists.
struct Device
{
    std::string path;
    std::wstring product;
    int interfaceNumber = 0;
    unsigned short usagePage = 0xFF00;
};

// Back to one attached, accepting switch ("fake-hidraw0", product
// "RV480DL") with version bytes 1 0 6 1 1 and an empty record of calls.
void reset();
// The devices with the switch's IDs that hid_enumerate lists, in order.
void setDevices(const std::vector<Device> &devices);
// The k-th feature transfer (writes and reads counted together, 1-based)
// takes ms milliseconds; ms < 0: until release().
void delayTransfer(int k, int ms);
// Lets every transfer held by delayTransfer(k, -1) return (with an error).
void release();
// Every hid_open / hid_open_path takes ms milliseconds (0 by default).
void delayOpen(int ms);
// Feature transfers that have started (the delayed one included).
int transfersStarted();
// The reply to the k-th read carries this report ID instead of the reply's.
void setReplyId(int k, unsigned char id);

// hid_init returns this (0 by default).
void setInitResult(int result);
// Whether hid_open finds a device (true by default).
void setDeviceAttached(bool attached);
// Reply bytes 2..6 of the version reply.
void setVersionBytes(const Bytes &bytes);
// The byte count hid_get_feature_report reports (8 by default; -1 = the
// buffer length the caller passed).
void setReplyLength(int length);
// The k-th hid_send_feature_report (1-based, counted since reset) fails.
void failWrite(int k);
// The k-th hid_get_feature_report fails.
void failRead(int k);
// The k-th hid_send_feature_report returns this instead of its length.
void setWriteResult(int k, int result);
// The reply to the k-th record report (0x43 or 0x44, 1-based) carries status 1.
void refuseRecord(int k);
// The reply to the k-th report written (any kind) carries status 1.
void refuseReport(int k);

// What happened since reset.
const std::vector<Call> &calls();
std::vector<Bytes> writtenReports();
int count(Call::Kind kind);
uint16_t lastVendorId();
uint16_t lastProductId();
bool lastSerialWasNull();
// The path passed to the last hid_open_path.
std::string lastOpenedPath();
// Every path passed to hid_open_path.
std::vector<std::string> openedPaths();

} // namespace hidfake

#endif // HIDAPI_FAKE_H
