#pragma once

#include "ui/FrameInput.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class QWindow;

namespace Quibblix::Ui {

class FrameLoop;

// What one frame's updates see.
struct Frame {
    double DeltaTime = 0;          // seconds since the previous frame, scaled
    double Time = 0;               // seconds since the loop started, scaled
    double UnscaledDeltaTime = 0;
    double UnscaledTime = 0;
    qint64 FrameCount = 0;         // 1 in the first frame
    FrameInput Input;              // the keys pressed since the previous frame
};

// Anything that runs once per frame. It leaves its loop by itself when destroyed.
class FrameUpdatable {
public:
    FrameUpdatable() = default;
    FrameUpdatable(const FrameUpdatable&) = delete;
    FrameUpdatable& operator=(const FrameUpdatable&) = delete;
    virtual ~FrameUpdatable();

    virtual void Update(const Frame& frame) = 0;
    // Names the update in the log line of an update that failed.
    virtual QString UpdateName() const;

private:
    friend class FrameLoop;
    FrameLoop* loop = nullptr;
};

// The one per-frame update of the client: every registered updatable runs once per frame, in the
// order of registration, with the frame's times and keys. On screen a timer drives it at the
// rate the frame-rate governor sets (see SetRenderInterval); tests call Step instead. While the
// clock drives it, Qt Quick's animations step with it too, once a frame: Qt Quick redraws a
// window only when one of its items changed, so the drawing rate is the governed frame rate while
// something moves and drops to nothing when all is still.
class FrameLoop : public QObject {
    Q_OBJECT
public:
    explicit FrameLoop(QObject* parent = nullptr);
    ~FrameLoop() override;

    // Updatables registered during a frame run from the next frame on; unregistered ones not
    // again, not even later in the same frame.
    void Register(FrameUpdatable* updatable);
    void Unregister(FrameUpdatable* updatable);
    bool IsRegistered(const FrameUpdatable* updatable) const;

    // One frame, unscaledDeltaTime seconds after the previous one.
    void Step(double unscaledDeltaTime);

    // Frames driven by the clock, and Qt Quick's animations with them, until Stop. With the
    // threaded render loop, whose animations follow the display, it drives the updates only.
    void Start();
    void Stop();
    bool IsRunning() const { return timer.isActive(); }

    void WatchKeysOf(QWindow* window);
    void UnwatchKeysOf(QWindow* window);

    void SetTimeScale(double scale) { timeScale = scale; }
    double TimeScale() const { return timeScale; }

    const Frame& Current() const { return frame; }

    // Render every n-th display frame (0: the platform's default, every frame) at a target rate
    // (-1: the platform's default, the screen's refresh rate). Retunes the timer only on a change.
    void SetRenderInterval(int n);
    void SetTargetFrameRate(int fps);
    int RenderInterval() const { return renderInterval; }
    int TargetFrameRate() const { return targetFrameRate; }
    double RefreshRate() const;
    // The time between two clock-driven frames.
    int FramePeriodMs() const;

    // Emitted when the interval or the target rate changed, that is, when the timer was retuned.
    Q_SIGNAL void FrameRateChanged();

private:
    void Tick();
    void Retune();

    std::vector<FrameUpdatable*> updatables;
    Frame frame;
    double timeScale = 1.0;
    int renderInterval = 0;
    int targetFrameRate = -1;
    FrameInputCollector keys;
    QTimer timer;
    QAnimationDriver animations;
    QElapsedTimer clock;
    qint64 lastTickNs = 0;
};

} // namespace Quibblix::Ui
