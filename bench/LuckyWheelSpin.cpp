// What a spin of the lucky wheel draws: the whole game on the platform it is started on, the
// wheel's window open and one spin from its start to its stop on the frame loop's own clock.
// Prints, for each second of the spin, the frames the loop ran, the frames the window drew and
// the process's CPU time as a share of one core; then the whole spin, and the wheel at rest after it.
//
//   bench_lucky_wheel_spin

#include "app/root/PackagedResources.h"
#include "client/scene/GameScene.h"
#include "platform/AppDataFolder.h"
#include "ProcessTime.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cstdio>

using namespace Quibblix;
using Bench::CpuSeconds;
using Bench::Wait;
using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(u"Basic"_s);

    QTemporaryDir data;
    Platform::AppDataFolder::SetPath(data.path());
    Root::PackagedResources::UseFolder(QStringLiteral(QUIBBLIX_FIXTURES_DIR "/game"));
    Scene::GameScene scene;
    scene.Start();
    std::atomic<int> rendered{0};
    QObject::connect(scene.Window(), &QQuickWindow::frameSwapped, scene.Window(), [&] { ++rendered; },
                     Qt::DirectConnection);
    // No server: the window shows its error, and the wheel spins all the same.
    scene.LuckyWheelWindow().Show(&scene.LoginWindow());
    Wait(2000);
    Windows::Wheel::LuckyWheel& wheel = *scene.LuckyWheelWindow().Wheel();
    wheel.startAngleVelocityMin = wheel.startAngleVelocityMax = 240;

    std::printf("%-10s %12s %12s %8s\n", "second", "loop frames", "drawn", "CPU %");
    const qint64 framesAtStart = scene.FrameLoop().Current().FrameCount;
    const int drawnAtStart = rendered;
    const double cpuAtStart = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    wheel.StartRotation();
    for (int second = 1; wheel.IsRotating(); ++second) {
        const qint64 frames = scene.FrameLoop().Current().FrameCount;
        const int drawn = rendered;
        const double cpu = CpuSeconds();
        Wait(1000);
        std::printf("%-10d %12lld %12d %8.1f\n", second, static_cast<long long>(scene.FrameLoop().Current().FrameCount - frames),
                    rendered - drawn, 100.0 * (CpuSeconds() - cpu));
    }
    const double elapsed = wall.nsecsElapsed() / 1e9;
    std::printf("spin of %.1f s: %.1f loop frames/s, %.1f drawn/s, CPU %.1f %%; platform %s\n", elapsed,
                (scene.FrameLoop().Current().FrameCount - framesAtStart) / elapsed, (rendered - drawnAtStart) / elapsed,
                100.0 * (CpuSeconds() - cpuAtStart) / elapsed, qPrintable(QGuiApplication::platformName()));
    // At rest again: the vote is withdrawn and nothing moves (the status line's word about the
    // missing server has faded by then).
    Wait(10000);
    const qint64 framesAtRest = scene.FrameLoop().Current().FrameCount;
    const int drawnAtRest = rendered;
    Wait(3000);
    std::printf("at rest, 3 s: %.1f loop frames/s, %.1f drawn/s\n", (scene.FrameLoop().Current().FrameCount - framesAtRest) / 3.0,
                (rendered - drawnAtRest) / 3.0);
    return 0;
}
