// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rv480data.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QEventLoop>
#include <QMetaType>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Period of each heartbeat timer that beginHeartBeat starts, so each timer sends one heartbeat
// every ten seconds.
constexpr int HeartBeatIntervalMs = 10000;

// How a wait in the local event loop ended.
enum WaitEnd { Answered = 1, DeadlinePassed = 2, BridgeGone = 3 };

// The event type the worker posts to a Waker when a job finishes. registerEventType hands out a
// type no other event uses.
const QEvent::Type AnsweredEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Falls back to 0 when the key is missing or its value does not convert. For example, a value
// "abc" sends a zero byte instead of failing sendAllCommand.
int intValue(const QVariantMap &map, const QString &key)
{
    bool ok = false;
    const int value = map.value(key).toInt(&ok);
    return ok ? value : 0;
}

// Keeps only the lowest byte: 300 (0x12C) becomes 44 (0x2C), and -1 becomes 255.
unsigned char low8(int value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

// The port record's eight fields (low bytes) handed to the command set.
std::function<bool(GeneralCommand &)> portRecordWork(const std::array<int, 8> &fields)
{
    // The bytes are captured by value, so the job stays valid while the worker runs it after the
    // caller's arguments are gone.
    std::array<unsigned char, 8> record{};
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = low8(fields[i]);
    return [record](GeneralCommand &c) { return c.sendOneListOfPortNum(record.data(), 8); };
}

// The mouse record's four fields: serial number, mode, level, position.
std::function<bool(GeneralCommand &)> mouseRecordWork(const std::array<int, 4> &fields)
{
    std::array<unsigned char, 4> record{};
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = low8(fields[i]);
    return [record](GeneralCommand &c) { return c.sendOneListOfMouseData(record.data(), 4); };
}

// Lives on the bridge's thread; the worker posts to it when a command is
// done, and it hands the news on there.
class Waker : public QObject
{
public:
    explicit Waker(std::function<void()> answered, QObject *parent = nullptr)
        : QObject(parent), m_answered(std::move(answered)) {}
    // Runs on the thread this object lives on, so the callback happens there and not on the
    // worker. The callback either ends a local loop or finishes an asynchronous command. Every
    // other event goes to the base class.
    bool event(QEvent *e) override
    {
        if (e->type() != AnsweredEvent)
            return QObject::event(e);
        m_answered();
        return true;
    }

private:
    std::function<void()> m_answered;
};

} // namespace

// One command handed to the worker. Guarded by Link::mutex.
struct RV480Data::Job
{
    // The command run against the worker's GeneralCommand; its return value becomes result.
    std::function<bool(GeneralCommand &)> work;
    // Set by finish under the mutex. Waiters test it to tell an answered job from one still
    // running.
    bool done = false;
    bool result = false;
    GeneralCommand::Outcome outcome = GeneralCommand::Outcome::Failed;
    QString version;
    int listCount = 0;
    QObject *waker = nullptr;     // posted to when done, while set

    // Takes the command's result and what it learnt.
    void finish(bool r, const GeneralCommand &c)
    {
        // Copies the outcome, version text and record count while the mutex is held. The bridge
        // can then read them later without touching the GeneralCommand the worker owns.
        result = r;
        outcome = c.lastOutcome();
        version = c.version();
        listCount = c.listCount();
        done = true;
    }
};

// The worker thread and the one device handle it owns. Shared by the bridge
// and the thread, so that a worker left behind in a stuck transfer outlives
// the bridge safely.
struct RV480Data::Link
{
    // Guards job, retired, every Job field and the bridge's access to command.
    std::mutex mutex;
    std::condition_variable wake;       // a job or the end for the worker
    std::condition_variable finished;   // a job done, for a wait without event loop
    std::shared_ptr<Job> job;           // queued or running; cleared when done
    bool retired = false;               // close the device and end
    std::atomic<bool> abandoned{false}; // nobody waits for the running job any more
    GeneralCommand command;             // the worker's; the bridge's only under the mutex while no job is queued
    // Started in start(). retire joins it when idle and detaches it otherwise.
    std::thread thread;

    // Sleeps until a job is pending or the link is retired. A pending job is served before
    // retirement, so retiring with a queued job still runs it before the handle closes. After each
    // job it records the result, posts to the waker if one is set, clears job and wakes any plain
    // waiter.
    static void work(const std::shared_ptr<Link> &link)
    {
        // The flag lives in the shared Link, so it stays valid for the command after the bridge
        // has dropped its reference.
        link->command.setAbandonFlag(&link->abandoned);
        std::unique_lock<std::mutex> lock(link->mutex);
        for (;;) {
            link->wake.wait(lock, [&] { return (link->job && !link->job->done) || link->retired; });
            if (link->job && !link->job->done) {
                // This copy keeps the job alive while the lock is released, even after the bridge
                // has dropped its own reference.
                const std::shared_ptr<Job> job = link->job;
                lock.unlock();
                // Runs without the mutex so the bridge can check done, abandon the job or retire
                // while the transfer blocks.
                const bool result = job->work(link->command);
                lock.lock();
                job->finish(result, link->command);
                // The waker is read under the mutex. A bridge that cleared it after a deadline or
                // in its destructor therefore gets no event.
                if (job->waker)
                    QCoreApplication::postEvent(job->waker, new QEvent(AnsweredEvent));
                // Clearing job is what stuck() and mayStart look at: a finished job frees the
                // worker for the next command.
                link->job.reset();
                link->finished.notify_all();
                continue;
            }
            // Retired with no job pending: closes the handle if open and ends the thread. For a
            // detached worker, this is where the handle of a stuck transfer gets closed.
            lock.unlock();
            if (link->command.isOpen())
                link->command.closedevice();
            return;
        }
    }

    // The thread holds its own shared_ptr, so the link outlives the bridge when the worker is
    // detached.
    static std::shared_ptr<Link> start()
    {
        auto link = std::make_shared<Link>();
        link->thread = std::thread(&Link::work, link);
        return link;
    }
};

// The started waker is a child of the bridge and lives on its thread, so completions of
// asynchronous commands are handled there. The deadline timer is single-shot because it fires at
// most once per started command.
RV480Data::RV480Data(QObject *parent)
    : QObject(parent)
    , m_link(Link::start())
    , m_startedWaker(new Waker([this] { startedAnswered(); }, this))
    , m_startedDeadline(new QTimer(this))
{
    // Lets completed() carry a Command across queued connections.
    qRegisterMetaType<RV480Data::Command>("RV480Data::Command");
    m_startedDeadline->setSingleShot(true);
    m_startedDeadline->setTimerType(Qt::PreciseTimer);
    connect(m_startedDeadline, &QTimer::timeout, this, &RV480Data::startedTimedOut);
}

RV480Data::~RV480Data()
{
    for (QTimer *timer : qAsConst(m_heartBeatTimers))
        timer->stop();
    // Ends a run() wait with BridgeGone. run then sees through its QPointer that the bridge is
    // gone and returns false without touching members.
    if (m_loop)
        m_loop->exit(BridgeGone);
    if (m_started) {
        // The worker must not post to the waker once it is gone.
        std::lock_guard<std::mutex> lock(m_link->mutex);
        m_started->waker = nullptr;
    }
    // No replacement worker is started, since the bridge is going away.
    retire(false);
}

// Moves the link out of m_link first, so nothing in the bridge reaches the old worker while it
// winds down. With replace set, a new link with its own thread and handle takes its place.
void RV480Data::retire(bool replace)
{
    std::shared_ptr<Link> link = std::move(m_link);
    bool idle = false;
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        link->retired = true;
        // When no job is queued or running, join returns promptly because the worker only closes
        // the handle. Otherwise the transfer is marked abandoned and the thread is detached.
        idle = !link->job;
        if (!idle)
            link->abandoned = true;
    }
    link->wake.notify_all();
    if (idle) {
        link->thread.join();
    } else {
        qDebug().noquote() << "the switch has not answered a transfer yet: its handle is closed when it returns";
        link->thread.detach();
    }
    if (replace)
        m_link = Link::start();
}

// Emits busyChanged only on a real change, so a true/false pair gives exactly two notifications.
void RV480Data::setWaiting(bool waiting)
{
    if (m_waiting == waiting)
        return;
    m_waiting = waiting;
    emit busyChanged();
}

// m_transferFailed is set first, so a command that cannot start or never answers reads as a
// transfer failure; take() overwrites it when an answer arrives. The local link copy keeps the old
// worker reachable even if a deferred close replaces m_link during the wait.
bool RV480Data::run(const QString &what, std::function<bool(GeneralCommand &)> work)
{
    m_transferFailed = true;
    const std::shared_ptr<Link> link = m_link;
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        if (!mayStart(what, *link))
            return false;
        // Cleared for the new job, so an earlier job's give-up does not mark this one.
        link->abandoned = false;
        link->job = job;
    }
    link->wake.notify_all();

    int end = Answered;
    QCoreApplication *app = QCoreApplication::instance();
    // Off the application's thread, or with no application, there is no event loop to spin. The
    // call then waits on the finished condition with the same deadline.
    if (!app || app->thread() != QThread::currentThread()) {
        // No event loop to keep: wait plainly, with the same deadline.
        std::unique_lock<std::mutex> lock(link->mutex);
        // With a predicate, wait_for returns false only when the deadline passed and the job is
        // still not done. For example, 1000 ms with no answer gives DeadlinePassed.
        if (!link->finished.wait_for(lock, std::chrono::milliseconds(m_deadlineMs), [&] { return job->done; }))
            end = DeadlinePassed;
    } else {
        QEventLoop loop;
        // The waker lives on this thread, so the worker's post is handled inside loop.exec() and
        // ends it with Answered.
        Waker waker([&loop] { loop.exit(Answered); });
        bool done = false;
        {
            std::lock_guard<std::mutex> lock(link->mutex);
            // The worker may already have finished between the notify and here. In that case no
            // loop is started and the result is taken directly.
            done = job->done;
            if (!done)
                job->waker = &waker;
        }
        if (!done) {
            QTimer deadline;
            deadline.setSingleShot(true);
            deadline.setTimerType(Qt::PreciseTimer);
            connect(&deadline, &QTimer::timeout, &loop, [&loop] { loop.exit(DeadlinePassed); });
            deadline.start(m_deadlineMs);
            // Detects the bridge being deleted by an event handled inside the loop.
            QPointer<RV480Data> self(this);
            // Published so the destructor can end this wait with BridgeGone.
            m_loop = &loop;
            setWaiting(true);
            // exec returns the code passed to exit: Answered, DeadlinePassed or BridgeGone.
            end = loop.exec();
            {
                std::lock_guard<std::mutex> lock(link->mutex);
                // Cleared before the local waker goes out of scope, so a finish after the deadline
                // posts nothing to it.
                job->waker = nullptr;
            }
            if (!self) {
                // Destroyed while waiting (from an event handled meanwhile):
                // nothing of the bridge may be touched any more.
                return false;
            }
            m_loop = nullptr;
            setWaiting(false);
            if (m_closeAfterWait) {
                // close() came while this command waited.
                m_closeAfterWait = false;
                retire(true);
            }
        }
    }

    std::lock_guard<std::mutex> lock(link->mutex);
    // Not done means the deadline passed or the wait was ended. The job is marked abandoned and
    // stays in link->job, so later commands fail in mayStart until the worker returns.
    if (!job->done) {
        link->abandoned = true;
        if (end == DeadlinePassed) {
            qDebug().noquote() << what + QStringLiteral(": no answer from the switch within %1 ms, failed")
                                              .arg(m_deadlineMs);
        } else {
            qDebug().noquote() << what + QStringLiteral(": the wait for the switch was ended, failed");
        }
        return false;
    }
    // take runs under the mutex, which guards the Job fields.
    return take(*job);
}

// Queues the job with m_startedWaker as its waker and arms the deadline timer. The outcome arrives
// through startedAnswered or startedTimedOut, and both end in finishStarted. Only one started
// command is tracked at a time: setWaiting(true) makes mayStart refuse others until it ends.
void RV480Data::start(Command command, const QString &what, std::function<bool(GeneralCommand &)> work)
{
    m_transferFailed = true;
    const std::shared_ptr<Link> link = m_link;
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        if (!mayStart(what, *link)) {
            // Reported as every completion is: from the event loop.
            QMetaObject::invokeMethod(this, [this, command] { emit completed(command, false); },
                                      Qt::QueuedConnection);
            return;
        }
        link->abandoned = false;
        link->job = job;
        job->waker = m_startedWaker;
    }
    // The bridge keeps the Job so it can check done later, when the waker's event or the deadline
    // arrives.
    m_started = job;
    m_startedCommand = command;
    m_startedWhat = what;
    m_startedDeadline->start(m_deadlineMs);
    setWaiting(true);
    // The answer reaches the bridge only through its event loop, so finishStarted cannot run
    // before the bookkeeping above is in place.
    link->wake.notify_all();
}

// Returns when m_started is null, which happens when the deadline already finished the command
// before this queued event was handled.
void RV480Data::startedAnswered()
{
    if (!m_started)
        return;
    {
        // A late notice of a command the deadline already ended.
        std::lock_guard<std::mutex> lock(m_link->mutex);
        if (!m_started->done)
            return;
    }
    finishStarted(true);
}

// The worker may have finished just before the timer fired, with its event still queued. The done
// check under the mutex decides, so an answer that came in time still counts as answered.
void RV480Data::startedTimedOut()
{
    if (!m_started)
        return;
    bool answered = false;
    {
        std::lock_guard<std::mutex> lock(m_link->mutex);
        answered = m_started->done;
        // Clearing the waker stops posts for this job, and abandoned marks the transfer as given
        // up. link->job stays set, so the worker counts as stuck.
        if (!answered) {
            m_started->waker = nullptr;
            m_link->abandoned = true;
        }
    }
    if (!answered) {
        qDebug().noquote() << m_startedWhat + QStringLiteral(": no answer from the switch within %1 ms, failed")
                                                  .arg(m_deadlineMs);
    }
    finishStarted(answered);
}

// Moving m_started out first makes any later waker event or timeout find nothing to finish.
// completed is emitted last, after busy has dropped and any deferred close has run, so a handler
// may start the next command.
void RV480Data::finishStarted(bool answered)
{
    m_startedDeadline->stop();
    const std::shared_ptr<Job> job = std::move(m_started);
    const Command command = m_startedCommand;
    bool ok = false;
    if (answered) {
        // take reads the Job under the same mutex it was written under.
        std::lock_guard<std::mutex> lock(m_link->mutex);
        ok = take(*job);
    } else {
        m_transferFailed = true;
    }
    // The version text is copied even on failure, as getFWAPProtocolVersion does.
    if (command == VersionQuery)
        m_versionText = m_commandVersion;
    setWaiting(false);
    if (m_closeAfterWait) {
        // close() came while this command waited.
        m_closeAfterWait = false;
        retire(true);
    }
    emit completed(command, ok);
}

// The link mutex is held for the whole call. The worker therefore cannot touch the command
// meanwhile, and mayStart has ruled out a pending job. The local Job only collects the result for
// take.
bool RV480Data::runHere(const QString &what, std::function<bool(GeneralCommand &)> work)
{
    m_transferFailed = true;
    const std::shared_ptr<Link> link = m_link;
    std::lock_guard<std::mutex> lock(link->mutex);
    if (!mayStart(what, *link))
        return false;
    link->abandoned = false;
    Job job;
    job.finish(work(link->command), link->command);
    return take(job);
}

bool RV480Data::mayStart(const QString &what, const Link &link) const
{
    if (m_waiting) {
        qDebug().noquote() << what + QStringLiteral(": not sent, another command waits for the switch");
        return false;
    }
    if (link.job) {
        qDebug().noquote() << what + QStringLiteral(": not sent, the switch has not answered an earlier transfer");
        return false;
    }
    return true;
}

// m_transferFailed is true only for a failure with outcome Failed. For example, a refused record
// (Refused, false) is not a transfer failure and may be sent again.
bool RV480Data::take(const Job &job)
{
    m_commandVersion = job.version;
    m_listCount = job.listCount;
    m_transferFailed = job.outcome == GeneralCommand::Outcome::Failed && !job.result;
    return job.result;
}

void RV480Data::registerMetaTypes()
{
    // Registering a list type registers its conversion to a sequential
    // iterable with it, in Qt 5 as in Qt 6.
    qRegisterMetaType<QList<QVariantMap>>("QList<QVariantMap>");
}

// Any set job counts, queued or running. Outside a wait, a set job can only be an abandoned one.
bool RV480Data::stuck() const
{
    std::lock_guard<std::mutex> lock(m_link->mutex);
    return static_cast<bool>(m_link->job);
}

// Retires only when nothing waits, because a waiting command still uses the current link and
// runHere would be refused by mayStart anyway.
bool RV480Data::open(ushort VID, ushort PID)
{
    // A worker still inside a stuck transfer is let go: the new open gets a
    // worker and a handle of its own.
    if (!m_waiting && stuck())
        retire(true);
    // Cleared here too, so a failed open leaves no version text from an earlier device.
    m_commandVersion.clear();
    return runHere(QStringLiteral("open"), [VID, PID](GeneralCommand &c) {
        c.clearVersion();
        return c.opendevice(VID, PID);
    });
}

bool RV480Data::openPath(const QByteArray &path)
{
    if (!m_waiting && stuck())
        retire(true);
    m_commandVersion.clear();
    return runHere(QStringLiteral("open"), [path](GeneralCommand &c) {
        c.clearVersion();
        return c.openPath(path.constData());
    });
}

bool RV480Data::getFWAPProtocolVersion()
{
    const bool ok = run(QStringLiteral("version query"), [](GeneralCommand &c) { return c.getFWAPProtocolVersion(); });
    // Copied whether or not the query succeeded. After a refusal to start, it keeps whatever the
    // last take left.
    m_versionText = m_commandVersion;
    return ok;
}

bool RV480Data::sendListAmountOpen(int monitorNum)
{
    return run(QStringLiteral("list open"), [monitorNum](GeneralCommand &c) { return c.sendListAmountOpen(monitorNum); });
}

bool RV480Data::sendOneListOfPortNum(int serialNum, int portNum, int xCoordinate, int yCoordinate,
                                     int xResolutionL, int xResolutionH, int yResolutionL,
                                     int yResolutionH)
{
    return run(QStringLiteral("port record"), portRecordWork({serialNum, portNum, xCoordinate, yCoordinate,
                                                              xResolutionL, xResolutionH, yResolutionL, yResolutionH}));
}

bool RV480Data::sendOneListOfMouseData(int serialNum, int mode, int level, int position)
{
    return run(QStringLiteral("mouse record"), mouseRecordWork({serialNum, mode, level, position}));
}

bool RV480Data::sendListAmountClose()
{
    return run(QStringLiteral("list close"), [](GeneralCommand &c) { return c.sendListAmountClose(); });
}

void RV480Data::startVersionQuery()
{
    start(VersionQuery, QStringLiteral("version query"), [](GeneralCommand &c) { return c.getFWAPProtocolVersion(); });
}

void RV480Data::startListOpen(int monitorNum)
{
    start(ListOpen, QStringLiteral("list open"), [monitorNum](GeneralCommand &c) { return c.sendListAmountOpen(monitorNum); });
}

void RV480Data::startPortRecord(int serialNum, int portNum, int xCoordinate, int yCoordinate, int xResolutionL,
                                int xResolutionH, int yResolutionL, int yResolutionH)
{
    start(PortRecord, QStringLiteral("port record"), portRecordWork({serialNum, portNum, xCoordinate, yCoordinate,
                                                                   xResolutionL, xResolutionH, yResolutionL, yResolutionH}));
}

void RV480Data::startMouseRecord(int serialNum, int mode, int level, int position)
{
    start(MouseRecord, QStringLiteral("mouse record"), mouseRecordWork({serialNum, mode, level, position}));
}

void RV480Data::startListClose()
{
    start(ListClose, QStringLiteral("list close"), [](GeneralCommand &c) { return c.sendListAmountClose(); });
}

// Each call adds another timer, so two calls send two heartbeats per period. A beat that fires
// inside another command's local loop is refused by mayStart and logged.
void RV480Data::beginHeartBeat()
{
    auto *timer = new QTimer(this);
    m_heartBeatTimers.append(timer);
    timer->setInterval(HeartBeatIntervalMs);
    timer->start();
    connect(timer, &QTimer::timeout, this, &RV480Data::heartBeat);
}

bool RV480Data::heartBeat()
{
    return run(QStringLiteral("heartbeat"), [](GeneralCommand &c) { return c.heartBeat(); });
}

// While a command waits, the close is deferred to the end of that wait. With a stuck worker, the
// link is retired at once and replaced. Only an idle worker gets a real close command, and its
// result is ignored.
bool RV480Data::close()
{
    if (m_waiting || stuck()) {
        // Quitting must not wait for a switch that does not answer: the
        // worker closes the handle itself once its transfer returns.
        qDebug().noquote() << "\nclosedev() called";
        if (m_waiting)
            m_closeAfterWait = true;
        else
            retire(true);
        return true;
    }
    run(QStringLiteral("close"), [](GeneralCommand &c) { return c.closedevice(); });
    return true;
}

bool RV480Data::sendAllCommand(int cmd_Num, QList<QVariantMap> m_info, QVariantMap mouse_info)
{
    // Every step goes through the synchronous run, so each waits for its answer. The first failure
    // returns false without sending the later records or list close.
    qDebug().noquote() << QStringLiteral("sendAllCommand() ") + QString::number(cmd_Num);
    if (!sendListAmountOpen(cmd_Num))
        return false;

    qDebug().noquote() << "sendAllCommand() finish";
    qDebug() << m_info.size();

    static const char *const portKeys[8] = {"serialNum", "portNum", "x", "y", "w_l", "w_h", "h_l", "h_h"};
    static const char *const portLabels[8] = {"serialNum= ", "portNum= ", "xCoordinate= ", "yCoordinate= ",
                                              "w_l= ", "w_h= ", "h_l= ", "h_h= "};
    // Each map yields eight values in port-record order; for example, a map without "w_h" sends 0
    // in that slot.
    for (const QVariantMap &info : qAsConst(m_info)) {
        int values[8];
        for (int i = 0; i < 8; ++i)
            values[i] = intValue(info, QLatin1String(portKeys[i]));
        for (int i = 0; i < 8; ++i)
            qDebug().noquote() << QLatin1String(portLabels[i]) + QString::number(values[i]);
        if (!sendOneListOfPortNum(values[0], values[1], values[2], values[3],
                                  values[4], values[5], values[6], values[7]))
            return false;
    }

    // "mouse_info" fills the serial-number slot, and "acceleration" and "speed" fill the mode and
    // level slots.
    static const char *const mouseKeys[4] = {"mouse_info", "acceleration", "speed", "position"};
    static const char *const mouseLabels[4] = {"s_Num= ", "acceleration= ", "speed= ", "position= "};
    int mouse[4];
    for (int i = 0; i < 4; ++i)
        mouse[i] = intValue(mouse_info, QLatin1String(mouseKeys[i]));
    for (int i = 0; i < 4; ++i)
        qDebug().noquote() << QLatin1String(mouseLabels[i]) + QString::number(mouse[i]);
    if (!sendOneListOfMouseData(mouse[0], mouse[1], mouse[2], mouse[3]))
        return false;

    // List close reports how many records the command set accepted since list open.
    return sendListAmountClose();
}
