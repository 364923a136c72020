// Measures what an idle interface costs: a Qt Quick window driven by the frame loop and the
// frame-rate governor, left alone for N seconds, once with no vote, once while a Max vote is held
// and once while an item animates under a Max vote. Prints the process's CPU time per phase as a
// share of one core, the frames the loop ran and the frames the window actually rendered.
//
//   bench_idle_cpu [seconds per phase, default 10]

#include "ui/DefaultSkins.h"
#include "ui/FPSController.h"
#include "ui/FrameLoop.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <sys/resource.h>

using namespace Quibblix::Ui;
using namespace Qt::StringLiterals;

namespace {

const QByteArray SCENE = R"(
import QtQuick
import Quibblix.Ui
Rectangle {
    width: 480; height: 800
    color: Skins.role.BackgroundColor
    Image { anchors.fill: parent; source: Skins.role.BackgroundSprite; fillMode: Image.PreserveAspectCrop }
    Text { x: 24; y: 24; text: "Quibblix"; font.pixelSize: 40; font.bold: true; color: Skins.role.BackgroundColorI }
    Rectangle {
        objectName: "Spinner"
        x: 190; y: 350; width: 100; height: 100; radius: 20
        color: Skins.role.PrimaryColor
    }
}
)";

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Turns an item a little every frame while it is switched on: what a voting animation does.
class Spin : public FrameUpdatable {
public:
    explicit Spin(QQuickItem* item) : item(item) {}
    void Update(const Frame& frame) override
    {
        if (on)
            item->setRotation(item->rotation() + 90.0 * frame.DeltaTime);
    }
    QQuickItem* item;
    bool on = false;
};

struct Phase {
    const char* name;
    bool vote;
    bool animate;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 10;

    QObject skins;
    Skins::CreateDefaultSkins(&skins);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(SCENE, QUrl::fromLocalFile(u"/bench/IdleScene.qml"_s));
    auto* scene = qobject_cast<QQuickItem*>(component.create());
    if (!scene) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(480, 800);
    scene->setParentItem(window.contentItem());
    std::atomic<int> rendered{0};
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++rendered; }, Qt::DirectConnection);
    window.show();

    FrameLoop loop;
    loop.WatchKeysOf(&window);
    FPSController governor(loop);
    Spin spin(scene->findChild<QQuickItem*>(u"Spinner"_s));
    loop.Register(&spin);
    loop.Start();

    const Phase phases[] = {{"idle, no vote", false, false}, {"Max vote held", true, false}, {"Max vote, animating", true, true}};
    std::printf("%-22s %8s %12s %14s\n", "phase", "CPU %", "loop frames", "rendered/s");
    for (const Phase& phase : phases) {
        int voter = 0;
        if (phase.vote)
            governor.AddFPSVote(&voter, FPSVote::Max, FPSController::LONG_TIME_SEC);
        spin.on = phase.animate;
        // Let the window settle (first frames, the vote taking effect) before measuring.
        QEventLoop settle;
        QTimer::singleShot(500, &settle, &QEventLoop::quit);
        settle.exec();

        const qint64 framesBefore = loop.Current().FrameCount;
        const int renderedBefore = rendered;
        const double cpuBefore = CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop wait;
        QTimer::singleShot(seconds * 1000, &wait, &QEventLoop::quit);
        wait.exec();
        const double elapsed = wall.nsecsElapsed() / 1e9;
        std::printf("%-22s %8.2f %12lld %14.1f\n", phase.name, 100.0 * (CpuSeconds() - cpuBefore) / elapsed,
                    static_cast<long long>(loop.Current().FrameCount - framesBefore), (rendered - renderedBefore) / elapsed);
        std::fflush(stdout);
        governor.RemoveVotesOf(&voter);
    }
    std::printf("platform %s, graphics API %d, %d s per phase\n", qPrintable(QGuiApplication::platformName()),
                int(window.rendererInterface()->graphicsApi()), seconds);
    loop.Stop();
    return 0;
}
