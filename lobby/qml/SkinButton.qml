import QtQuick
import Quibblix.Ui

// A button in the colours of the current skin, with the skin's drop shadow. `primary` marks the
// main action of a window, `outline` the quieter ones beside it on a panel.
Item {
    id: button
    property alias text: label.text
    property bool primary: false
    property bool outline: false
    property real u: 1
    property bool busy: false
    signal clicked()
    signal longClicked()

    implicitWidth: Math.max(label.implicitWidth + 40 * u, 120 * u)
    implicitHeight: 46 * u

    Rectangle {
        visible: Skins.role.ButtonShadowEnabled && !button.outline
        x: Skins.role.ButtonShadowDistance.x * button.u * 0.6
        y: Skins.role.ButtonShadowDistance.y * button.u * 0.6
        width: parent.width; height: parent.height; radius: height / 2
        color: Skins.role.ButtonShadowColor
    }
    Rectangle {
        id: face
        width: parent.width; height: parent.height; radius: height / 2
        color: button.outline ? "transparent" : button.primary ? Skins.role.PrimaryColor : Skins.role.ButtonBackgroundColor
        border.width: button.outline ? 2 * button.u : 0
        border.color: Skins.role.ButtonBackgroundColor
        scale: area.pressed ? 0.97 : 1
        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 24 * button.u)
            elide: Text.ElideRight
            color: button.outline ? Skins.role.PanelTextLightColor
                 : button.primary ? Skins.role.PrimaryColorI : Skins.role.ButtonTextColor
            font.pixelSize: 19 * button.u
            font.bold: true
            opacity: button.busy ? 0 : 1
        }
        BusySign {
            anchors.centerIn: parent
            running: button.busy
            size: parent.height * 0.6
            color: label.color
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
        onPressAndHold: button.longClicked()
    }
}
