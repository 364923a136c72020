/*
 * Starts the program: it reads the command line, builds the scene, gives its window the saved
 * place and runs the event loop until the player quits.
 */
#include "client/exe/CommandLine.h"
#include "client/scene/GameScene.h"
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(u"Quibblix"_s);
    // Ties the window to the installed desktop entry (its name and icon in the shell).
    QGuiApplication::setDesktopFileName(u"org.quibblix.Quibblix"_s);
    // Must come before the scene, which starts loading views: Quick Controls fix their style at
    // the first load.
    QQuickStyle::setStyle(u"Basic"_s);
    const Quibblix::Client::CommandLine line = Quibblix::Client::ParseCommandLine(QGuiApplication::arguments());
    // The --help text arrives here too, so it also goes to stderr and ends with 2.
    if (!line.Error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(line.Error));
        return 2;
    }

    Quibblix::Scene::GameScene scene;
    // Set before Start, which runs the root's start-up.
    if (line.Server)
        scene.Root().UseServerForThisRun(*line.Server);
    QQuickWindow& window = *scene.Window();
    const QString placeFile = Quibblix::Ui::WindowPlacement::DefaultFile();
    Quibblix::Ui::WindowPlacement::Restore(window, placeFile);
    QObject::connect(&application, &QGuiApplication::aboutToQuit, &window,
                     [&window, &placeFile] { Quibblix::Ui::WindowPlacement::Save(window, placeFile); });
    scene.Start();
    return QGuiApplication::exec();
}
