pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Ui.Elements

// The corner menu: a column of buttons in the top left corner over the dimmed main menu; a press
// beside it closes it.
Item {
    id: view
    required property Lobby.CornerMenu controller
    anchors.fill: parent
    readonly property real u: InterfaceScaler.scaleFactor

    Rectangle {
        anchors.fill: parent
        color: Skins.role.ButtonShadowColor
        MouseArea { anchors.fill: parent; Accessible.ignored: true; onClicked: view.controller.Close() }
    }
    Panel {
        x: 10 * view.u
        y: (10 + Style.controlHeight + 6) * view.u
        width: 260
        scale: view.u
        transformOrigin: Item.TopLeft
        padding: 12

        Column {
            width: parent.width
            spacing: 8
            Repeater {
                model: view.controller.windowButtons
                ActionButton {
                    required property ButtonElement modelData
                    width: parent.width
                    element: modelData
                }
            }
            ActionButton {
                width: parent.width
                outlined: true
                element: view.controller.ButtonEmail
            }
            ActionButton {
                width: parent.width
                outlined: true
                element: view.controller.ButtonWeb
            }
        }
    }
}
