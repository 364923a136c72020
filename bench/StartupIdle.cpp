// Start-up and idle cost of the game, measured on the real scene.
//
//   bench_startup_idle [rounds, default 7] [idle seconds, default 30]
//
// Start-up: the program starts itself as a child, alternately as the game and as a minimal Qt
// Quick program with one text, and times each from the start of the process to its first drawn
// frame (the child prints a line when the window has swapped its first frame). The medians of
// both and their ratio are printed, and whether the game's dictionary was still loading when its
// first frame was drawn.
// Idle: the game sits on the login window with no input; after a few seconds to settle, the
// process's CPU time over the idle seconds is printed as a share of one core, once without votes
// and once while a Max vote of the frame-rate governor is held.
// Every child gets a data folder of its own, so the player's settings are never touched.

#include "client/scene/GameScene.h"
#include "platform/AppDataFolder.h"
#include "ProcessTime.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using Quibblix::Bench::CpuSeconds;

namespace {

const QByteArray MINIMAL_PROGRAM = R"(
import QtQuick
Window {
    width: 540; height: 960; visible: true
    Text { anchors.centerIn: parent; text: "Quibblix"; font.pixelSize: 40 }
}
)";

void Say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Prints "frame" when the window has drawn its first frame, then calls next. Queued, so that
// next runs outside the render loop; several frames may be swapped before it runs.
void OnFirstFrame(QQuickWindow* window, std::function<void()> next)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [connection, next] {
        if (!*connection)
            return;
        QObject::disconnect(*connection);
        *connection = {};
        Say("frame");
        next();
    }, Qt::QueuedConnection);
}

int ProbeMinimal(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(MINIMAL_PROGRAM, QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* window = qobject_cast<QQuickWindow*>(made.get());
    if (!window)
        return 2;
    OnFirstFrame(window, [] { QCoreApplication::quit(); });
    return QGuiApplication::exec();
}

int ProbeGame(int argc, char** argv, double idleSeconds, bool maxVote)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(u"Quibblix"_s);
    QQuickStyle::setStyle(u"Basic"_s);
    QTemporaryDir data;
    Quibblix::Platform::AppDataFolder::SetPath(data.path());

    Quibblix::Scene::GameScene scene;
    scene.Start();
    const int voter = 0;
    OnFirstFrame(scene.Window(), [&] {
        const bool loading = scene.Root().CurrentDictionaryState() == Quibblix::Root::ProgramGlobal::DictionaryStates::Loading;
        Say(loading ? "dictionary loading at first frame" : "dictionary loaded at first frame");
        if (idleSeconds <= 0) {
            QCoreApplication::quit();
            return;
        }
        if (maxVote)
            scene.FPSController().AddFPSVote(&voter, Quibblix::Ui::FPSVote::Max, Quibblix::Ui::FPSController::LONG_TIME_SEC);
        // Settle first: the dictionary finishes loading, the first frames are drawn.
        QTimer::singleShot(3000, [idleSeconds] {
            const double cpuStart = CpuSeconds();
            auto* wall = new QElapsedTimer;
            wall->start();
            QTimer::singleShot(int(idleSeconds * 1000), [cpuStart, wall] {
                const double share = (CpuSeconds() - cpuStart) / (double(wall->nsecsElapsed()) / 1e9);
                std::printf("cpu %.3f\n", share * 100);
                std::fflush(stdout);
                delete wall;
                QCoreApplication::quit();
            });
        });
    });
    return QGuiApplication::exec();
}

struct ChildResult {
    double msToFirstFrame = -1;
    QStringList lines;
};

ChildResult RunChild(const QString& program, const QStringList& arguments, int timeoutMs)
{
    ChildResult result;
    QProcess child;
    // The children's log lines (the references not yet set, the first settings file) would drown the figures.
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    QByteArray pending;
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        if (!child.waitForReadyRead(timeoutMs) && child.state() != QProcess::NotRunning && clock.elapsed() > timeoutMs)
            break;
        pending += child.readAll();
        while (pending.contains('\n')) {
            const qsizetype end = pending.indexOf('\n');
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (line == u"frame"_s && result.msToFirstFrame < 0)
                result.msToFirstFrame = double(clock.nsecsElapsed()) / 1e6;
            result.lines.append(line);
        }
        if (child.state() == QProcess::NotRunning && child.bytesAvailable() == 0)
            break;
    }
    child.waitForFinished(timeoutMs);
    return result;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

int Drive(const QString& self, int rounds, double idleSeconds)
{
    std::vector<double> game, minimal;
    QString dictionaryAtFirstFrame;
    for (int round = 0; round < rounds; ++round) {
        const ChildResult g = RunChild(self, {u"--probe"_s, u"game"_s}, 30000);
        const ChildResult m = RunChild(self, {u"--probe"_s, u"minimal"_s}, 30000);
        game.push_back(g.msToFirstFrame);
        minimal.push_back(m.msToFirstFrame);
        for (const QString& line : g.lines)
            if (line.startsWith(u"dictionary"_s))
                dictionaryAtFirstFrame = line;
        std::printf("round %d: game %.1f ms, minimal %.1f ms\n", round + 1, g.msToFirstFrame, m.msToFirstFrame);
    }
    const double g = Median(game), m = Median(minimal);
    std::printf("start-up to first frame (median of %d): game %.1f ms, minimal Qt Quick %.1f ms, ratio %.2f\n", rounds, g,
                m, g / m);
    std::printf("%s\n", qPrintable(dictionaryAtFirstFrame));
    std::fflush(stdout);

    const int idleTimeout = int(idleSeconds * 1000) + 60000;
    for (const bool vote : {false, true}) {
        QStringList arguments{u"--probe"_s, u"game"_s, u"--idle"_s, QString::number(idleSeconds)};
        if (vote)
            arguments.append(u"--max-vote"_s);
        const ChildResult idle = RunChild(self, arguments, idleTimeout);
        for (const QString& line : idle.lines)
            if (line.startsWith(u"cpu "_s))
                std::printf("idle on the login window for %.0f s%s: %s %% of one core\n", idleSeconds,
                            vote ? ", Max vote held" : "", qPrintable(line.mid(4)));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.value(0) == u"--probe"_s) {
        if (arguments.value(1) == u"minimal"_s)
            return ProbeMinimal(argc, argv);
        const qsizetype idle = arguments.indexOf(u"--idle"_s);
        const double idleSeconds = idle >= 0 ? arguments.value(idle + 1).toDouble() : 0;
        return ProbeGame(argc, argv, idleSeconds, arguments.contains(u"--max-vote"_s));
    }
    const int rounds = arguments.value(0, u"7"_s).toInt();
    const double idleSeconds = arguments.value(1, u"30"_s).toDouble();
    QCoreApplication application(argc, argv);
    return Drive(QCoreApplication::applicationFilePath(), rounds, idleSeconds);
}
