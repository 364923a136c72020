import QtQuick
import Quibblix.Ui

// An on/off switch in the skin's switch colours, with its label on the left. A click, Space or
// Enter flips it and emits toggled, with `checked` already flipped. A binding the owner put on
// `checked` outlives the flip: the owner's toggled handler updates what it is bound to. Made of
// plain items, like the other components of the first window, so that the start needs no
// control style.
Item {
    id: control
    property bool checked: false
    property string text: ""
    property alias font: label.font
    signal toggled()

    function toggle() {
        flip.flipped = !checked
        flip.when = true
        toggled()
        flip.when = false
    }

    // A plain assignment would drop the owner's binding; this one gives it back afterwards, and
    // keeps the new value where there was none.
    Binding {
        id: flip
        target: control
        property: "checked"
        property bool flipped: false
        when: false
        value: flipped
        restoreMode: Binding.RestoreBinding
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: if (enabled) toggle()
    Accessible.onPressAction: if (enabled) toggle()
    implicitWidth: label.implicitWidth + track.width + Style.spacing + 8
    implicitHeight: Math.max(label.implicitHeight, track.height) + 8
    Keys.onSpacePressed: toggle()
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: track.left
        anchors.rightMargin: Style.spacing
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 4
        text: control.text
        font.pixelSize: Style.fontSize
        color: Skins.role.BackgroundColorI
        elide: Text.ElideRight
    }
    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 30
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
        FocusRing { target: track; visible: control.activeFocus }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: control.toggle()
    }
}
