pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Root
import Quibblix.Text
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Windows.Info as Info

// The hints window: a word on letter tiles as a hint lights it up in the game, the explanation
// in the same colours, and the player's hint count.
ScrollingWindow {
    id: view
    required property Info.HintsWindow controller
    title: controller.HeaderText.text
    backButton: controller.ButtonBack
    scaleFactor: InterfaceScaler.scaleFactor

    Row {
        objectName: "HintSample"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Repeater {
            model: Array.from(view.controller.HintSampleWord.text)
            Rectangle {
                id: tile
                required property string modelData
                required property int index
                readonly property color letterColor: index === 0 ? Skins.role.ButtonLetterTextHintFirst : Skins.role.ButtonLetterTextHintRest
                width: 56
                height: 56
                radius: 12
                color: Skins.role.ButtonLetterBackgroundColor
                border.width: 4
                border.color: letterColor
                Text {
                    anchors.centerIn: parent
                    text: tile.modelData
                    color: tile.letterColor
                    font.pixelSize: 31
                    font.bold: true
                }
            }
        }
    }
    Panel {
        width: parent.width
        padding: Style.padding + 4
        Column {
            width: parent.width
            spacing: Style.spacing + 4
            RichText {
                objectName: "TextInfoUsingHintInGame"
                width: parent.width
                height: implicitHeight
                wrap: true
                color: Skins.role.BackgroundColorI
                font.family: Fonts.interfaceFamily
                font.pixelSize: Style.fontSize
                text: view.controller.TextInfoUsingHintInGame.text
            }
            SkinText {
                objectName: "TextCurrentHintCount"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "PrimaryColor"
                font.bold: true
                text: view.controller.TextCurrentHintCount.text
            }
        }
    }
}
