#ifndef FIRSTFRAME_H
#define FIRSTFRAME_H

// When ORVA_FIRST_FRAME_LOG is set, a window reports once on standard error
// the moment its first frame was handed to the screen:
//
//   first frame at monotonic <milliseconds>
//
// The time is CLOCK_MONOTONIC (steady_clock), the clock a launching script
// reads too, so the script takes the time from the start of the process.
// Used by the start-up benchmark for the utility and its reference window.

#include <QQuickWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

namespace orva {

// Milliseconds on the monotonic clock.
inline double monotonicMs()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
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
            std::fprintf(stderr, "first frame at monotonic %.3f\n", monotonicMs());
            std::fflush(stderr);
        },
        Qt::DirectConnection);
}

} // namespace orva

#endif // FIRSTFRAME_H
