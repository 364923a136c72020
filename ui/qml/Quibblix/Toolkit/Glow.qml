pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Ui

// A soft glow around the item it is put in, pulsing while `running`. It asks the frame-rate
// governor for half the display rate only while it pulses, so a glow at rest costs nothing.
Item {
    id: glow
    property color color: Skins.role.PrimaryColor
    property real spread: 14
    readonly property Rectangle shape: parent as Rectangle
    property real radius: shape ? shape.radius : Style.radius
    property bool running: false
    property real strength: 1
    anchors.fill: parent
    z: -1

    Repeater {
        model: 5
        Rectangle {
            required property int index
            readonly property real grow: glow.spread * (index + 1) / 5
            anchors.fill: parent
            anchors.margins: -grow
            radius: glow.radius + grow
            color: "transparent"
            border.width: glow.spread / 5 + 1
            border.color: glow.color
            opacity: glow.strength * 0.35 * (1 - index / 5)
        }
    }
    SequentialAnimation {
        running: glow.running && glow.visible
        loops: Animation.Infinite
        NumberAnimation { target: glow; property: "strength"; to: 0.35; duration: 700; easing.type: Easing.InOutSine }
        NumberAnimation { target: glow; property: "strength"; to: 1; duration: 700; easing.type: Easing.InOutSine }
        onRunningChanged: if (!running) glow.strength = 1
    }
    FPSVoter {
        fpsVote: FPSVote.Half
        shown: glow.running && glow.visible
    }
}
