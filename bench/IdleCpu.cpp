// Measures what an idle interface costs and how often it draws: a Qt Quick window driven by the
// frame loop and the frame-rate governor, left alone for N seconds, once with no vote, once while
// a Max vote is held and once while an item animates under a Max vote; then with a Qt Quick
// animation running under each vote. Prints the process's CPU time per phase as a share of one
// core, the frames the loop ran, the frames the window actually drew and the governor's measured
// rate.
//
//   bench_idle_cpu [seconds per phase, default 10]

#include "ProcessTime.h"
#include "ui/DefaultSkins.h"
#include "ui/FPSController.h"
#include "ui/FrameLoop.h"
#include "ui/RenderBackend.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <optional>
#include <cstdio>

using namespace Quibblix::Ui;
using namespace Qt::StringLiterals;
using Quibblix::Bench::CpuSeconds;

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
    Rectangle {
        objectName: "QuickSpinner"
        x: 190; y: 550; width: 100; height: 100
        color: Skins.role.BackgroundColorI
        RotationAnimation on rotation {
            objectName: "QuickAnimation"
            running: false
            from: 0; to: 360; duration: 4000
            loops: Animation.Infinite
        }
    }
}
)";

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
    std::optional<FPSVote> vote;
    bool animate;
    bool quickAnimation;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    RenderBackend::Choose();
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
    QObject::connect(&window, &QQuickWindow::frameSwapped, &governor, &FPSController::FrameDrawn);
    QObject* quickAnimation = scene->findChild<QObject*>(u"QuickAnimation"_s);
    Spin spin(scene->findChild<QQuickItem*>(u"Spinner"_s));
    loop.Register(&spin);
    loop.Start();

    const Phase phases[] = {
        {"idle, no vote", {}, false, false},
        {"Max vote held", FPSVote::Max, false, false},
        {"Max vote, animating", FPSVote::Max, true, false},
        {"Quick anim, no vote", {}, false, true},
        {"Quick anim, Half vote", FPSVote::Half, false, true},
        {"Quick anim, Max vote", FPSVote::Max, false, true},
    };
    std::printf("%-22s %8s %12s %14s %11s\n", "phase", "CPU %", "loop frames", "rendered/s", "CurrentFPS");
    for (const Phase& phase : phases) {
        int voter = 0;
        if (phase.vote)
            governor.AddFPSVote(&voter, *phase.vote, FPSController::LONG_TIME_SEC);
        spin.on = phase.animate;
        quickAnimation->setProperty("running", phase.quickAnimation);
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
        std::printf("%-22s %8.2f %12lld %14.1f %11.0f\n", phase.name, 100.0 * (CpuSeconds() - cpuBefore) / elapsed,
                    static_cast<long long>(loop.Current().FrameCount - framesBefore), (rendered - renderedBefore) / elapsed,
                    governor.CurrentFPS());
        std::fflush(stdout);
        governor.RemoveVotesOf(&voter);
    }
    std::printf("platform %s, graphics API %d, %d s per phase\n", qPrintable(QGuiApplication::platformName()),
                int(window.rendererInterface()->graphicsApi()), seconds);
    loop.Stop();
    return 0;
}
