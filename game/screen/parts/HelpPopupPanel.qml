import QtQuick
import Quibblix.Game
import Quibblix.Ui
import Quibblix.Toolkit

// What the stars after a party mean, opened by the round-ended window's help button. The dimmed
// screen behind it closes it too.
Item {
    id: popup
    required property GameController game
    property real u: 1
    visible: game.roundEnded.helpPopupVisible
    objectName: "HelpPopupWindow"

    Rectangle {
        anchors.fill: parent
        color: Skins.role.BackgroundColor
        opacity: 0.7
        // A tap beside the popup does what its button does; the reader has the button.
        MouseArea { anchors.fill: parent; Accessible.ignored: true; onClicked: popup.game.buttonHelpPopupClose.Click() }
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
                text: popup.game.HelpPopupHeader.text + " \u2605"
                color: Skins.role.PanelTextLightColor
                font.pixelSize: 24 * popup.u
                font.bold: true
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: popup.game.HelpPopupText.text
                color: Skins.role.PanelTextNormalColor
                font.pixelSize: 17 * popup.u
            }
            GameButton {
                objectName: "ButtonHelpPopupClose"
                anchors.horizontalCenter: parent.horizontalCenter
                u: popup.u
                primary: true
                text: popup.game.buttonHelpPopupClose.label.text
                onClicked: popup.game.buttonHelpPopupClose.Click()
            }
        }
    }
}
