pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Ui

// A turning ring of dots for a wait whose end is not known. It asks the frame-rate governor for
// the full rate only while it turns.
Item {
    id: sign
    property bool running: false
    property real size: 24
    property color color: "white"
    width: size; height: size
    visible: running

    FPSVoter {
        fpsVote: FPSVote.Max
        shown: sign.running
    }
    // The dots exist while the sign turns: most starts never show it.
    Repeater {
        model: sign.running ? 8 : 0
        Rectangle {
            required property int index
            width: sign.size * 0.2; height: width; radius: width / 2
            color: sign.color
            opacity: 0.25 + 0.75 * index / 7
            x: sign.size / 2 + Math.cos(index * Math.PI / 4) * sign.size * 0.4 - width / 2
            y: sign.size / 2 + Math.sin(index * Math.PI / 4) * sign.size * 0.4 - height / 2
        }
    }
    RotationAnimation on rotation {
        running: sign.running
        from: 0; to: 360; duration: 1100; loops: Animation.Infinite
    }
}
