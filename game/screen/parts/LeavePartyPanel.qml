import QtQuick
import Quibblix.Game
import Quibblix.Ui
import Quibblix.Toolkit

// The question before leaving a party under way: what leaving costs, Leave with its countdown,
// and Stay. The dimmed screen behind it closes it too.
Item {
    id: popup
    required property GameController game
    property real u: 1
    visible: game.leavePopupWindow.visible
    objectName: "LeavePartyPopupWindow"

    Rectangle {
        anchors.fill: parent
        color: Skins.role.BackgroundColor
        opacity: 0.7
        // A tap beside the popup does what its button does; the reader has the button.
        MouseArea { anchors.fill: parent; Accessible.ignored: true; onClicked: popup.game.buttonStay.Click() }
    }
    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40 * popup.u, 420 * popup.u)
        implicitHeight: column.implicitHeight + 2 * padding
        Column {
            id: column
            width: parent.width
            spacing: 16 * popup.u
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: popup.game.LeavePartyHeader.text
                color: Skins.role.PanelTextLightColor
                font.pixelSize: 24 * popup.u
                font.bold: true
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: popup.game.LeavePartyDescription.text
                color: Skins.role.PanelTextNormalColor
                font.pixelSize: 18 * popup.u
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14 * popup.u
                GameButton {
                    objectName: "ButtonStay"
                    u: popup.u
                    primary: true
                    text: popup.game.buttonStay.label.text
                    onClicked: popup.game.buttonStay.Click()
                }
                GameButton {
                    objectName: "ButtonLeaveParty"
                    u: popup.u
                    text: popup.game.buttonLeaveParty.label.text
                    onClicked: popup.game.buttonLeaveParty.Click()
                }
            }
        }
    }
}
