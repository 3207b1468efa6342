// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uploader.h"

#include <QDebug>

Uploader::Uploader(QObject *parent)
    : QObject(parent)
{
    // Registers Step under this name, which queued connections that carry it need.
    qRegisterMetaType<Uploader::Step>("Uploader::Step");
    m_wait.setSingleShot(true);
    // When the single-shot wait runs out, checkDeviceNum() validates the grid and starts the
    // version query.
    connect(&m_wait, &QTimer::timeout, this, &Uploader::checkDeviceNum);
}

void Uploader::setModel(ArrangementModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
}

void Uploader::setDevice(RV480Data *device)
{
    if (m_device == device)
        return;
    if (m_device)
        disconnect(m_device, &RV480Data::completed, this, nullptr);
    m_device = device;
    if (m_device) {
        // The lambda lets the signal's Command argument convert to the int that completed() takes.
        connect(m_device, &RV480Data::completed, this,
                [this](RV480Data::Command command, bool ok) { completed(command, ok); });
        // After the bridge's own handling of the command's end.
        connect(m_device, &RV480Data::busyChanged, this, &Uploader::deviceIdle, Qt::QueuedConnection);
    }
    emit deviceChanged();
}

void Uploader::setWaitMs(int ms)
{
    if (m_waitMs == ms)
        return;
    m_waitMs = ms;
    emit waitMsChanged();
}

bool Uploader::busy() const
{
    // Only states that wait for a bridge command count as busy, so reset() and connectDevice() may
    // still interrupt Waiting or Confirming.
    switch (m_state) {
    case QueryingVersion:
    case OpeningList:
    case SendingPorts:
    case SendingMouse:
    case ClosingList:
        return true;
    case Idle:
    case NotReady:
    case Waiting:
    case Confirming:
    case Finished:
        break;
    }
    return false;
}

void Uploader::setState(State state, const QString &message)
{
    if (m_state == state && m_message == message)
        return;
    m_state = state;
    m_message = message;
    emit stateChanged();
}

bool Uploader::reset()
{
    // Refused while a command is awaited; otherwise also forgets any pending open and the port
    // limit.
    if (busy())
        return false;
    m_wait.stop();
    m_pendingVid = -1;
    m_portLimit = -1;
    setState(Idle);
    return true;
}

bool Uploader::connectDevice(int vid, int pid)
{
    if (busy() || !m_device)
        return false;
    m_wait.stop();
    // While another user holds the bridge, the IDs are kept and deviceIdle() opens later; the call
    // returns false meanwhile.
    if (m_device->busy()) {
        m_pendingVid = vid;
        m_pendingPid = pid;
        return false;
    }
    open(vid, pid);
    // True only when the open succeeded and the wait started.
    return m_state == Waiting;
}

void Uploader::open(int vid, int pid)
{
    // Cleared before opening, so a later deviceIdle() does not open a second time.
    m_pendingVid = -1;
    if (m_device->open(ushort(vid), ushort(pid))) {
        setState(Waiting);
        m_wait.start(m_waitMs);
        return;
    }
    setState(NotReady, upload::notReadyText());
}

void Uploader::deviceIdle()
{
    // Opens only with IDs pending, the bridge idle and no upload step awaited.
    if (m_pendingVid >= 0 && m_device && !m_device->busy() && !busy())
        open(m_pendingVid, m_pendingPid);
}

void Uploader::checkDeviceNum()
{
    m_wait.stop();
    if (busy())
        return;
    // The port limit from an earlier query is discarded; the new one comes from this run's version
    // answer.
    m_portLimit = -1;
    // The popup's close mark only hides it, so the grid may have changed
    // during the wait: what it shows now is sent, or nothing.
    if (!m_model || !m_model->checkDataValid(1)) {
        finish(Validation);
        return;
    }
    if (!m_device) {
        finish(Version);
        return;
    }
    setState(QueryingVersion);
    m_device->startVersionQuery();
}

void Uploader::versionAnswered(bool ok)
{
    if (ok) {
        const QString version = m_device->version();
        qDebug().noquote() << "device num:" + version.mid(4, 1);
        // A negative limit falls through to the Version failure below, the same as a failed query.
        const int limit = upload::portLimit(version);
        if (limit >= 0) {
            m_portLimit = limit;
            const upload::Plan plan = upload::plan(m_model->listedDocument(), limit);
            switch (plan.fit) {
            case upload::Plan::TooWide:
                finish(TooWide);
                return;
            case upload::Plan::PortsBeyond:
                finish(PortsBeyond);
                return;
            case upload::Plan::Partial:
                // Partial waits for the user: saveTodevice() sends and cancel() ends the run.
                setState(Confirming, upload::fitText(plan.fit));
                emit confirmRequested();
                return;
            case upload::Plan::Fits:
                sendListed(limit);
                return;
            }
        }
    }
    finish(Version);
}

void Uploader::saveTodevice(int portCount)
{
    if (!busy())
        sendListed(portCount);
}

void Uploader::sendListed(int portCount)
{
    if (!m_model || !m_device)
        return;
    const upload::Plan plan = upload::plan(m_model->listedDocument(), portCount);
    // The plan is taken from the listed document before positions are recalculated.
    m_model->reCalculationPosition();
    startList(plan);
}

void Uploader::cancel()
{
    if (m_state == Confirming)
        finish(Cancelled);
}

void Uploader::send(const upload::Plan &plan)
{
    if (!busy() && m_device)
        startList(plan);
}

void Uploader::startList(const upload::Plan &plan)
{
    // Every counter is reset, so a resend starts counting records, attempts and sends from zero.
    m_wait.stop();
    m_plan = plan;
    m_record = 0;
    m_attempt = 0;
    m_sent = 0;
    m_recordSends = 0;
    m_failed = false;
    m_failedStep = Sent;
    setState(OpeningList);
    emit progress(m_sent, total());
    m_device->startListOpen(m_plan.listCount);
}

namespace {

// The bridge's command a state waits for; -1 for none.
int awaitedCommand(Uploader::State state)
{
    switch (state) {
    case Uploader::QueryingVersion:
        return RV480Data::VersionQuery;
    case Uploader::OpeningList:
        return RV480Data::ListOpen;
    case Uploader::SendingPorts:
        return RV480Data::PortRecord;
    case Uploader::SendingMouse:
        return RV480Data::MouseRecord;
    case Uploader::ClosingList:
        return RV480Data::ListClose;
    case Uploader::Idle:
    case Uploader::NotReady:
    case Uploader::Waiting:
    case Uploader::Confirming:
    case Uploader::Finished:
        break;
    }
    return -1;
}

} // namespace

// Every completion of the bridge comes here; one that is not the step under
// way (another user of the bridge) is not ours.
void Uploader::completed(int command, bool ok)
{
    // States that await nothing give -1, which no command matches, so stray completions are
    // dropped.
    if (command != awaitedCommand(m_state))
        return;
    switch (m_state) {
    case QueryingVersion:
        versionAnswered(ok);
        return;
    case OpeningList:
        if (!ok) {
            qDebug().noquote() << "sendListAmountOpen fail.";
            finish(ListOpen);
            return;
        }
        qDebug().noquote() << "sendListAmountOpen ok.";
        setState(SendingPorts);
        sendRecord();
        return;
    case SendingPorts:
        recordDone(ok);
        return;
    case SendingMouse:
        // The mouse record is reported with the index after the last port record and an attempt of
        // 1.
        emit recordAnswered(int(m_plan.records.size()), 1, ok, !ok && m_device->transferFailed());
        if (ok) {
            qDebug().noquote() << "sendOneListOfMouseData ok.";
            ++m_sent;
            emit progress(m_sent, total());
        } else {
            qDebug().noquote() << "sendOneListOfMouseData fail.";
            m_failed = true;
            m_failedStep = MouseRecord;
        }
        // The list is closed whether or not the mouse record was accepted.
        closeList();
        return;
    case ClosingList:
        if (ok) {
            qDebug().noquote() << "sendListAmountClose ok.";
        } else {
            qDebug().noquote() << "sendListAmountClose fail.";
            // The first failure stays the reported step; a failed close is reported only when
            // nothing failed before it.
            if (!m_failed)
                m_failedStep = ListClose;
            m_failed = true;
        }
        finish(m_failed ? m_failedStep : Sent);
        return;
    default:
        return;
    }
}

// The next port record, or the mouse record once they are all accepted.
void Uploader::sendRecord()
{
    // Runs once every port record is accepted, or at once when the plan has none.
    if (m_record >= m_plan.records.size()) {
        dropBeyondLimit();
        setState(SendingMouse);
        const upload::MouseRecord &m = m_plan.mouse;
        ++m_recordSends;
        m_device->startMouseRecord(m.serial, m.acceleration, m.speed, m.position);
        return;
    }
    const upload::PortRecord &r = m_plan.records[m_record];
    // m_attempt counts sends of the current record and goes back to 0 when it is accepted.
    ++m_attempt;
    ++m_recordSends;
    m_device->startPortRecord(r.serial, r.port, r.row, r.col, r.widthLow(), r.widthHigh(), r.heightLow(),
                              r.heightHigh());
}

// A refused port record is sent again at once, up to MaxRecordResends
// times; a failed transfer (no answer in time, the switch gone) is not.
// Either way, once a record is given up the list is closed without the
// mouse record, so that the switch discards it.
void Uploader::recordDone(bool ok)
{
    qDebug().noquote() << QStringLiteral("sendOneListOfPortNum return:") + (ok ? "true" : "false");
    const bool transferFailed = !ok && m_device->transferFailed();
    emit recordAnswered(int(m_record), m_attempt, ok, transferFailed);
    if (ok) {
        ++m_sent;
        ++m_record;
        m_attempt = 0;
        emit progress(m_sent, total());
        sendRecord();
        return;
    }
    // Sent at most MaxRecordResends + 1 times; with a value of 2, the third refusal makes
    // m_attempt 3, which is more than 2, so the record is given up.
    if (!transferFailed && m_attempt <= upload::MaxRecordResends) {
        sendRecord();
        return;
    }
    if (transferFailed)
        qDebug().noquote() << "sendOneListOfPortNum: no answer from the switch; giving up.";
    else
        qDebug().noquote() << QStringLiteral("sendOneListOfPortNum refused %1 times; giving up.").arg(m_attempt);
    m_failed = true;
    m_failedStep = PortRecord;
    // However the records ended, once the list is open every monitor beyond
    // the limit leaves the arrangement: it then shows the ports the user
    // agreed to.
    dropBeyondLimit();
    closeList();
}

void Uploader::dropBeyondLimit()
{
    if (!m_model)
        return;
    // Each dropped monitor is found by its row and column and removed from the model.
    for (const arrangement::Monitor &m : m_plan.dropped)
        m_model->remove(m_model->cellId(m.row, m.col));
}

void Uploader::closeList()
{
    setState(ClosingList);
    m_device->startListClose();
}

void Uploader::finish(Step step)
{
    QString message;
    switch (step) {
    case Validation:
    case Cancelled:
        break;
    case TooWide:
        message = upload::fitText(upload::Plan::TooWide);
        break;
    case PortsBeyond:
        message = upload::fitText(upload::Plan::PortsBeyond);
        break;
    case Version:
    case ListOpen:
    case PortRecord:
    case MouseRecord:
    case ListClose:
        message = upload::failureText();
        break;
    case Sent:
        message = upload::successText();
        break;
    }
    // Finished is not busy, so reset() or a new connectDevice() can follow at once.
    setState(Finished, message);
    emit finished(step == Sent, step);
    // After the screens have shown the result, as the editor always did.
    if (step == Sent && m_model)
        m_model->markSaved();
}
