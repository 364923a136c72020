/*
 * Runs the registered updatables from a timer or from direct calls of Step. Each Tick measures the
 * time since the last one, lets Step advance the frame's clocks, take the collected keys and call
 * the updates, and then advances the animations. Each updatable points back to its loop, and
 * registration and both destructors keep the two sides in agreement.
 */
#include "ui/FrameLoop.h"

#include "common/Log.h"
#include "platform/DeviceInfo.h"

#include <QWindow>
#include <algorithm>
#include <cmath>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

FrameUpdatable::~FrameUpdatable()
{
    if (loop)
        loop->Unregister(this);
}

QString FrameUpdatable::UpdateName() const
{
    return QString::fromLatin1(typeid(*this).name());
}

FrameLoop::FrameLoop(QObject* parent) : QObject(parent)
{
    connect(&timer, &QTimer::timeout, this, &FrameLoop::Tick);
    Retune();
}

FrameLoop::~FrameLoop()
{
    // An updatable that outlives the loop would otherwise call Unregister on a destroyed object
    // from its own destructor.
    for (FrameUpdatable* updatable : updatables)
        if (updatable)
            updatable->loop = nullptr;
}

void FrameLoop::Register(FrameUpdatable* updatable)
{
    // Registering twice keeps the first position and does not make the update run twice a frame.
    if (!updatable || updatable->loop == this)
        return;
    if (updatable->loop)
        updatable->loop->Unregister(updatable);
    updatable->loop = this;
    updatables.push_back(updatable);
}

void FrameLoop::Unregister(FrameUpdatable* updatable)
{
    if (!updatable || updatable->loop != this)
        return;
    updatable->loop = nullptr;
    // Leaves a hole instead of erasing, so that a frame in progress keeps its positions.
    std::replace(updatables.begin(), updatables.end(), updatable, static_cast<FrameUpdatable*>(nullptr));
}

bool FrameLoop::IsRegistered(const FrameUpdatable* updatable) const
{
    return updatable && updatable->loop == this;
}

void FrameLoop::Step(double unscaledDeltaTime)
{
    frame.UnscaledDeltaTime = unscaledDeltaTime;
    frame.UnscaledTime += unscaledDeltaTime;
    // At a time scale of 0.5, a step of 0.02 seconds adds 0.01 to Time and 0.02 to UnscaledTime.
    frame.DeltaTime = unscaledDeltaTime * timeScale;
    frame.Time += frame.DeltaTime;
    ++frame.FrameCount;
    frame.Input = keys.Take();

    // An update may register others and make the vector reallocate: the index stays valid where an
    // iterator would not, and the fixed count leaves newcomers for the next frame.
    const std::size_t count = updatables.size();
    for (std::size_t i = 0; i < count; ++i) {
        FrameUpdatable* updatable = updatables[i];
        if (!updatable)
            continue;
        // A failing update must not take the event loop or the other updates down with it.
        try {
            updatable->Update(frame);
        } catch (const std::exception& error) {
            Common::Log::Error(u"Frame update of "_s + updatable->UpdateName() + u" failed: "_s + QString::fromUtf8(error.what()));
        } catch (...) {
            Common::Log::Error(u"Frame update of "_s + updatable->UpdateName() + u" failed"_s);
        }
    }
    // Holes go only now, when no index depends on the positions any more.
    std::erase(updatables, nullptr);
}

void FrameLoop::Start()
{
    // The clock and lastTickNs are reset together, so the first frame does not count the time the
    // loop was stopped.
    clock.start();
    lastTickNs = 0;
    animations.install();
    timer.start();
}

void FrameLoop::Stop()
{
    timer.stop();
    animations.uninstall();
}

void FrameLoop::Tick()
{
    const qint64 now = clock.nsecsElapsed();
    const double elapsed = double(now - lastTickNs) / 1e9;
    lastTickNs = now;
    Step(elapsed);
    if (animations.isRunning())
        animations.advance();
}

void FrameLoop::WatchKeysOf(QWindow* window)
{
    keys.Watch(window);
}

void FrameLoop::UnwatchKeysOf(QWindow* window)
{
    keys.Unwatch(window);
}

void FrameLoop::SetRenderInterval(int n)
{
    if (n == renderInterval)
        return;
    renderInterval = n;
    Retune();
}

void FrameLoop::SetTargetFrameRate(int fps)
{
    if (fps == targetFrameRate)
        return;
    targetFrameRate = fps;
    Retune();
}

double FrameLoop::RefreshRate() const
{
    return Platform::DeviceInfo::RefreshRate();
}

int FrameLoop::FramePeriodMs() const
{
    const double rate = targetFrameRate > 0 ? targetFrameRate : RefreshRate();
    // An interval of 0 counts as 1. A target of 60 with interval 2 gives 2000 / 60, rounded to 33
    // ms. The minimum of 1 matters because a QTimer with interval 0 fires whenever the event loop
    // is idle.
    return std::max(1, int(std::lround(1000.0 * std::max(1, renderInterval) / rate)));
}

void FrameLoop::Retune()
{
    const int period = FramePeriodMs();
    // Full-rate frames need the precise timer to keep animations smooth; slower frames let the
    // system bundle wake-ups.
    timer.setTimerType(period < 25 ? Qt::PreciseTimer : Qt::CoarseTimer);
    // A running timer takes the new interval at once; a stopped one stays stopped.
    timer.setInterval(period);
    Q_EMIT FrameRateChanged();
}

} // namespace Quibblix::Ui
