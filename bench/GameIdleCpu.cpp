// What a practice round costs while nobody types: the whole game on the platform it is started
// on, the frame loop on its own clock, the clock changing once a second. Prints the process's CPU
// time as a share of one core, the frames the loop ran and the frames the window rendered.
//
//   bench_game_idle_cpu [seconds, default 20]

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
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 20;

    QTemporaryDir data;
    Platform::AppDataFolder::SetPath(data.path());
    Root::PackagedResources::UseFolder(QStringLiteral(QUIBBLIX_FIXTURES_DIR "/game"));
    Scene::GameScene scene;
    scene.Start();
    std::atomic<int> rendered{0};
    QObject::connect(scene.Window(), &QQuickWindow::frameSwapped, scene.Window(), [&] { ++rendered; },
                     Qt::DirectConnection);
    while (scene.Root().CurrentDictionaryState() == Root::ProgramGlobal::DictionaryStates::Loading)
        Wait(10);
    scene.OfflineGameController().Show(&scene.LoginWindow());
    // The opening sounds, the first layout and the hint button's glow settle first.
    Wait(3000);

    const qint64 framesBefore = scene.FrameLoop().Current().FrameCount;
    const int renderedBefore = rendered;
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    Wait(seconds * 1000);
    const double elapsed = wall.nsecsElapsed() / 1e9;
    std::printf("%-26s %8s %12s %14s\n", "phase", "CPU %", "loop frames", "rendered/s");
    std::printf("%-26s %8.2f %12lld %14.1f\n", "practice round, no input", 100.0 * (CpuSeconds() - cpuBefore) / elapsed,
                static_cast<long long>(scene.FrameLoop().Current().FrameCount - framesBefore),
                (rendered - renderedBefore) / elapsed);
    std::printf("platform %s, %d s, clock %s\n", qPrintable(QGuiApplication::platformName()), seconds,
                qPrintable(scene.OfflineGameController().ClockText()));
    return 0;
}
