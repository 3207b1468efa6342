// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hidapi_fake.h"

#include <hidapi.h>

#include <cstdlib>
#include <cwchar>
#include <thread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace hidfake {
namespace {

// Holds both the fake's configured behaviour and its record of calls. reset() replaces all of it
// except the release counter.
struct State
{
    int initResult = 0;
    bool attached = true;
    // Copied into the reply to a 0x41 report, starting at byte 2.
    Bytes versionBytes{1, 0, 6, 1, 1};
    // Bytes a read delivers; a negative value delivers the whole buffer.
    int replyLength = 8;
    // The write and read numbers, counted from 1, that fail with -1.
    std::set<int> failedWrites;
    std::set<int> failedReads;
    // Pairs of (write number, result); when several match the same write, the last one wins.
    std::vector<std::pair<int, int>> writeResults;
    // Record numbers, counted over 0x43 and 0x44 reports only, whose replies carry the refusal
    // byte.
    std::set<int> refusedRecords;
    // Write numbers, counted over all writes, whose replies carry the refusal byte.
    std::set<int> refusedReports;

    std::vector<Call> calls;
    int writes = 0;
    int reads = 0;
    // The count of 0x43 and 0x44 reports accepted so far, used to number records.
    int records = 0;
    int opens = 0;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    bool serialNull = false;
    std::string openedPath;
    std::vector<std::string> openedPaths;
    // The answer to the last accepted write. Reads do not clear it, so each later read returns it
    // again.
    Bytes pendingReply;
    std::vector<Device> devices{{"fake-hidraw0", L"RV480DL", 0, 0xFF00}};
    // Maps a transfer number, counting reads and writes together, to milliseconds; a negative
    // value holds that transfer until release().
    std::map<int, int> delays;
    // Replaces byte 0 of the k-th read's data.
    std::map<int, unsigned char> replyIds;
    int transfers = 0;
    // A generation counter; a held transfer waits until it changes.
    int releases = 0;
    int openDelayMs = 0;
};

State &state()
{
    static State s;
    return s;
}

// Calls come from the bridge's worker thread while tests look on.
std::recursive_mutex &mutex()
{
    static std::recursive_mutex m;
    return m;
}
std::condition_variable_any &released()
{
    // condition_variable_any is used because std::condition_variable only waits on std::mutex, not
    // on a recursive one.
    static std::condition_variable_any c;
    return c;
}

// Counts a feature transfer and holds it as delayTransfer asked; false when
// it was held until release().
bool transferTime(std::unique_lock<std::recursive_mutex> &lock)
{
    auto &s = state();
    // For example, delayTransfer(1, 300) delays the first send or get by 300 ms.
    const int k = ++s.transfers;
    const auto it = s.delays.find(k);
    if (it == s.delays.end())
        return true;
    if (it->second >= 0) {
        // The lock is released while sleeping, so tests can read the counters meanwhile.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(it->second));
        lock.lock();
        return true;
    }
    const int releases = s.releases;
    // Woken by release() or reset(); false makes the caller fail the transfer with -1.
    released().wait(lock, [&] { return state().releases != releases; });
    return false;
}

// Sleeps as delayOpen asked, without holding the fake's lock.
void openTime()
{
    int ms = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex());
        ms = state().openDelayMs;
    }
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Handles are addresses inside this array, a new one for every open.
unsigned char handleStore[64];

} // namespace

void reset()
{
    std::lock_guard<std::recursive_mutex> lock(mutex());
    const int releases = state().releases;
    state() = State();
    // One more than before, never a fresh 0, so every transfer held in transferTime sees the
    // counter change and wakes.
    state().releases = releases + 1;
    released().notify_all();
}
void setDevices(const std::vector<Device> &devices) { state().devices = devices; }
void delayTransfer(int k, int ms) { std::lock_guard<std::recursive_mutex> lock(mutex()); state().delays[k] = ms; }
void release()
{
    std::lock_guard<std::recursive_mutex> lock(mutex());
    ++state().releases;
    released().notify_all();
}
void delayOpen(int ms) { std::lock_guard<std::recursive_mutex> lock(mutex()); state().openDelayMs = ms; }
int transfersStarted() { std::lock_guard<std::recursive_mutex> lock(mutex()); return state().transfers; }
void setReplyId(int k, unsigned char id) { state().replyIds[k] = id; }
std::vector<std::string> openedPaths() { std::lock_guard<std::recursive_mutex> lock(mutex()); return state().openedPaths; }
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

// Includes sends that failed, since every send is logged whatever its result.
std::vector<Bytes> writtenReports()
{
    std::lock_guard<std::recursive_mutex> lock(mutex());
    std::vector<Bytes> out;
    for (const Call &c : state().calls) {
        if (c.kind == Call::SendFeature)
            out.push_back(c.bytes);
    }
    return out;
}

int count(Call::Kind kind)
{
    std::lock_guard<std::recursive_mutex> lock(mutex());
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
    std::lock_guard<std::recursive_mutex> lock(hidfake::mutex());
    auto &s = hidfake::state();
    s.calls.push_back({Call::Init, nullptr, {}, s.initResult});
    return s.initResult;
}

int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    std::lock_guard<std::recursive_mutex> lock(hidfake::mutex());
    hidfake::state().calls.push_back({Call::Exit, nullptr, {}, 0});
    return 0;
}

hid_device *HID_API_EXPORT HID_API_CALL hid_open(unsigned short vendor_id, unsigned short product_id,
                                                 const wchar_t *serial_number)
{
    // The open delay is slept before the lock is taken, so other calls are not blocked meanwhile.
    hidfake::openTime();
    std::lock_guard<std::recursive_mutex> lock(hidfake::mutex());
    auto &s = hidfake::state();
    s.vendorId = vendor_id;
    s.productId = product_id;
    s.serialNull = serial_number == nullptr;
    hid_device *handle = nullptr;
    if (s.attached) {
        // The handle is only an address into handleStore, which cycles after 64 opens. A detached
        // device gives null, logged with result -1.
        handle = reinterpret_cast<hid_device *>(
            &hidfake::handleStore[static_cast<size_t>(s.opens) % sizeof hidfake::handleStore]);
        ++s.opens;
    }
    s.calls.push_back({Call::Open, handle, {}, handle ? 0 : -1});
    return handle;
}

hid_device *HID_API_EXPORT HID_API_CALL hid_open_path(const char *path)
{
    hidfake::openTime();
    std::lock_guard<std::recursive_mutex> lock(hidfake::mutex());
    auto &s = hidfake::state();
    // A null path is recorded as the empty string.
    s.openedPath = path ? path : "";
    s.openedPaths.push_back(s.openedPath);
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
    std::lock_guard<std::recursive_mutex> lock(hidfake::mutex());
    hidfake::state().calls.push_back({Call::Close, dev, {}, 0});
}

int HID_API_EXPORT HID_API_CALL hid_send_feature_report(hid_device *dev, const unsigned char *data,
                                                        size_t length)
{
    std::unique_lock<std::recursive_mutex> lock(hidfake::mutex());
    // A held transfer fails without being logged and without counting as a write.
    if (!hidfake::transferTime(lock))
        return -1;
    auto &s = hidfake::state();
    const int k = ++s.writes;
    Bytes report(data, data + length);
    int result = static_cast<int>(length);
    for (const auto &wr : s.writeResults) {
        if (wr.first == k)
            result = wr.second;
    }
    // failWrite overrides any result given by setWriteResult.
    if (s.failedWrites.count(k))
        result = -1;
    s.calls.push_back({Call::SendFeature, dev, report, result});
    // A failed or empty send leaves the previous reply in place.
    if (result < 0 || report.empty())
        return result;

    // The switch's answer to this report, handed out by the next read.
    Bytes reply(8, 0);
    // The reply's ID is the report's ID with the high bit set, for example 0x41 becomes 0xC1. Byte
    // 1 is 1 when the report is refused and 0 when it is accepted.
    reply[0] = static_cast<unsigned char>(report[0] | 0x80);
    bool refused = s.refusedReports.count(k) > 0;
    // Records are numbered over 0x43 and 0x44 reports only, so refuseRecord(1) through
    // refuseRecord(3) refuse the first record three times.
    if (report[0] == 0x43 || report[0] == 0x44) {
        const int record = ++s.records;
        refused = refused || s.refusedRecords.count(record) > 0;
    }
    if (report[0] == 0x41) {
        // At most six version bytes fit, in reply bytes 2 to 7.
        for (size_t i = 0; i < s.versionBytes.size() && i + 2 < reply.size(); ++i)
            reply[i + 2] = s.versionBytes[i];
    }
    reply[1] = refused ? 1 : 0;
    s.pendingReply = reply;
    return result;
}

int HID_API_EXPORT HID_API_CALL hid_get_feature_report(hid_device *dev, unsigned char *data, size_t length)
{
    std::unique_lock<std::recursive_mutex> lock(hidfake::mutex());
    if (!hidfake::transferTime(lock))
        return -1;
    auto &s = hidfake::state();
    const int k = ++s.reads;
    Bytes onEntry(data, data + length);
    if (s.failedReads.count(k)) {
        s.calls.push_back({Call::GetFeature, dev, onEntry, -1});
        return -1;
    }
    int delivered = s.replyLength < 0 ? static_cast<int>(length) : s.replyLength;
    delivered = std::min(delivered, static_cast<int>(length));
    // Copies at most min(delivered, 8) bytes; the rest of the caller's buffer keeps its contents.
    if (!s.pendingReply.empty()) {
        const size_t n = std::min(static_cast<size_t>(delivered), s.pendingReply.size());
        std::memcpy(data, s.pendingReply.data(), n);
    }
    const auto id = s.replyIds.find(k);
    if (id != s.replyIds.end() && delivered > 0)
        data[0] = id->second;
    // The log keeps the buffer's contents on entry, not the reply written into it.
    s.calls.push_back({Call::GetFeature, dev, onEntry, delivered});
    return delivered;
}

} // extern "C"

extern "C" {

struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    std::lock_guard<std::recursive_mutex> lock(hidfake::mutex());
    auto &s = hidfake::state();
    s.vendorId = vendor_id;
    s.productId = product_id;
    s.calls.push_back({Call::Enumerate, nullptr, {}, 0});
    // The fake's devices carry the switch's IDs.
    if (!s.attached || vendor_id != 0x1209 || product_id != 0x0001)
        return nullptr;
    hid_device_info *head = nullptr;
    // Appending through the tail pointer keeps the list in the order of devices.
    hid_device_info **tail = &head;
    for (const hidfake::Device &d : s.devices) {
        // Entries come from new and their strings from strdup and wcsdup, which matches the delete
        // and free in hid_free_enumeration.
        auto *info = new hid_device_info();
        info->path = strdup(d.path.c_str());
        info->vendor_id = vendor_id;
        info->product_id = product_id;
        info->product_string = wcsdup(d.product.c_str());
        info->interface_number = d.interfaceNumber;
        info->usage_page = d.usagePage;
        *tail = info;
        tail = &info->next;
    }
    return head;
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info *devs)
{
    while (devs) {
        hid_device_info *next = devs->next;
        free(devs->path);
        free(devs->product_string);
        delete devs;
        devs = next;
    }
}

const wchar_t *HID_API_EXPORT HID_API_CALL hid_error(hid_device *dev)
{
    return dev ? L"fake device error" : L"fake library error";
}

} // extern "C"
