/*
 * Builds the scene's objects in the constructor; Start then loads the main view, runs the root's
 * start-up and sets the frame loop going last. The QML types and the root's references are set up
 * in the constructor because the view and the start-up come after it. The destructor stops the
 * loop and deletes the window while the controllers handed to the view still exist.
 */
#include "app/scene/GameScene.h"

#include "common/Log.h"
#include "ui/DefaultSkins.h"
#include "ui/FPSVoter.h"

#include <QQmlComponent>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace Quibblix::Scene {

namespace {

void RegisterViewTypes(Ui::FPSController& fps)
{
    qmlRegisterType<Ui::FPSVoter>("Quibblix.Ui", 1, 0, "FPSVoter");
    qmlRegisterSingletonInstance("Quibblix.Ui", 1, 0, "FrameRate", &fps);
}

} // namespace

GameScene::GameScene(QObject* parent) : QObject(parent)
{
    fpsController = std::make_unique<Ui::FPSController>(frameLoop);
    Ui::Skins::CreateDefaultSkins(&skinOwner);
    palette = std::make_unique<Ui::Skins::SkinPalette>();
    Ui::Skins::SkinPalette::RegisterForQml(palette.get());
    RegisterViewTypes(*fpsController);

    programGlobal = std::make_unique<Root::ProgramGlobal>(frameLoop, this);
    loginWindow = std::make_unique<Lobby::LoginWindow>(*programGlobal, frameLoop, this);

    Root::ProgramGlobal::References& configured = programGlobal->Configured;
    configured.LoginWindow = loginWindow.get();
    configured.FPSController = fpsController.get();
    configured.Scaler = &scaler;
    programGlobal->SetWindowShower([](QObject* shown, QObject* caller) {
        // Show is looked up by name at run time, so a window must expose it as a slot or
        // Q_INVOKABLE taking a QObject*.
        QMetaObject::invokeMethod(shown, "Show", Q_ARG(QObject*, caller));
    });
}

GameScene::~GameScene()
{
    frameLoop.Stop();
    delete window;
}

bool GameScene::Start()
{
    QQmlComponent component(&engine, QUrl(u"qrc:/scene/Main.qml"_s));
    QObject* created = component.createWithInitialProperties(
        {{u"program"_s, QVariant::fromValue<QObject*>(programGlobal.get())},
         {u"scaler"_s, QVariant::fromValue<QObject*>(&scaler)},
         {u"login"_s, QVariant::fromValue<QObject*>(loginWindow.get())}});
    window = qobject_cast<QQuickWindow*>(created);
    if (!window) {
        Common::Log::Error(u"The main view failed: "_s + component.errorString());
        // The view may have loaded with a root that is not a QQuickWindow; nothing else owns that
        // object. Deleting null is harmless.
        delete created;
        return false;
    }
    frameLoop.WatchKeysOf(window);
    programGlobal->Start();
    programGlobal->OnScreenResized(window->width(), window->height());
    connect(programGlobal.get(), &Root::ProgramGlobal::QuitRequested, window, &QQuickWindow::close);
    frameLoop.Start();
    return true;
}

} // namespace Quibblix::Scene
