import QtQuick
import Quibblix.Root
import Quibblix.Ui
import Quibblix.Ui.Elements
import Quibblix.Toolkit

// The frame of an account form: the skin's background, a header, what the form says first (on
// the background), the form's fields on a panel in one column scaled to the screen as a whole and
// scrolled when it does not fit, and the back button in the corner.
Item {
    id: form
    property string header: ""
    property ButtonElement closeButton: null
    default property alias fields: column.data
    property alias intro: introColumn.data
    anchors.fill: parent

    readonly property real u: InterfaceScaler.scaleFactor
    readonly property real cornerRoom: Style.controlHeight + Style.padding

    Rectangle { anchors.fill: parent; color: Skins.role.BackgroundColor }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, (content.height + 2 * form.cornerRoom) * form.u)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            width: scroller.width / form.u
            height: scroller.contentHeight / form.u
            scale: form.u
            transformOrigin: Item.TopLeft

            Column {
                id: content
                width: Math.min(parent.width - 2 * Style.padding, 440)
                x: (parent.width - width) / 2
                y: Math.max(form.cornerRoom, (parent.height - height) / 2)
                spacing: 18

                SkinText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: form.header
                    font.pixelSize: 30
                    font.bold: true
                }
                Column {
                    id: introColumn
                    width: parent.width
                    visible: children.length > 0
                }
                Panel {
                    width: parent.width
                    padding: 20
                    Column {
                        id: column
                        width: parent.width
                        spacing: 12
                    }
                }
            }
        }
    }

    ActionButton {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 10 * form.u
        scale: form.u
        transformOrigin: Item.TopLeft
        element: form.closeButton
    }
}
