#pragma once

#include "common/FunctionFloat.h"
#include "game/IFrameRateVotes.h"

#include <QVector2D>
#include <QVector3D>
#include <functional>

namespace Quibblix::Game {

// A text that rises by FlyDelta along an opacity curve each time it is shown, then hides itself.
// Every hiding, by itself or by its owner, reports that the flight has finished.
class FlyUpAndFade {
public:
    // Not owned; none: the flight asks for no faster frame rate.
    explicit FlyUpAndFade(IFrameRateVotes* fpsController = nullptr) : FPSController(fpsController) {}

    QVector2D FlyDelta{0.0f, 400.0f};
    IFrameRateVotes* FPSController = nullptr;
    // Opacity by the fraction of the flight; its last x is the flight's length in seconds.
    Common::FunctionFloat AlphaFunc{{0.0f, 0.0f, 0.1f, 1.0f, 1.75f, 1.0f, 2.0f, 0.0f}};
    std::function<void()> OnFinished;

    bool Visible() const { return visible; }
    const QVector3D& Position() const { return position; }
    float Opacity() const { return opacity; }
    float DurationSec() const { return AlphaFunc.LastX(); }

    void Show();
    void Hide();
    // Every frame while shown.
    void Update(float deltaTimeSec);

private:
    void Step();

    const QVector3D startPos{0.0f, 0.0f, 0.0f};
    bool visible = false;
    float elapsedSec = 0.0f;
    QVector3D position = startPos;
    float opacity = 0.0f;
};

} // namespace Quibblix::Game
