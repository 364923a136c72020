#pragma once

#include "app/root/InterfaceScaler.h"
#include "app/root/ProgramGlobal.h"
#include "lobby/LoginWindow.h"
#include "ui/FPSController.h"
#include "ui/FrameLoop.h"
#include "ui/SkinPalette.h"

#include <QObject>
#include <QQmlEngine>
#include <memory>

class QQuickWindow;

namespace Quibblix::Scene {

// The whole interface of the game, built in the order the engine builds a scene: the frame loop
// and its governor, the skins, the window controllers, the root and the views; Start then runs
// the root's start-up. The game and the tests build the same scene.
class GameScene : public QObject {
    Q_OBJECT
public:
    explicit GameScene(QObject* parent = nullptr);
    ~GameScene() override;

    // Loads the views and runs the start-up; false (with the reason logged) when a view failed.
    bool Start();

    Ui::FrameLoop& FrameLoop() { return frameLoop; }
    Ui::FPSController& FPSController() { return *fpsController; }
    Root::ProgramGlobal& Root() { return *programGlobal; }
    Lobby::LoginWindow& LoginWindow() { return *loginWindow; }
    QQuickWindow* Window() const { return window; }
    QQmlEngine& Engine() { return engine; }

private:
    Ui::FrameLoop frameLoop;
    std::unique_ptr<Ui::FPSController> fpsController;
    QObject skinOwner;
    std::unique_ptr<Ui::Skins::SkinPalette> palette;
    Root::InterfaceScaler scaler;
    std::unique_ptr<Root::ProgramGlobal> programGlobal;
    std::unique_ptr<Lobby::LoginWindow> loginWindow;
    QQmlEngine engine;
    QQuickWindow* window = nullptr;
};

} // namespace Quibblix::Scene
