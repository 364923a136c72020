import QtQuick
import Quibblix.Ui
import "qrc:/lobby"

// The game's one window; every top-level window of the game is a view inside it.
Window {
    id: window
    required property QtObject program
    required property QtObject scaler
    required property QtObject login

    width: 540
    height: 960
    visible: true
    title: login.appName
    color: Skins.role.BackgroundColor

    onWidthChanged: program.OnScreenResized(width, height)
    onHeightChanged: program.OnScreenResized(width, height)

    LoginWindow {
        anchors.fill: parent
        login: window.login
        baseUnit: window.scaler.scaleFactor
    }
}
