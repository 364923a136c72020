import QtQuick
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Windows.News as News

// The news popup over the dimmed main menu: the item's icon and age, its text, and OK, which
// shows the next item or closes. Enter presses OK; Escape reaches the controller through the
// frame loop.
Item {
    id: view
    required property News.NewsPopupWindow controller
    anchors.fill: parent
    readonly property real u: InterfaceScaler.scaleFactor

    onVisibleChanged: if (visible) okButton.forceActiveFocus(Qt.TabFocusReason)

    Rectangle {
        anchors.fill: parent
        color: Skins.role.ButtonShadowColor
        MouseArea { anchors.fill: parent; Accessible.ignored: true }
    }
    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width / view.u - 2 * Style.padding, 460)
        scale: view.u
        padding: Style.padding + 8

        Column {
            width: parent.width
            spacing: Style.spacing

            Row {
                spacing: Style.spacing
                Image {
                    objectName: "IconSpriteAtlasSprite"
                    width: 56
                    height: 56
                    source: view.controller.IconSpriteAtlasSprite.source
                    sourceSize.width: width
                    sourceSize.height: height
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    SkinText {
                        text: view.controller.HeaderText.text
                        font.pixelSize: Style.headingFontSize
                        font.bold: true
                    }
                    SkinText {
                        objectName: "StartDateText"
                        role: "BackgroundColorI2"
                        text: view.controller.StartDateText.text
                    }
                }
            }
            Flickable {
                width: parent.width
                height: Math.min(newsText.implicitHeight, 360)
                contentHeight: newsText.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                // The server's text, shown as it is: tags in it are no markup.
                SkinText {
                    id: newsText
                    objectName: "NewsText"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: view.controller.NewsText.text
                }
            }
            ActionButton {
                id: okButton
                anchors.horizontalCenter: parent.horizontalCenter
                primary: true
                element: view.controller.ButtonOK
            }
        }
    }
}
