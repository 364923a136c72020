import QtQuick
import Quibblix.Ui
import Quibblix.Ui.Elements

// A full window of reading matter: the skin's background, the back button in the top left
// corner, the title, and the content in one column that scrolls when it is taller than the
// window. Laid out in interface units and scaled as a whole by `scaleFactor`.
Item {
    id: frame
    property string title: ""
    property ButtonElement backButton: null
    property real scaleFactor: 1
    property real columnWidth: 480
    default property alias content: column.data
    anchors.fill: parent

    readonly property real cornerRoom: Style.controlHeight + Style.padding

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }
    Image {
        anchors.fill: parent
        source: Skins.role.BackgroundSprite
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: width
        sourceSize.height: height
        asynchronous: true
    }

    Flickable {
        id: scroller
        objectName: "ScrollRect"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, (page.height + frame.cornerRoom + Style.padding) * frame.scaleFactor)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            width: scroller.width / frame.scaleFactor
            height: scroller.contentHeight / frame.scaleFactor
            scale: frame.scaleFactor
            transformOrigin: Item.TopLeft

            Column {
                id: page
                width: Math.min(parent.width - 2 * Style.padding, frame.columnWidth)
                x: (parent.width - width) / 2
                y: frame.cornerRoom
                spacing: Style.spacing + 4

                SkinText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: frame.title
                    font.pixelSize: 28
                    font.bold: true
                }
                Column {
                    id: column
                    width: parent.width
                    spacing: Style.spacing + 4
                }
            }
        }
    }

    ActionButton {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 10 * frame.scaleFactor
        scale: frame.scaleFactor
        transformOrigin: Item.TopLeft
        element: frame.backButton
    }
}
