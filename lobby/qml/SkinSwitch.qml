import QtQuick
import Quibblix.Ui

// An on/off switch in the skin's colours.
Item {
    id: toggle
    property bool checked: false
    property real u: 1
    signal toggled(bool on)

    implicitWidth: 58 * u
    implicitHeight: 30 * u

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: toggle.checked ? Skins.role.ToggleSwitchOnBackgroundColor : Skins.role.ToggleSwitchOffBackgroundColor
        Rectangle {
            width: parent.height - 4 * toggle.u; height: width; radius: width / 2
            y: 2 * toggle.u
            x: toggle.checked ? parent.width - width - 2 * toggle.u : 2 * toggle.u
            color: toggle.checked ? Skins.role.ToggleSwitchOnKnotColor : Skins.role.ToggleSwitchOffKnotColor
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: toggle.toggled(!toggle.checked)
    }
}
