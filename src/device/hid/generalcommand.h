// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef GENERALCOMMAND_H
#define GENERALCOMMAND_H

// The switch's command protocol: six commands, each one host-to-device
// feature report answered by one device-to-host feature report.
//
// Framing common to every command:
//  - byte 0 is the report ID; the length handed to the transport includes it;
//  - requests 0x41..0x46 ('A'..'F'), replies 0xC1..0xC6 (request ID + 0x80);
//  - requests are 8 bytes (no record body) or 10 bytes (record commands);
//  - the last request byte is the sum of all bytes before it, modulo 256;
//  - every field is one byte: wider values are sent as their low 8 bits;
//  - unlisted request bytes are 0;
//  - the reply is read into 8 bytes prepared as {reply ID, 0 x 7}; reply
//    byte 1 is the status, 0 accepted, anything else refused. A reply that
//    does not reach the status byte, or whose report ID is not the reply ID
//    of the request, counts as a failed transfer.
//
// A command fails (returns false) when the write fails or is short, the read
// fails, or the status is not 0; lastOutcome() tells a refusal from a failed
// transfer. Nothing is retried and a refusal is not logged.

#include "hidcommand.h"

#include <QString>

#include <cstdint>

class GeneralCommand
{
public:
    enum : unsigned char {
        VersionRequest = 0x41,
        ListOpenRequest = 0x42,
        PortRecordRequest = 0x43,
        MouseRecordRequest = 0x44,
        ListCloseRequest = 0x45,
        HeartBeatRequest = 0x46,
        ReplyFlag = 0x80,
    };
    static constexpr int ShortReportLength = 8;
    static constexpr int RecordReportLength = 10;
    static constexpr int ReplyLength = 8;
    static constexpr int MaxRecordBytes = 8;

    // How the last command ended.
    enum class Outcome {
        Accepted,   // status 0
        Refused,    // the switch answered with a status other than 0
        Failed,     // no exchange: a transfer failed, was short or foreign, or no device is open
    };

    GeneralCommand();

    // Forwards to the transport: opens the first device with these IDs.
    bool opendevice(uint16_t vendorId, uint16_t productId);
    // Forwards to the transport: opens the device at this hidapi path.
    bool openPath(const char *path);
    // Forwards to the transport; always true.
    bool closedevice();

    // Version query.
    // Request 0x41, 8 bytes: 41 00 00 00 00 00 00 41. Reply 0xC1, 8 bytes.
    // On acceptance the decimal values of reply bytes 2..6 (no leading
    // zeros, no separator) are appended to m_version, which is then logged
    // as "get m_version = ...". A reply shorter than 7 bytes does not carry
    // the version and fails. On failure m_version is left as it was.
    bool getFWAPProtocolVersion();

    // List open.
    // Request 0x42, 8 bytes: 42 N 00 00 00 00 00 sum, N = low 8 bits of
    // recordCount (port records and the mouse record together); 5 records
    // give 42 05 00 00 00 00 00 47. Reply 0xC2. m_listCount is set to 0
    // before anything is sent, so it is reset even when the command fails.
    bool sendListAmountOpen(int recordCount);

    // Port record.
    // Request 0x43, 10 bytes: 43 then byteCount bytes of data copied to
    // bytes 1.. (the callers pass 8: serial, port, row, column, horizontal
    // resolution low/high, vertical resolution low/high), zeros up to
    // byte 8, checksum in byte 9. Example: 43 00 01 01 01 80 07 38 04 09.
    // Reply 0xC3. Acceptance raises m_listCount by 1. A byteCount outside
    // 0..8 (or data null with a count) is rejected without sending.
    bool sendOneListOfPortNum(const unsigned char *data, int byteCount);

    // Mouse record.
    // Request 0x44, 10 bytes: 44 then byteCount bytes copied to bytes 1..
    // (the callers pass 4: serial, mode, level, position), zeros up to
    // byte 8, checksum in byte 9. Example: 44 04 00 05 04 00 00 00 00 51.
    // Reply 0xC4. Acceptance raises m_listCount by 1. Same byteCount rule
    // as the port record.
    bool sendOneListOfMouseData(const unsigned char *data, int byteCount);

    // List close.
    // Request 0x45, 8 bytes: 45 C 00 00 00 00 00 sum, C = low 8 bits of
    // m_listCount, the records accepted since the list open; after five:
    // 45 05 00 00 00 00 00 4A. Reply 0xC5. m_listCount is left unchanged.
    bool sendListAmountClose();

    // Heartbeat.
    // Request 0x46, 8 bytes: 46 00 00 00 00 00 00 46. Reply 0xC6.
    bool heartBeat();

    bool isOpen() const { return m_hid.isOpen(); }
    Outcome lastOutcome() const { return m_outcome; }
    // See HidCommand::setAbandonFlag.
    void setAbandonFlag(const std::atomic<bool> *flag) { m_hid.setAbandonFlag(flag); }

    // The version text built by accepted version queries since the last
    // clearVersion(); the bridge empties it before every open.
    const QString &version() const { return m_version; }
    void clearVersion() { m_version.clear(); }

    // Records accepted since the last list open.
    int32_t listCount() const { return m_listCount; }

    // The sum of data[0..length) modulo 256: the request checksum.
    static unsigned char checksum(const unsigned char *data, int length);

private:
    bool sendRecord(unsigned char requestId, const unsigned char *data, int byteCount);
    // Checksums, writes and reads one exchange; on acceptance copies the
    // reply into reply (when not null) and returns true.
    bool exchange(unsigned char *request, int length, unsigned char *reply = nullptr,
                  int *replyLength = nullptr);

    QString m_version;
    HidCommand m_hid;
    int32_t m_listCount;
    Outcome m_outcome = Outcome::Accepted;
};

#endif // GENERALCOMMAND_H
