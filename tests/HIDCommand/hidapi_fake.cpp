/*
 * Replaces hidapi's C functions with fakes that log every call and answer from one shared State,
 * so HID command code can be tested without a device. A test calls reset, sets up failures and
 * replies through the setters, runs the code under test, then inspects the log through calls,
 * writtenReports, count and the last* getters. Each successful non-empty feature-report write
 * prepares an 8-byte reply whose first byte is the report ID with bit 7 set, and the following
 * read copies it out. Injected failures are keyed to 1-based ordinals of writes, reads or record
 * reports, counted since the last reset.
 */
#include "hidapi_fake.h"

#include <hidapi.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace hidfake {
namespace {

struct State
{
    // hid_init returns this value and logs it.
    int initResult = 0;
    bool attached = true;
    // Copied into the reply to a 0x41 report from byte 2 onward; only the first six bytes fit into
    // the 8-byte reply.
    Bytes versionBytes{1, 0, 6, 1, 1};
    // Number of bytes each read reports, capped at the caller's buffer length; a negative value
    // means the whole buffer.
    int replyLength = 8;
    // 1-based write ordinals that return -1, which overrides any writeResults entry for the same
    // write.
    std::set<int> failedWrites;
    std::set<int> failedReads;
    // Pairs of (write ordinal, result); when several pairs name the same write, the one added last
    // wins.
    std::vector<std::pair<int, int>> writeResults;
    // Ordinals counted only over successful 0x43 and 0x44 reports; such a record, or any write
    // ordinal listed in refusedReports, gets 1 in reply byte 1.
    std::set<int> refusedRecords;
    std::set<int> refusedReports;

    std::vector<Call> calls;
    int writes = 0;
    int reads = 0;
    int records = 0;
    // Count of successful opens, which also picks the next handle, so after 64 opens the handles
    // repeat from the start of handleStore.
    int opens = 0;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    bool serialNull = false;
    std::string openedPath;
    // Reply prepared by the last successful non-empty write; reads never clear it, so repeated
    // reads return the same bytes.
    Bytes pendingReply;
};

State &state()
{
    // Constructed on first use and shared by every fake and setter; reset assigns a fresh State,
    // clearing configuration, counters and log together.
    static State s;
    return s;
}

// Handles are addresses inside this array, a new one for every open.
unsigned char handleStore[64];

} // namespace

void reset() { state() = State(); }
void setInitResult(int result) { state().initResult = result; }
void setDeviceAttached(bool attached) { state().attached = attached; }
void setVersionBytes(const Bytes &bytes) { state().versionBytes = bytes; }
void setReplyLength(int length) { state().replyLength = length; }
void failWrite(int k) { state().failedWrites.insert(k); }
void failRead(int k) { state().failedReads.insert(k); }
void setWriteResult(int k, int result) { state().writeResults.emplace_back(k, result); }
void refuseRecord(int k) { state().refusedRecords.insert(k); }
void refuseReport(int k) { state().refusedReports.insert(k); }

const std::vector<Call> &calls() { return state().calls; }

std::vector<Bytes> writtenReports()
{
    std::vector<Bytes> out;
    for (const Call &c : state().calls) {
        if (c.kind == Call::SendFeature)
            out.push_back(c.bytes);
    }
    return out;
}

int count(Call::Kind kind)
{
    return static_cast<int>(std::count_if(state().calls.begin(), state().calls.end(),
                                          [kind](const Call &c) { return c.kind == kind; }));
}

uint16_t lastVendorId() { return state().vendorId; }
uint16_t lastProductId() { return state().productId; }
bool lastSerialWasNull() { return state().serialNull; }
std::string lastOpenedPath() { return state().openedPath; }

} // namespace hidfake

using hidfake::Bytes;
using hidfake::Call;

extern "C" {

int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    auto &s = hidfake::state();
    s.calls.push_back({Call::Init, nullptr, {}, s.initResult});
    return s.initResult;
}

int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    hidfake::state().calls.push_back({Call::Exit, nullptr, {}, 0});
    return 0;
}

hid_device *HID_API_EXPORT HID_API_CALL hid_open(unsigned short vendor_id, unsigned short product_id,
                                                 const wchar_t *serial_number)
{
    auto &s = hidfake::state();
    s.vendorId = vendor_id;
    s.productId = product_id;
    // Vendor, product and serial are recorded even when no device is attached and the open fails.
    s.serialNull = serial_number == nullptr;
    hid_device *handle = nullptr;
    if (s.attached) {
        handle = reinterpret_cast<hid_device *>(
            &hidfake::handleStore[static_cast<size_t>(s.opens) % sizeof hidfake::handleStore]);
        ++s.opens;
    }
    // A failed open is logged with a null handle and result -1.
    s.calls.push_back({Call::Open, handle, {}, handle ? 0 : -1});
    return handle;
}

hid_device *HID_API_EXPORT HID_API_CALL hid_open_path(const char *path)
{
    auto &s = hidfake::state();
    // A null path is recorded as an empty string; this shares the open counter and handle rotation
    // with hid_open.
    s.openedPath = path ? path : "";
    hid_device *handle = nullptr;
    if (s.attached) {
        handle = reinterpret_cast<hid_device *>(
            &hidfake::handleStore[static_cast<size_t>(s.opens) % sizeof hidfake::handleStore]);
        ++s.opens;
    }
    s.calls.push_back({Call::Open, handle, {}, handle ? 0 : -1});
    return handle;
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device *dev)
{
    // Only logs the handle; closing changes neither the attached flag nor the handles of later
    // opens.
    hidfake::state().calls.push_back({Call::Close, dev, {}, 0});
}

int HID_API_EXPORT HID_API_CALL hid_send_feature_report(hid_device *dev, const unsigned char *data,
                                                        size_t length)
{
    auto &s = hidfake::state();
    const int k = ++s.writes;
    Bytes report(data, data + length);
    int result = static_cast<int>(length);
    for (const auto &wr : s.writeResults) {
        if (wr.first == k)
            result = wr.second;
    }
    // The result comes from the written length, then any writeResults override, then failWrite
    // forcing -1, in that order.
    if (s.failedWrites.count(k))
        result = -1;
    s.calls.push_back({Call::SendFeature, dev, report, result});
    // A failed or empty write leaves pendingReply and the record counter untouched, so the next
    // read still returns the previous reply.
    if (result < 0 || report.empty())
        return result;

    // The switch's answer to this report, handed out by the next read.
    Bytes reply(8, 0);
    // For example, a 0x41 report gets a reply that starts with 0xC1.
    reply[0] = static_cast<unsigned char>(report[0] | 0x80);
    bool refused = s.refusedReports.count(k) > 0;
    if (report[0] == 0x43 || report[0] == 0x44) {
        const int record = ++s.records;
        refused = refused || s.refusedRecords.count(record) > 0;
    }
    if (report[0] == 0x41) {
        for (size_t i = 0; i < s.versionBytes.size() && i + 2 < reply.size(); ++i)
            reply[i + 2] = s.versionBytes[i];
    }
    reply[1] = refused ? 1 : 0;
    s.pendingReply = reply;
    return result;
}

int HID_API_EXPORT HID_API_CALL hid_get_feature_report(hid_device *dev, unsigned char *data, size_t length)
{
    auto &s = hidfake::state();
    const int k = ++s.reads;
    // Copies the caller's buffer before filling it, so the log shows what was passed in.
    Bytes onEntry(data, data + length);
    // A failed read returns -1 before anything is copied into data.
    if (s.failedReads.count(k)) {
        s.calls.push_back({Call::GetFeature, dev, onEntry, -1});
        return -1;
    }
    // For example, replyLength 8 with a 65-byte buffer returns 8, while replyLength -1 returns 65
    // but overwrites only the 8 reply bytes.
    int delivered = s.replyLength < 0 ? static_cast<int>(length) : s.replyLength;
    delivered = std::min(delivered, static_cast<int>(length));
    if (!s.pendingReply.empty()) {
        const size_t n = std::min(static_cast<size_t>(delivered), s.pendingReply.size());
        std::memcpy(data, s.pendingReply.data(), n);
    }
    s.calls.push_back({Call::GetFeature, dev, onEntry, delivered});
    return delivered;
}

} // extern "C"
