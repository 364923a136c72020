import QtQuick
import Quibblix.Game
import Quibblix.Ui

// One letter tile, in the colours its controller gives it. Pressed letters are hidden. A tile slides
// to its new place when the layout changes; the mixing slide moves it frame by frame instead.
// Its states show in shape as well as colour: a hinted tile is framed, the extra letter has a
// dot in its corner, and a screen reader hears them after the letter.
Item {
    id: view
    required property LetterTile tile
    required property ScreenReaderTexts spoken
    property real size: 56
    property bool sliding: true
    width: size
    height: size
    x: parent.width / 2 + tile.centreX - size / 2
    y: parent.height / 2 + tile.centreY - size / 2
    visible: tile.shown
    objectName: "ButtonLetter_" + tile.text
    Accessible.role: Accessible.Button
    Accessible.name: tile.text + (tile.multiplier ? ", " + spoken.Multiplier.text : "")
                     + (tile.extraLetter ? ", " + spoken.ExtraLetter.text : "")
                     + (tile.hinted ? ", " + spoken.Hinted.text : "")
    Accessible.onPressAction: tile.Click()

    Behavior on x { enabled: view.sliding; NumberAnimation { id: slideX; duration: 220; easing.type: Easing.OutCubic } }
    Behavior on y { enabled: view.sliding; NumberAnimation { id: slideY; duration: 220; easing.type: Easing.OutCubic } }
    FPSVoter { shown: slideX.running || slideY.running || press.running }

    Rectangle {
        anchors.fill: face
        anchors.topMargin: Skins.role.ButtonShadowDistance.y
        anchors.bottomMargin: -Skins.role.ButtonShadowDistance.y
        anchors.leftMargin: Skins.role.ButtonShadowDistance.x
        anchors.rightMargin: -Skins.role.ButtonShadowDistance.x
        radius: face.radius
        color: Skins.role.ButtonShadowColor
        visible: Skins.role.ButtonShadowEnabled
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: view.size * 0.22
        scale: mouse.pressed ? 0.92 : 1
        Behavior on scale { NumberAnimation { id: press; duration: 80 } }
        color: view.tile.backgroundColor
        border.width: view.tile.hinted ? Math.max(3, view.size * 0.07) : 0
        border.color: view.tile.letterColor
        Text {
            anchors.centerIn: parent
            text: view.tile.text
            color: view.tile.letterColor
            font.pixelSize: view.size * 0.56
            font.bold: true
        }
        Rectangle {
            objectName: "ExtraLetterMark"
            visible: view.tile.extraLetter
            anchors { top: parent.top; right: parent.right; margins: view.size * 0.1 }
            width: view.size * 0.16
            height: width
            radius: width / 2
            color: view.tile.letterColor
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        // A little beyond the tile, so that a thumb that lands near it still hits it.
        anchors.margins: -view.size * 0.12
        onPressed: view.tile.Click()
    }
}
