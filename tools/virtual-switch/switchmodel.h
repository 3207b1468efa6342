// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef VIRTUALSWITCH_SWITCHMODEL_H
#define VIRTUALSWITCH_SWITCHMODEL_H

// The switch's side of the feature-report protocol: it checks each request
// report (length, checksum, list state), keeps the arrangement of the list
// being received, and prepares the 8-byte reply the host reads next. No
// locking here: the launcher serialises the calls.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vswitch {

using Bytes = std::vector<unsigned char>;

struct Options
{
    // Reply bytes 2..6 of the version query: four firmware digits and the
    // number of units, unless given raw.
    Bytes versionBytes{1, 0, 6, 1, 1};
    // The k-th record of every list (1-based by the position it takes, so a
    // resent record keeps its place) is refused; 0 = none.
    int refuseRecord = 0;
    // How often that record is refused before it is accepted; < 0 = always.
    int refuseTimes = -1;
    // Every feature transfer after this many fails as on an unplugged
    // device; < 0 = never.
    int unplugAfter = -1;
    // Every feature transfer after this many is answered only after
    // stallMs milliseconds; < 0 = never.
    int stallAfter = -1;
    // How long a stalled transfer waits for its answer; < 0 = for ever.
    int stallMs = 0;
};

struct PortRecord
{
    int serialNum, port, row, col, width, height;
};

struct MouseRecord
{
    int serialNum, acceleration, speed, position;
};

struct Arrangement
{
    int announced = 0;               // record count of the list open
    std::vector<PortRecord> ports;   // accepted port records, in order
    std::optional<MouseRecord> mouse;
    int recordsAccepted = 0;
    int refusals = 0;                // records refused in this list
    bool closed = false;             // closed by an accepted list close
    int closeCount = -1;             // byte 1 of the accepted list close
};

struct Received
{
    Bytes request;
    int status;                      // 0 accepted, 1 refused
    bool stalled = false;            // its write was answered late (or never)
};

class SwitchModel
{
public:
    explicit SwitchModel(Options options);

    // A HIDIOCSFEATURE: returns false when the device is unplugged.
    bool setFeature(const Bytes &request);
    // A HIDIOCGFEATURE for reportId: the reply, or nothing when unplugged.
    std::optional<Bytes> getFeature(unsigned char reportId);
    // Whether an open of the device should succeed.
    bool attached() const { return !m_unplugged; }
    // Whether the last transfer (setFeature or getFeature) is one the
    // launcher answers late: it has been handled, only its answer waits.
    bool lastStalled() const { return m_lastStalled; }
    int stalledTransfers() const { return m_stalledTransfers; }

    const std::vector<Arrangement> &lists() const { return m_lists; }
    const std::vector<Received> &received() const { return m_received; }
    int acceptedLists() const;
    bool listOpen() const { return m_listOpen; }
    // Set when the last setFeature closed a list successfully.
    bool justClosed() const { return m_justClosed; }
    const Options &options() const { return m_options; }

    static unsigned char checksum(const Bytes &bytes, size_t count);
    static std::string hex(const Bytes &bytes);
    static std::string portName(int port);
    static std::string positionName(int position);

private:
    bool countTransfer();
    int handle(const Bytes &request);

    Options m_options;
    std::vector<Arrangement> m_lists;
    std::vector<Received> m_received;
    bool m_listOpen = false;
    bool m_justClosed = false;
    int m_refusedCurrent = 0;        // refusals of the record that is due
    long m_transfers = 0;
    bool m_unplugged = false;
    bool m_lastStalled = false;
    int m_stalledTransfers = 0;
    Bytes m_reply;
};

// The readable form of an arrangement, several lines.
std::string describe(const Arrangement &list);
// A second device with the switch's USB IDs but another product string,
// which a program must leave alone.
struct OtherDevice
{
    std::string product;
    const SwitchModel *model = nullptr;
    int featureTransfers = 0;        // feature ioctls of any kind it was sent
};

// The whole state as JSON for tests; with other, what that device received.
std::string toJson(const SwitchModel &model, const std::string &vendorHex4, const std::string &productHex4,
                   const OtherDevice *other = nullptr);

} // namespace vswitch

#endif // VIRTUALSWITCH_SWITCHMODEL_H
