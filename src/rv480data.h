#ifndef RV480DATA_H
#define RV480DATA_H

// The object through which the screens talk to the switch. Each command of
// the command set is a slot returning a success flag; the version text is a
// property; sendAllCommand uploads a whole arrangement in one call. Nothing
// here is shown to the user: the calling screen decides what to show.

#include "HIDCommand/generalcommand.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QTimer;

class RV480Data : public QObject
{
    Q_OBJECT
    // Read right after getFWAPProtocolVersion(); there is no change signal.
    Q_PROPERTY(QString version READ version)

public:
    explicit RV480Data(QObject *parent = nullptr);
    // Stops the heartbeat timers (they are children of the bridge) and
    // closes the device if it is open.
    ~RV480Data() override;

    QString version() const { return m_versionText; }

    // Registers QList<QVariantMap> and its conversion to a sequential
    // iterable, so that the screens can pass an array of plain objects to
    // sendAllCommand. Safe to call more than once.
    static void registerMetaTypes();

public slots:
    // Empties the version text of the command set, then opens the first
    // device with these IDs. `version` is not touched.
    bool open(ushort VID, ushort PID);

    // Version query: request 41 00 00 00 00 00 00 41, reply 0xC1; on
    // acceptance reply bytes 2..6 are appended to the command set's text as
    // decimal numbers. `version` becomes a copy of that text whether the
    // query succeeded or not.
    bool getFWAPProtocolVersion();

    // List open: request 42 <monitorNum & 0xFF> 00 00 00 00 00 sum, 8 bytes;
    // resets the accepted-record count.
    bool sendListAmountOpen(int monitorNum);

    // Port record: request 43, then the low bytes of the eight arguments in
    // this order, then the checksum: 10 bytes.
    bool sendOneListOfPortNum(int serialNum, int portNum, int xCoordinate, int yCoordinate,
                              int xResolutionL, int xResolutionH, int yResolutionL, int yResolutionH);

    // Mouse record: request 44, the low bytes of serialNum, mode, level,
    // position, four zeros, the checksum: 10 bytes.
    bool sendOneListOfMouseData(int serialNum, int mode, int level, int position);

    // List close: request 45 <accepted records & 0xFF> 00 00 00 00 00 sum.
    bool sendListAmountClose();

    // Starts a further repeating 10 s timer whose timeouts call heartBeat().
    // The timer belongs to the bridge and ends with it.
    void beginHeartBeat();

    // Heartbeat: request 46 00 00 00 00 00 00 46, reply 0xC6.
    bool heartBeat();

    // Closes the device; always true.
    bool close();

    // A whole list transaction: list open with cmd_Num, one port record per
    // map of m_info (keys "serialNum", "portNum", "x", "y", "w_l", "w_h",
    // "h_l", "h_h"; a missing or non-numeric value gives 0), the mouse record
    // from mouse_info ("mouse_info", "acceleration", "speed", "position"),
    // list close. Stops at the first failing command; true only if every
    // command succeeded.
    bool sendAllCommand(int cmd_Num, QList<QVariantMap> m_info, QVariantMap mouse_info);

public:
    // As open(), for the device at this hidapi path (one of several
    // attached switches, as hid_enumerate lists them).
    bool openPath(const QByteArray &path);

    // Records accepted since the last list open.
    int listCount() const { return m_command.listCount(); }
    // The heartbeat timers started so far.
    QList<QTimer *> heartBeatTimers() const { return m_heartBeatTimers; }

private:
    GeneralCommand m_command;
    QString m_versionText;
    QList<QTimer *> m_heartBeatTimers;
};

#endif // RV480DATA_H
