// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef RV480DATA_H
#define RV480DATA_H

// The object through which the screens talk to the switch. Each command of
// the command set is a slot returning a success flag; the version text is a
// property; sendAllCommand uploads a whole arrangement in one call. Nothing
// here is shown to the user: the calling screen decides what to show.
//
// The hidraw transfers run on a worker thread that owns the device handle,
// and a command counts as failed when the switch has not answered it within
// deadline() ms. Each command comes in two forms:
//   - asynchronous (startVersionQuery, startListOpen, ...): returns at once;
//     completed() follows from the event loop when the switch answered, the
//     deadline passed, or the command could not start. Nothing waits. The
//     upload (uploader.h) runs on these.
//   - synchronous (the slots returning bool): the call waits for its command
//     in a local event loop (the window repaints, timers run, input is
//     handled), so the window never freezes on a switch that stops
//     answering. A transfer stuck
// in the kernel is left to the worker: later commands fail at once until it
// returns, and open() and close() let go of that worker (it closes its own
// handle when the transfer returns) instead of waiting for it. A command
// asked for while another one waits (from an event handled during the wait)
// fails at once and reaches nothing. Opening the device asks only the
// kernel and is done on the calling thread (see runHere).

#include "generalcommand.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QEventLoop;
class QTimer;

class RV480Data : public QObject
{
    Q_OBJECT
    // Read right after getFWAPProtocolVersion(); there is no change signal.
    Q_PROPERTY(QString version READ version)
    // Whether the last command failed in the transfer (no answer by the
    // deadline, a hidapi error, a short write, a short or foreign reply, no
    // device open) rather than by the switch's refusal. Read right after the
    // command: a refused record may be sent again, a failed one may not.
    Q_PROPERTY(bool transferFailed READ transferFailed)
    // True while a command waits for the switch.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // What completed() reports on.
    enum Command { VersionQuery, ListOpen, PortRecord, MouseRecord, ListClose };
    Q_ENUM(Command)

    // A switch answers within a few milliseconds.
    static constexpr int DefaultDeadlineMs = 1000;

    explicit RV480Data(QObject *parent = nullptr);
    // Stops the heartbeat timers (they are children of the bridge), ends a
    // wait in progress (its command fails) and closes the device: at once
    // when the worker is idle, otherwise the worker does it when its stuck
    // transfer returns; the destructor never waits for the switch.
    ~RV480Data() override;

    QString version() const { return m_versionText; }
    bool transferFailed() const { return m_transferFailed; }
    bool busy() const { return m_waiting; }

    // Registers QList<QVariantMap>, which converts to a sequential iterable,
    // so that the screens can pass an array of plain objects to
    // sendAllCommand. Safe to call more than once.
    static void registerMetaTypes();

public slots:
    // Empties the version text of the command set, then opens the first
    // attached switch with these IDs (its product string and interface
    // checked; other devices with the IDs are skipped). `version` is not
    // touched.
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

    // Closes the device; always true. Never waits for a stuck transfer.
    bool close();

    // The same commands, asynchronous: each returns at once and completed()
    // follows (see the class comment). The version property and
    // transferFailed() are up to date when it is emitted.
    void startVersionQuery();
    void startListOpen(int monitorNum);
    void startPortRecord(int serialNum, int portNum, int xCoordinate, int yCoordinate,
                         int xResolutionL, int xResolutionH, int yResolutionL, int yResolutionH);
    void startMouseRecord(int serialNum, int mode, int level, int position);
    void startListClose();

    // A whole list transaction: list open with cmd_Num, one port record per
    // map of m_info (keys "serialNum", "portNum", "x", "y", "w_l", "w_h",
    // "h_l", "h_h"; a missing or non-numeric value gives 0), the mouse record
    // from mouse_info ("mouse_info", "acceleration", "speed", "position"),
    // list close. Stops at the first failing command; true only if every
    // command succeeded.
    bool sendAllCommand(int cmd_Num, QList<QVariantMap> m_info, QVariantMap mouse_info);

signals:
    void busyChanged();
    // An asynchronous command ended: `ok` as its synchronous form returns.
    void completed(RV480Data::Command command, bool ok);

public:
    // As open(), for the device at this hidapi path (one of several
    // attached switches, as hid_enumerate lists them).
    bool openPath(const QByteArray &path);

    // Records accepted since the last list open.
    int listCount() const { return m_listCount; }
    // The heartbeat timers started so far.
    QList<QTimer *> heartBeatTimers() const { return m_heartBeatTimers; }

    // How long a command may take before it counts as failed.
    int deadline() const { return m_deadlineMs; }
    void setDeadline(int ms) { m_deadlineMs = ms; }

private:
    struct Job;
    struct Link;

    // Runs work on the worker and waits for it (see the class comment).
    bool run(const QString &what, std::function<bool(GeneralCommand &)> work);
    // Hands work to the worker and returns; completed() follows.
    void start(Command command, const QString &what, std::function<bool(GeneralCommand &)> work);
    // Ends the asynchronous command under way: answered, or failed by the
    // deadline.
    void finishStarted(bool answered);
    void startedAnswered();
    void startedTimedOut();
    // Runs work on the calling thread while the worker is idle, with no
    // event loop: for opening, which asks the kernel, not the switch. The
    // screens open from a click handler, and events handled inside it would
    // be pointer events delivered within the click's own delivery, which Qt
    // Quick drops.
    bool runHere(const QString &what, std::function<bool(GeneralCommand &)> work);
    // Whether a command may start now (logged when not): none waits and the
    // worker is not stuck. With the link's mutex held.
    bool mayStart(const QString &what, const Link &link) const;
    // Takes a finished command's result into the bridge.
    bool take(const Job &job);
    // Lets go of the worker: joined when idle, otherwise left to end by
    // itself once its transfer returns. A new worker takes its place when
    // replace is set.
    void retire(bool replace);
    void setWaiting(bool waiting);
    // Whether the worker is still inside a transfer nobody waits for.
    bool stuck() const;

    std::shared_ptr<Link> m_link;
    QString m_versionText;        // the property
    QString m_commandVersion;     // the command set's text as last seen
    int m_listCount = 0;
    bool m_transferFailed = false;
    bool m_waiting = false;
    bool m_closeAfterWait = false;
    int m_deadlineMs = DefaultDeadlineMs;
    QEventLoop *m_loop = nullptr; // the wait in progress
    QList<QTimer *> m_heartBeatTimers;
    // The asynchronous command under way, if any.
    std::shared_ptr<Job> m_started;
    Command m_startedCommand = VersionQuery;
    QString m_startedWhat;
    QObject *m_startedWaker = nullptr;   // posted to by the worker
    QTimer *m_startedDeadline = nullptr;
};

#endif // RV480DATA_H
