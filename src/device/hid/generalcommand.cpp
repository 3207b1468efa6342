// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generalcommand.h"

#include <QDebug>

#include <cstring>

GeneralCommand::GeneralCommand()
    : m_listCount(0)
{
}

bool GeneralCommand::opendevice(uint16_t vendorId, uint16_t productId)
{
    return m_hid.opendevice(vendorId, productId);
}

bool GeneralCommand::openPath(const char *path)
{
    return m_hid.openPath(path);
}

bool GeneralCommand::closedevice()
{
    return m_hid.closedevice();
}

// The sum of the bytes modulo 256: bytes 0x80 and 0x90 sum to 0x110 and give 0x10.
unsigned char GeneralCommand::checksum(const unsigned char *data, int length)
{
    unsigned int sum = 0;
    for (int i = 0; i < length; ++i)
        sum += data[i];
    return static_cast<unsigned char>(sum & 0xFF);
}

// Writes the checksum of the other bytes into the last request byte, sends, then reads one reply.
// The outcome stays Failed on a send, read, length or report-ID failure. It becomes Refused when
// byte 1 is non-zero and Accepted only when it is zero. reply and replyLength may be null and are
// written only on acceptance.
bool GeneralCommand::exchange(unsigned char *request, int length, unsigned char *reply, int *replyLength)
{
    m_outcome = Outcome::Failed;
    request[length - 1] = checksum(request, length - 1);
    if (!m_hid.sendRequest(request, length))
        return false;

    // The expected reply ID is the request ID plus ReplyFlag, truncated to a byte.
    const unsigned char replyId = static_cast<unsigned char>(request[0] + ReplyFlag);
    unsigned char answer[ReplyLength] = {};
    answer[0] = replyId;
    int received = 0;
    if (!m_hid.getReply(answer, ReplyLength, &received))
        return false;
    // Without byte 1 the prepared zero would read as an acceptance.
    if (received < 2) {
        qDebug().noquote() << QStringLiteral("reply too short: %1 bytes").arg(received);
        return false;
    }
    // A report of another kind answers some other request, not this one.
    if (answer[0] != replyId) {
        qDebug().noquote() << QStringLiteral("reply report ID 0x%1 does not answer request 0x%2")
                                  .arg(answer[0], 2, 16, QLatin1Char('0'))
                                  .arg(request[0], 2, 16, QLatin1Char('0'));
        return false;
    }
    if (answer[1] != 0) {
        m_outcome = Outcome::Refused;
        return false;
    }
    m_outcome = Outcome::Accepted;

    if (reply)
        std::memcpy(reply, answer, ReplyLength);
    if (replyLength)
        *replyLength = received;
    return true;
}

bool GeneralCommand::getFWAPProtocolVersion()
{
    unsigned char request[ShortReportLength] = {VersionRequest};
    unsigned char reply[ReplyLength] = {};
    int received = 0;
    if (!exchange(request, ShortReportLength, reply, &received))
        return false;
    // Bytes 2 to 6 are read below, so at least seven must have arrived. A shorter accepted reply
    // is downgraded to Failed.
    if (received < 7) {
        qDebug().noquote() << QStringLiteral("version reply too short: %1 bytes").arg(received);
        m_outcome = Outcome::Failed;
        return false;
    }

    // Appends rather than replaces: reply bytes 1, 2, 3, 4, 5 add "12345" with no separator, until
    // clearVersion empties the text.
    for (int i = 2; i <= 6; ++i)
        m_version += QString::number(static_cast<unsigned int>(reply[i]));
    qDebug().noquote() << QStringLiteral("get m_version = ") + m_version;
    return true;
}

bool GeneralCommand::sendListAmountOpen(int recordCount)
{
    // Resets the accepted-record count that list close reports.
    m_listCount = 0;
    unsigned char request[ShortReportLength] = {ListOpenRequest};
    request[1] = static_cast<unsigned char>(recordCount & 0xFF);
    return exchange(request, ShortReportLength);
}

bool GeneralCommand::sendRecord(unsigned char requestId, const unsigned char *data, int byteCount)
{
    // Rejects a negative or oversized count, or a null buffer for a non-empty one, before anything
    // is sent. Bytes after the data stay zero up to the checksum.
    if (byteCount < 0 || byteCount > MaxRecordBytes || (byteCount > 0 && !data)) {
        qDebug().noquote() << QStringLiteral("record of %1 bytes rejected").arg(byteCount);
        m_outcome = Outcome::Failed;
        return false;
    }
    unsigned char request[RecordReportLength] = {requestId};
    if (byteCount > 0)
        std::memcpy(request + 1, data, static_cast<size_t>(byteCount));
    if (!exchange(request, RecordReportLength))
        return false;
    // Only accepted records are counted; a refused or failed one leaves the count unchanged.
    ++m_listCount;
    return true;
}

bool GeneralCommand::sendOneListOfPortNum(const unsigned char *data, int byteCount)
{
    return sendRecord(PortRecordRequest, data, byteCount);
}

bool GeneralCommand::sendOneListOfMouseData(const unsigned char *data, int byteCount)
{
    return sendRecord(MouseRecordRequest, data, byteCount);
}

bool GeneralCommand::sendListAmountClose()
{
    unsigned char request[ShortReportLength] = {ListCloseRequest};
    // Only the low byte of the count is sent, so 300 accepted records report 44.
    request[1] = static_cast<unsigned char>(m_listCount & 0xFF);
    return exchange(request, ShortReportLength);
}

bool GeneralCommand::heartBeat()
{
    unsigned char request[ShortReportLength] = {HeartBeatRequest};
    return exchange(request, ShortReportLength);
}
