import QtQuick
import Quibblix.Ui

// A colour chosen by hue, saturation and value: a square of saturation (left to right) and value
// (bottom to top) for the current hue, and a hue bar below it. Arrow keys move in the square,
// Page Up and Page Down along the hue bar.
FocusScope {
    id: picker
    property real hue: 0
    property real saturation: 1
    property real value: 1
    readonly property color color: Qt.hsva(hue, saturation, value, 1)
    signal edited()

    implicitWidth: 260
    implicitHeight: square.height + hueBar.height + Style.spacing
    activeFocusOnTab: true

    function clamp(v) { return Math.max(0, Math.min(1, v)) }
    function setSaturationValue(s, v) { saturation = clamp(s); value = clamp(v); edited() }
    function setHue(h) { hue = clamp(h); edited() }

    Keys.onLeftPressed: setSaturationValue(saturation - 0.05, value)
    Keys.onRightPressed: setSaturationValue(saturation + 0.05, value)
    Keys.onUpPressed: setSaturationValue(saturation, value + 0.05)
    Keys.onDownPressed: setSaturationValue(saturation, value - 0.05)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
            setHue(hue + (event.key === Qt.Key_PageUp ? 0.02 : -0.02))
            event.accepted = true
        }
    }

    Rectangle {
        id: square
        width: parent.width
        height: width * 0.6
        radius: Style.smallRadius
        // The colour space itself: white to the full hue, darkened towards the bottom.
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.hsva(picker.hue, 0, 1, 1) }
            GradientStop { position: 1; color: Qt.hsva(picker.hue, 1, 1, 1) }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.hsva(0, 0, 0, 0) }
                GradientStop { position: 1; color: Qt.hsva(0, 0, 0, 1) }
            }
        }
        Rectangle {
            width: 18; height: 18; radius: 9
            x: picker.saturation * square.width - width / 2
            y: (1 - picker.value) * square.height - height / 2
            color: picker.color
            border.width: 3
            border.color: Qt.hsva(0, 0, picker.value > 0.5 ? 0 : 1, 1)
        }
        MouseArea {
            anchors.fill: parent
            function pick(mouse) { picker.setSaturationValue(mouse.x / width, 1 - mouse.y / height) }
            onPressed: (mouse) => { picker.forceActiveFocus(Qt.MouseFocusReason); pick(mouse) }
            onPositionChanged: (mouse) => pick(mouse)
        }
    }
    Rectangle {
        id: hueBar
        anchors.top: square.bottom
        anchors.topMargin: Style.spacing
        width: parent.width
        height: 22
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0 / 6; color: Qt.hsva(0 / 6, 1, 1, 1) }
            GradientStop { position: 1 / 6; color: Qt.hsva(1 / 6, 1, 1, 1) }
            GradientStop { position: 2 / 6; color: Qt.hsva(2 / 6, 1, 1, 1) }
            GradientStop { position: 3 / 6; color: Qt.hsva(3 / 6, 1, 1, 1) }
            GradientStop { position: 4 / 6; color: Qt.hsva(4 / 6, 1, 1, 1) }
            GradientStop { position: 5 / 6; color: Qt.hsva(5 / 6, 1, 1, 1) }
            GradientStop { position: 6 / 6; color: Qt.hsva(0.999, 1, 1, 1) }
        }
        Rectangle {
            width: 12; height: parent.height + 8; radius: 6
            anchors.verticalCenter: parent.verticalCenter
            x: picker.hue * (hueBar.width - width)
            color: Qt.hsva(picker.hue, 1, 1, 1)
            border.width: 3
            border.color: Skins.role.BackgroundColorI
        }
        MouseArea {
            anchors.fill: parent
            function pick(mouse) { picker.setHue(mouse.x / width) }
            onPressed: (mouse) => { picker.forceActiveFocus(Qt.MouseFocusReason); pick(mouse) }
            onPositionChanged: (mouse) => pick(mouse)
        }
    }
    FocusRing { target: square; visible: picker.activeFocus }
}
