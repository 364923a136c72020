#pragma once

#include "ui/FPSVote.h"
#include "ui/FrameLoop.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace Quibblix::Ui {

// The frame-rate governor: the interface runs at a third of the display rate while nothing
// moves, to save battery, and at half or full rate while some part that animates asks for it.
// A voter is the address of whatever votes; it has at most one vote per rate. Views see the
// governor of their engine as the singleton `FPSController`.
class FPSController : public QObject, public FrameUpdatable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double currentFps READ CurrentFPS NOTIFY CurrentFPSChanged)
    // The debug read-out; bound only while it is shown, since it changes every frame.
    Q_PROPERTY(QString readoutText READ ReadoutText NOTIFY CurrentFPSChanged)
    Q_PROPERTY(QColor readoutColor READ ReadoutColor NOTIFY CurrentFPSChanged)
public:
    enum class ControlFPSMode : int { None = 0, OnDemandRenderingRenderFrameInterval = 1, UseScreenRefreshRate = 2 };

    using Voter = const void*;

    static constexpr float LONG_TIME_SEC = 100000.0f;

    // Registers itself as an update of the loop and tunes the loop's rate every frame. "Now" for
    // the votes is the loop's frame clock.
    explicit FPSController(FrameLoop& loop, QObject* parent = nullptr);
    // The governor given to the engine (EngineObjects); the program makes it, not a view.
    static FPSController* create(QQmlEngine* engine, QJSEngine*);

    ControlFPSMode Mode = ControlFPSMode::OnDemandRenderingRenderFrameInterval;
    int MaxFPSUnderRefreshRate = 40;

    void AddFPSVote(Voter voter, FPSVote vote, float durationSec);
    void RemoveVotesOf(Voter voter);

    double CurrentFPS() const { return currentFPS; }
    static QColor GetPFSColor(double fps);
    QString ReadoutText() const;
    QColor ReadoutColor() const { return GetPFSColor(currentFPS); }

    bool HasVoteForMaxFPS(Voter voter) const { return votesForMaxFPS.contains(voter); }
    bool HasVoteForHalfFPS(Voter voter) const { return votesForHalfFPS.contains(voter); }

    void Update(const Frame& frame) override;
    QString UpdateName() const override;

    Q_SIGNAL void CurrentFPSChanged();

private:
    void DropExpiredVotes();

    FrameLoop& loop;
    double currentFPS = 0;
    QHash<Voter, double> votesForMaxFPS;
    QHash<Voter, double> votesForHalfFPS;
    QList<Voter> tempList;

    static inline int fpsControllerObjectCount = 0;
};

} // namespace Quibblix::Ui
