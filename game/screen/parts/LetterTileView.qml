import QtQuick
import Quibblix.Ui

// One letter tile. Pressed letters are hidden; the first letter of a hint and its other letters
// take the skin's hint colours; the extra letter stands on its own background. A tile slides to
// its new place when the layout changes; the mixing slide moves it frame by frame instead.
Item {
    id: tile
    property QtObject model: null
    property real size: 56
    property bool sliding: true
    readonly property bool hinted: model && model.highlight !== 0
    readonly property color letterColor: !model || model.highlight === 0 ? Skins.role.ButtonLetterTextNormal
                                         : model.highlight === 1 ? Skins.role.ButtonLetterTextHintFirst
                                         : Skins.role.ButtonLetterTextHintRest
    width: size
    height: size
    x: parent.width / 2 + (model ? model.centreX : 0) - size / 2
    y: parent.height / 2 + (model ? model.centreY : 0) - size / 2
    visible: model !== null && model.shown
    objectName: model ? "ButtonLetter_" + model.text : ""

    Behavior on x { enabled: tile.sliding; NumberAnimation { id: slideX; duration: 220; easing.type: Easing.OutCubic } }
    Behavior on y { enabled: tile.sliding; NumberAnimation { id: slideY; duration: 220; easing.type: Easing.OutCubic } }
    FPSVoter { controller: frameRateGovernor; shown: slideX.running || slideY.running || press.running }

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
        radius: tile.size * 0.22
        scale: mouse.pressed ? 0.92 : 1
        Behavior on scale { NumberAnimation { id: press; duration: 80 } }
        color: tile.model && tile.model.extra ? Skins.role.ButtonLetterExtraBackgroundColor
                                                   : Skins.role.ButtonLetterBackgroundColor
        border.width: tile.hinted ? Math.max(3, tile.size * 0.07) : 0
        border.color: tile.letterColor
        Text {
            anchors.centerIn: parent
            text: tile.model ? tile.model.text : ""
            color: tile.letterColor
            font.pixelSize: tile.size * 0.56
            font.bold: true
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        // A little beyond the tile, so that a thumb that lands near it still hits it.
        anchors.margins: -tile.size * 0.12
        onPressed: tile.model.Click()
    }
}
