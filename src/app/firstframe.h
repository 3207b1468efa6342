// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FIRSTFRAME_H
#define FIRSTFRAME_H

// When ORVA_FIRST_FRAME_LOG is set, a window reports once on standard error
// the moment its first frame was handed to the screen:
//
//   first frame at monotonic <milliseconds> cpu <milliseconds>
//
// The time is CLOCK_MONOTONIC (steady_clock), the clock a launching script
// reads too, so the script takes the time from the start of the process;
// cpu is the processor time the process has used until then (all threads),
// which load from elsewhere on the machine hardly changes.
// Used by the start-up benchmark for the utility and its reference window.
//
// afterFirstFrame() holds back work of the start that the first picture does
// not need.

#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

namespace orva {

// Milliseconds on the monotonic clock.
inline double monotonicMs()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

// Milliseconds of processor time the process has used, all its threads.
inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

inline void logFirstFrame(QQuickWindow *window)
{
    if (qEnvironmentVariableIsEmpty("ORVA_FIRST_FRAME_LOG"))
        return;
    // frameSwapped comes from the render thread where the scene graph has
    // one; the flag makes the report a single one either way.
    auto reported = std::make_shared<std::atomic_bool>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [reported] {
            if (reported->exchange(true))
                return;
            std::fprintf(stderr, "first frame at monotonic %.3f cpu %.3f\n", monotonicMs(), processCpuMs());
            std::fflush(stderr);
        },
        Qt::DirectConnection);
}

// Runs `work` once on the thread of `context` (the user-interface thread),
// after the window's first frame has been handed to the screen; when no
// frame comes within `fallbackMs` of the call (a window that starts
// minimised or is never exposed), after that time instead.
template <typename Work>
void afterFirstFrame(QQuickWindow *window, QObject *context, int fallbackMs, Work work)
{
    auto done = std::make_shared<bool>(false);
    auto frames = std::make_shared<QMetaObject::Connection>();
    auto once = [done, frames, work]() mutable {
        // Later frames no longer reach here once the work has run.
        QObject::disconnect(*frames);
        if (*done)
            return;
        *done = true;
        work();
    };
    // Queued: frameSwapped may come from the render thread, and the work
    // must not run inside the frame.
    *frames = QObject::connect(window, &QQuickWindow::frameSwapped, context, once, Qt::QueuedConnection);
    QTimer::singleShot(fallbackMs, context, once);
}

} // namespace orva

#endif // FIRSTFRAME_H
