import QtQuick
import Quibblix.Game
import Quibblix.Ui

// How far the player is in the round: words found of the words possible and score of the score
// possible, above a thin bar that fills as the words are found.
Item {
    id: bar
    required property RoundProgress progress
    property real u: 1
    objectName: "RoundProgress"
    visible: progress.visible
    implicitHeight: words.implicitHeight + track.height + 4 * u
    height: visible ? implicitHeight : 0

    Text {
        id: words
        objectName: "ProgressWords"
        anchors { left: parent.left; top: parent.top }
        text: bar.progress.wordsText.text
        color: Skins.role.PanelTextNormalColor
        font.pixelSize: 14 * bar.u
        font.bold: true
    }
    Text {
        objectName: "ProgressScore"
        anchors { right: parent.right; top: parent.top }
        text: bar.progress.scoreText.text
        color: Skins.role.PanelTextNormalColor
        font.pixelSize: 14 * bar.u
        font.bold: true
    }
    Rectangle {
        id: track
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 4 * bar.u
        radius: height / 2
        color: Skins.role.PanelTextDarkColor
        opacity: 0.5
    }
    Rectangle {
        anchors { left: track.left; verticalCenter: track.verticalCenter }
        width: track.width * bar.progress.wordsFraction
        height: track.height
        radius: height / 2
        color: Skins.role.PrimaryColor
    }
}
