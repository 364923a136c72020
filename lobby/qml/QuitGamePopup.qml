import QtQuick
import Quibblix.Ui

// A yes/no question over the window; a click beside it counts as no.
Item {
    id: popup
    property string question
    property string yesText
    property string noText
    property real u: 1
    signal confirmed()
    signal cancelled()

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.55
        MouseArea { anchors.fill: parent; onClicked: popup.cancelled() }
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40 * popup.u, 400 * popup.u)
        height: content.implicitHeight + 48 * popup.u
        radius: 14 * popup.u
        color: Skins.role.PopupBackgroundColor
        border.width: 2 * popup.u
        border.color: Skins.role.PopupFrameColor
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 48 * popup.u
            spacing: 22 * popup.u
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: popup.question
                color: Skins.role.BackgroundColorI
                font.pixelSize: 20 * popup.u
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16 * popup.u
                SkinButton { objectName: "ButtonNo"; u: popup.u; text: popup.noText; onClicked: popup.cancelled() }
                SkinButton { objectName: "ButtonYes"; u: popup.u; primary: true; text: popup.yesText; onClicked: popup.confirmed() }
            }
        }
    }
}
