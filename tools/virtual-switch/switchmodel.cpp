// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "switchmodel.h"

#include <cstdio>
#include <sstream>

namespace vswitch {

namespace {

// Lengths include the report ID in byte 0 and the checksum in the last byte.
constexpr size_t ShortLength = 8;
constexpr size_t RecordLength = 10;

// Returns 0 for any ID outside 0x41–0x46, and handle treats that as a refusal.
size_t expectedLength(unsigned char reportId)
{
    switch (reportId) {
    case 0x41: case 0x42: case 0x45: case 0x46:
        return ShortLength;
    case 0x43: case 0x44:
        return RecordLength;
    default:
        return 0;
    }
}

} // namespace

SwitchModel::SwitchModel(Options options)
    : m_options(std::move(options))
{
}

// Adds the first count bytes, stopping early if bytes is shorter, and keeps the low 8 bits; for
// example 0xC1 + 0x40 = 0x101 gives 0x01.
unsigned char SwitchModel::checksum(const Bytes &bytes, size_t count)
{
    unsigned int sum = 0;
    for (size_t i = 0; i < count && i < bytes.size(); ++i)
        sum += bytes[i];
    return static_cast<unsigned char>(sum & 0xFF);
}

std::string SwitchModel::hex(const Bytes &bytes)
{
    std::string out;
    // Room for a space, two hex digits and the terminating NUL.
    char buf[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, i ? " %02x" : "%02x", bytes[i]);
        out += buf;
    }
    return out;
}

// Ports 1–4 map to P1–P4 and ports 5–8 to S1–S4, so port 6 gives "S2"; anything else is shown with
// a question mark.
std::string SwitchModel::portName(int port)
{
    if (port >= 1 && port <= 4)
        return "P" + std::to_string(port);
    if (port >= 5 && port <= 8)
        return "S" + std::to_string(port - 4);
    return "port " + std::to_string(port) + "?";
}

std::string SwitchModel::positionName(int position)
{
    switch (position) {
    case 1: return "upper left";
    case 2: return "upper right";
    case 3: return "lower left";
    case 4: return "lower right";
    case 5: return "middle";
    case 0: return "unset";
    default: return "unknown";
    }
}

// Only lists closed by an accepted close count; lists that are still open or were abandoned by a
// new open do not.
int SwitchModel::acceptedLists() const
{
    int n = 0;
    for (const Arrangement &a : m_lists)
        n += a.closed ? 1 : 0;
    return n;
}

// The unplugged check comes first, so transfers after the unplug are neither counted nor marked
// stalled. With stallAfter = 2 the third transfer stalls. With unplugAfter = 3 the fourth is
// counted, may be marked stalled, and then fails.
bool SwitchModel::countTransfer()
{
    m_lastStalled = false;
    if (m_unplugged)
        return false;
    ++m_transfers;
    if (m_options.stallAfter >= 0 && m_transfers > m_options.stallAfter) {
        m_lastStalled = true;
        ++m_stalledTransfers;
    }
    if (m_options.unplugAfter >= 0 && m_transfers > m_options.unplugAfter) {
        m_unplugged = true;
        return false;
    }
    return true;
}

bool SwitchModel::setFeature(const Bytes &request)
{
    // Cleared before the transfer check, so a failing transfer also reports that nothing was
    // closed.
    m_justClosed = false;
    if (!countTransfer())
        return false;
    const int status = handle(request);
    // Every request that got through is logged, refused ones included, with the stall flag that
    // countTransfer just set.
    m_received.push_back({request, status, m_lastStalled});

    const unsigned char id = request.empty() ? 0 : request[0];
    // Replaces the previous reply, so only the latest request can be read back. An accepted 0x41
    // gives c1 00 01 00 06 01 01 ca with the default version bytes.
    m_reply.assign(8, 0);
    m_reply[0] = static_cast<unsigned char>(id | 0x80);
    m_reply[1] = static_cast<unsigned char>(status);
    if (id == 0x41 && status == 0) {
        for (size_t i = 0; i < m_options.versionBytes.size() && i < 5; ++i)
            m_reply[2 + i] = m_options.versionBytes[i];
    }
    m_reply[7] = checksum(m_reply, 7);
    return true;
}

// Matches only the ID of the stored reply, which is the request ID with bit 7 set. After a 0x42
// request, getFeature(0xC2) returns the reply and getFeature(0x42) gets a refusal. The stored
// reply is kept, so repeated reads return it again.
std::optional<Bytes> SwitchModel::getFeature(unsigned char reportId)
{
    if (!countTransfer())
        return std::nullopt;
    if (!m_reply.empty() && m_reply[0] == reportId)
        return m_reply;
    // Nothing asked that this report answers: a refusal.
    Bytes reply(8, 0);
    reply[0] = reportId;
    reply[1] = 1;
    reply[7] = checksum(reply, 7);
    return reply;
}

// Returns 0 for accepted and 1 for refused. Length and checksum are checked before any list state
// is touched.
int SwitchModel::handle(const Bytes &request)
{
    if (request.empty())
        return 1;
    const unsigned char id = request[0];
    const size_t length = expectedLength(id);
    if (length == 0 || request.size() != length)
        return 1;
    // The checksum byte must equal the sum of all the bytes before it.
    if (request[length - 1] != checksum(request, length - 1))
        return 1;

    switch (id) {
    case 0x41:
    case 0x46:
        return 0;
    case 0x42: {
        // A list left open is abandoned; the new one starts empty.
        Arrangement list;
        // Byte 1 is stored as given and is never compared with the records that follow.
        list.announced = request[1];
        m_lists.push_back(list);
        m_listOpen = true;
        // A fresh list starts with no refusals charged against its first record.
        m_refusedCurrent = 0;
        return 0;
    }
    case 0x43:
    case 0x44: {
        if (!m_listOpen)
            return 1;
        Arrangement &list = m_lists.back();
        // The position is derived from accepted records only, so a resent record keeps its
        // position. With refuseRecord = 3 and refuseTimes = 2, the third record is refused twice
        // and accepted on the third send.
        const int position = list.recordsAccepted + 1;
        if (m_options.refuseRecord == position
            && (m_options.refuseTimes < 0 || m_refusedCurrent < m_options.refuseTimes)) {
            ++m_refusedCurrent;
            ++list.refusals;
            return 1;
        }
        if (id == 0x43) {
            // Bytes 1–4 are serial, port, row and column; width and height are little-endian
            // pairs, so 0x80 0x07 gives 1920.
            list.ports.push_back({request[1], request[2], request[3], request[4],
                                  request[5] | (request[6] << 8), request[7] | (request[8] << 8)});
        } else {
            // A later mouse record in the same list replaces the earlier one, but each still
            // counts as an accepted record.
            list.mouse = MouseRecord{request[1], request[2], request[3], request[4]};
        }
        ++list.recordsAccepted;
        // Resets the counter so the next due record starts with no refusals.
        m_refusedCurrent = 0;
        return 0;
    }
    case 0x45: {
        if (!m_listOpen)
            return 1;
        Arrangement &list = m_lists.back();
        // The close must carry the number of records this side accepted.
        if (request[1] != (list.recordsAccepted & 0xFF))
            return 1;
        list.closed = true;
        list.closeCount = request[1];
        m_listOpen = false;
        m_justClosed = true;
        return 0;
    }
    default:
        return 1;
    }
}

// Writes a summary line, then one line per port record and one line for the mouse, or a note that
// there is none.
std::string describe(const Arrangement &list)
{
    std::ostringstream out;
    out << "arrangement accepted: " << list.ports.size() << " monitor(s), "
        << list.recordsAccepted << " record(s) (list open announced " << list.announced << ")";
    if (list.refusals)
        out << ", " << list.refusals << " refusal(s)";
    out << "\n";
    for (const PortRecord &p : list.ports) {
        out << "  #" << p.serialNum << "  " << SwitchModel::portName(p.port) << "  row " << p.row
            << ", column " << p.col << "  " << p.width << " x " << p.height << "\n";
    }
    if (list.mouse) {
        const MouseRecord &m = *list.mouse;
        out << "  #" << m.serialNum << "  mouse: acceleration " << (m.acceleration ? "on" : "off")
            << ", level " << m.speed << ", position " << m.position << " ("
            << SwitchModel::positionName(m.position) << ")\n";
    } else {
        out << "  no mouse record\n";
    }
    return out.str();
}

namespace {

std::string quoted(const std::string &s)
{
    return "\"" + s + "\"";
}

} // namespace

namespace {

// An empty log is written as "[]"; otherwise each entry sits on its own line and the closing
// bracket goes on a new line at indent.
void receivedJson(std::ostringstream &out, const SwitchModel &model, const char *indent)
{
    out << "[";
    bool first = true;
    for (const Received &r : model.received()) {
        out << (first ? "\n" : ",\n");
        first = false;
        out << indent << "  {\"report\": " << quoted(SwitchModel::hex(r.request)) << ", \"status\": " << r.status
            << ", \"stalled\": " << (r.stalled ? "true" : "false") << "}";
    }
    if (!first)
        out << "\n" << indent;
    out << "]";
}

} // namespace

// Writes the fields in a fixed order, then every list including abandoned ones, the received log,
// and the other device's log when one is given.
std::string toJson(const SwitchModel &model, const std::string &vendorHex4, const std::string &productHex4,
                   const OtherDevice *other)
{
    std::ostringstream out;
    const Bytes &v = model.options().versionBytes;
    std::string version;
    // Each byte becomes decimal text with no separator, so {1,0,6,1,1} gives "10611".
    for (unsigned char b : v)
        version += std::to_string(b);
    out << "{\n";
    out << "  \"vendorId\": " << quoted(vendorHex4) << ",\n";
    out << "  \"productId\": " << quoted(productHex4) << ",\n";
    out << "  \"version\": " << quoted(version) << ",\n";
    out << "  \"attached\": " << (model.attached() ? "true" : "false") << ",\n";
    out << "  \"listOpen\": " << (model.listOpen() ? "true" : "false") << ",\n";
    out << "  \"listCount\": " << model.acceptedLists() << ",\n";
    out << "  \"stalledTransfers\": " << model.stalledTransfers() << ",\n";
    out << "  \"lists\": [";
    bool firstList = true;
    for (const Arrangement &a : model.lists()) {
        out << (firstList ? "\n" : ",\n");
        firstList = false;
        out << "    {\"announced\": " << a.announced << ", \"recordsAccepted\": " << a.recordsAccepted
            << ", \"refusals\": " << a.refusals << ", \"closed\": " << (a.closed ? "true" : "false")
            << ", \"closeCount\": " << a.closeCount << ",\n     \"ports\": [";
        for (size_t i = 0; i < a.ports.size(); ++i) {
            const PortRecord &p = a.ports[i];
            out << (i ? ", " : "") << "{\"serialNum\": " << p.serialNum << ", \"port\": " << p.port
                << ", \"name\": " << quoted(SwitchModel::portName(p.port)) << ", \"row\": " << p.row
                << ", \"col\": " << p.col << ", \"width\": " << p.width << ", \"height\": " << p.height << "}";
        }
        out << "],\n     \"mouse\": ";
        if (a.mouse) {
            out << "{\"serialNum\": " << a.mouse->serialNum << ", \"acceleration\": " << a.mouse->acceleration
                << ", \"speed\": " << a.mouse->speed << ", \"position\": " << a.mouse->position << "}";
        } else {
            out << "null";
        }
        out << "}";
    }
    // No lists gives "[]"; otherwise the bracket closes on its own line.
    out << (firstList ? "],\n" : "\n  ],\n");
    out << "  \"received\": ";
    receivedJson(out, model, "  ");
    // The other device's block is written only when both the pointer and its model are set.
    if (other && other->model) {
        out << ",\n  \"otherDevice\": {\"product\": " << quoted(other->product)
            << ", \"transfers\": " << other->featureTransfers << ", \"received\": ";
        receivedJson(out, *other->model, "  ");
        out << "}";
    }
    out << "\n";
    out << "}\n";
    return out.str();
}

} // namespace vswitch
