import QtQuick
import QtQuick.Controls.Basic as Basic
import Quibblix.Ui

// An on/off switch in the skin's switch colours, with its label on the left. Space toggles it.
Basic.Switch {
    id: control
    font.pixelSize: Style.fontSize
    focusPolicy: Qt.StrongFocus
    spacing: Style.spacing
    padding: 4
    Keys.onReturnPressed: toggle()

    indicator: Rectangle {
        id: track
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        implicitWidth: 56
        implicitHeight: 30
        radius: height / 2
        color: control.checked ? Skins.role.ToggleSwitchOnBackgroundColor : Skins.role.ToggleSwitchOffBackgroundColor
        opacity: control.enabled ? 1 : 0.45
        Behavior on color { ColorAnimation { duration: Style.shortAnimation } }

        Rectangle {
            width: 24; height: 24; radius: 12
            y: 3
            x: control.checked ? track.width - width - 3 : 3
            color: control.checked ? Skins.role.ToggleSwitchOnKnotColor : Skins.role.ToggleSwitchOffKnotColor
            Behavior on x { NumberAnimation { duration: Style.shortAnimation; easing.type: Easing.OutCubic } }
        }
        FocusRing { target: track; visible: control.visualFocus }
    }
    contentItem: Text {
        rightPadding: track.width + control.spacing
        text: control.text
        font: control.font
        color: Skins.role.BackgroundColorI
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
