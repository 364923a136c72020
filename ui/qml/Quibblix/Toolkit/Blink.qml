import QtQuick
import Quibblix.Ui

// Makes its target blink `count` times (0: until stopped) while `running`, then leaves it fully
// shown. It asks the frame-rate governor for the full rate only while it blinks.
Item {
    id: blink
    property Item target: parent
    property bool running: false
    property int count: 3
    property int period: 500
    signal finished()

    function start() { running = true }

    SequentialAnimation {
        id: animation
        running: blink.running && blink.target !== null
        loops: blink.count > 0 ? blink.count : Animation.Infinite
        NumberAnimation { target: blink.target; property: "opacity"; to: 0.15; duration: blink.period / 2; easing.type: Easing.InOutQuad }
        NumberAnimation { target: blink.target; property: "opacity"; to: 1; duration: blink.period / 2; easing.type: Easing.InOutQuad }
        onFinished: {
            blink.running = false
            blink.finished()
        }
        onRunningChanged: if (!running && blink.target) blink.target.opacity = 1
    }
    FPSVoter {
        fpsVote: FPSVote.Max
        shown: animation.running
    }
}
