import QtQuick
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Windows.Info as Info

// The about window: the app's name and version, and the rules of the game in a scrolling column.
ScrollingWindow {
    id: view
    required property Info.AboutWindow controller
    title: controller.TextAppName.text
    backButton: controller.ButtonBack
    scaleFactor: InterfaceScaler.scaleFactor

    SkinText {
        objectName: "TextVersion"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        role: "BackgroundColorI2"
        text: view.controller.TextVersion.text
    }
    Panel {
        width: parent.width
        padding: Style.padding + 4
        Column {
            width: parent.width
            spacing: Style.spacing
            SkinText {
                width: parent.width
                font.pixelSize: Style.headingFontSize
                font.bold: true
                text: view.controller.HowToPlayHeader.text
            }
            SkinText {
                objectName: "TextHowToPlay"
                width: parent.width
                textFormat: Text.PlainText
                lineHeight: 1.15
                text: view.controller.TextHowToPlay.text
            }
        }
    }
}
