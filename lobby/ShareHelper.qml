import QtQuick
import Quibblix.Lobby as Lobby

// While the user is in the store or the share: the window below dimmed, a press on it is a return.
Rectangle {
    id: blocker
    required property Lobby.ShareHelper controller
    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, 0.4)
    Accessible.role: Accessible.Button
    Accessible.name: blocker.controller.SpokenReturn.text
    Accessible.onPressAction: blocker.controller.Blocker_Clicked()
    MouseArea { anchors.fill: parent; onClicked: blocker.controller.Blocker_Clicked() }
}
