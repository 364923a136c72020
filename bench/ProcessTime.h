#pragma once

#include <QEventLoop>
#include <QTimer>
#include <sys/resource.h>

namespace Quibblix::Bench {

// The CPU time this process has used so far, user and system, in seconds.
inline double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for the time given, as the game would run while nobody touches it.
inline void Wait(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

} // namespace Quibblix::Bench
