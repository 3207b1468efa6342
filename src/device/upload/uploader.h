// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef UPLOADER_H
#define UPLOADER_H

// "Save to device" as one object: open the switch, wait, read how many
// units answer, check the arrangement against their ports, and send it as
// one list transaction (list open, a port record per monitor, the mouse
// record, list close). A state machine driven by the device bridge's
// asynchronous completions (RV480Data::completed): every call returns at
// once, nothing waits in a nested event loop, and the window keeps running
// while the switch is written to. The screens show `state` and `message`
// and answer the port-limit question; the rv480dl tool sends its plans
// through the same object (device/upload/uploadsend.h).
//
// The arrangement comes from an ArrangementModel: its validation, its
// monitor_list and relative positions, its pointer settings; monitors on
// ports beyond the units' limit leave it once the list is open, and a
// successful upload marks it saved.

#include "arrangementmodel.h"
#include "rv480data.h"
#include "uploadplan.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class Uploader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ArrangementModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(RV480Data *device READ device WRITE setDevice NOTIFY deviceChanged)
    // The wait between a successful open and the version query.
    Q_PROPERTY(int waitMs READ waitMs WRITE setWaitMs NOTIFY waitMsChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // The switch is being written to (the version query and the list).
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    // Ports of the units that answered (units x 4); -1 before the version.
    Q_PROPERTY(int portLimit READ portLimit NOTIFY stateChanged)
    // What the user is told in the current state, in the user's language:
    // the not-ready text, the port-limit question, or the result; "" when
    // the screens have nothing to say (a validation's own dialog, Cancel).
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    // Records the switch accepted, out of the records of the list (port
    // records and the mouse record).
    Q_PROPERTY(int sent READ sent NOTIFY progress)
    Q_PROPERTY(int total READ total NOTIFY progress)

public:
    enum State {
        Idle,            // nothing under way
        NotReady,        // the switch could not be opened; try again
        Waiting,         // opened; the version query follows after waitMs
        QueryingVersion,
        Confirming,      // some monitors are beyond the port limit: continue or cancel
        OpeningList,
        SendingPorts,
        SendingMouse,
        ClosingList,
        Finished,        // see finished()
    };
    Q_ENUM(State)

    // Where an upload ended (finished()): the step that stopped it, or Sent.
    enum Step {
        Validation,   // the arrangement does not validate (the model said why)
        Version,      // the version query failed or named no units
        TooWide,      // rows or columns span the port limit or more
        PortsBeyond,  // every monitor's port is beyond the limit
        Cancelled,    // the user did not continue past the port-limit question
        ListOpen,
        PortRecord,   // a port record refused MaxRecordResends + 1 times, or its transfer failed
        MouseRecord,
        ListClose,
        Sent,
    };
    Q_ENUM(Step)

    static constexpr int DefaultWaitMs = 2000;

    explicit Uploader(QObject *parent = nullptr);

    ArrangementModel *model() const { return m_model; }
    void setModel(ArrangementModel *model);
    RV480Data *device() const { return m_device; }
    void setDevice(RV480Data *device);
    int waitMs() const { return m_waitMs; }
    void setWaitMs(int ms);
    State state() const { return m_state; }
    bool busy() const;
    int portLimit() const { return m_portLimit; }
    QString message() const { return m_message; }
    int sent() const { return m_sent; }
    int total() const { return m_plan.listCount; }
    // Record reports written in the last list, resends included.
    int recordSends() const { return m_recordSends; }
    const upload::Plan &plan() const { return m_plan; }

    // The popup's next button: opens the switch; on success waits waitMs,
    // then runs checkDeviceNum(); on failure the state is NotReady and it
    // may be pressed again. While another command of the bridge waits for
    // the switch (the start's version query), the switch is opened as soon
    // as that one has ended. False when it did not open now (or an upload
    // is under way).
    Q_INVOKABLE bool connectDevice(int vid, int pid);
    // After the wait: validates the arrangement again (it may have changed
    // meanwhile), asks the switch for its version, and decides: too wide,
    // every port beyond the limit, the question (Confirming), or sending.
    Q_INVOKABLE void checkDeviceNum();
    // "Continue": sends the monitors on ports up to portCount; the others
    // leave the arrangement once the list is open.
    Q_INVOKABLE void saveTodevice(int portCount);
    // "Cancel" on the question: nothing more is sent.
    Q_INVOKABLE void cancel();
    // Back to Idle for a fresh popup, ending a wait; false (nothing
    // changes) while the switch is being written to.
    Q_INVOKABLE bool reset();

    // Sends a plan's list transaction on an open switch, without a model.
    void send(const upload::Plan &plan);

signals:
    void modelChanged();
    void deviceChanged();
    void waitMsChanged();
    void stateChanged();
    // A record was answered: `sent` records accepted of `total`.
    void progress(int sent, int total);
    // Each send of a record: its index in the list (port records first,
    // then the mouse record), the attempt (1-based), whether the switch
    // accepted it, and whether its transfer failed (rather than refused).
    void recordAnswered(int index, int attempt, bool accepted, bool transferFailed);
    // Some monitors are beyond the port limit: message holds the question;
    // saveTodevice(portLimit) or cancel() answers it.
    void confirmRequested();
    // The upload ended; ok only for Sent. message holds what to show.
    void finished(bool ok, Uploader::Step step);

private:
    // Sets the state and what the user is told in it; stateChanged once.
    void setState(State state, const QString &message = QString());
    void finish(Step step);
    void completed(int command, bool ok);
    void open(int vid, int pid);
    void deviceIdle();
    void versionAnswered(bool ok);
    // The monitors of the model's monitor_list on ports up to portCount.
    void sendListed(int portCount);
    void startList(const upload::Plan &plan);
    void sendRecord();
    void recordDone(bool ok);
    void dropBeyondLimit();
    void closeList();

    QPointer<ArrangementModel> m_model;
    QPointer<RV480Data> m_device;
    int m_waitMs = DefaultWaitMs;
    QTimer m_wait;
    // An open asked for while the bridge was busy: the IDs, or -1.
    int m_pendingVid = -1;
    int m_pendingPid = -1;
    State m_state = Idle;
    int m_portLimit = -1;
    QString m_message;
    upload::Plan m_plan;
    size_t m_record = 0;      // the port record being sent
    int m_attempt = 0;        // its send, 1-based
    int m_sent = 0;
    int m_recordSends = 0;
    bool m_failed = false;
    Step m_failedStep = Sent;
};

#endif // UPLOADER_H
