import QtQuick
import Quibblix.Lobby as Lobby
import Quibblix.Ui
import Quibblix.Toolkit

// The picture of the I-am-not-a-robot puzzle, in a frame that keeps its place while a new
// picture is on its way.
Rectangle {
    id: frame
    required property Lobby.IAmNotRobotPuzzle puzzle
    implicitHeight: 120
    radius: Style.smallRadius
    color: Skins.role.InputFieldColor

    Image {
        objectName: "IAmNotRobotPuzzleImage"
        anchors.fill: parent
        anchors.margins: 4
        visible: frame.puzzle.IAmNotRobotPuzzleImage.visible
        source: visible ? frame.puzzle.IAmNotRobotPuzzleImage.source : ""
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
