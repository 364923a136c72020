#include "client/scene/GameScene.h"

#include <QGuiApplication>
#include <QQuickStyle>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(u"Quibblix"_s);
    QQuickStyle::setStyle(u"Basic"_s);

    Quibblix::Scene::GameScene scene;
    scene.Start();
    return QGuiApplication::exec();
}
