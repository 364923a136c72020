import QtQuick
import Quibblix.Game
import Quibblix.Ui

// "+25" beside a word just accepted: it stands a moment, then rises a little and fades.
Text {
    id: tip
    required property RoundProgress progress
    property real u: 1
    objectName: "WordPoints"
    visible: progress.pointsVisible
    opacity: progress.pointsOpacity
    text: progress.pointsText
    color: Skins.role.PrimaryColor
    font.pixelSize: 22 * u
    font.bold: true
    z: 3
    transform: Translate { y: -14 * tip.u * tip.progress.pointsRise }
    FPSVoter { shown: tip.visible }
}
