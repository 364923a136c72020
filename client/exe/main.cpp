#include "client/scene/GameScene.h"

#include <QGuiApplication>
#include <QQuickStyle>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(u"Quibblix"_s);
    // Ties the window to the installed desktop entry (its name and icon in the shell).
    QGuiApplication::setDesktopFileName(u"org.quibblix.Quibblix"_s);
    QQuickStyle::setStyle(u"Basic"_s);

    Quibblix::Scene::GameScene scene;
    scene.Start();
    return QGuiApplication::exec();
}
