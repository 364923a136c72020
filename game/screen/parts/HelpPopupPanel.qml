import QtQuick
import Quibblix.Ui
import Quibblix.Toolkit

// What the stars after a party mean, opened by the round-ended window's help button. The dimmed
// screen behind it closes it too.
Item {
    id: popup
    property QtObject game: null
    property real u: 1
    readonly property var t: game.texts
    visible: game.roundEnded.helpPopupVisible
    objectName: "HelpPopupWindow"

    Rectangle {
        anchors.fill: parent
        color: Skins.role.BackgroundColor
        opacity: 0.7
        MouseArea { anchors.fill: parent; onClicked: popup.game.buttonHelpPopupClose.Click() }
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
                text: popup.t.HelpPopupHeader.text + " \u2605"
                color: Skins.role.PanelTextLightColor
                font.pixelSize: 24 * popup.u
                font.bold: true
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: popup.t.HelpPopupText.text
                color: Skins.role.PanelTextNormalColor
                font.pixelSize: 17 * popup.u
            }
            GameButton {
                objectName: "ButtonHelpPopupClose"
                anchors.horizontalCenter: parent.horizontalCenter
                u: popup.u
                primary: true
                text: popup.t.ButtonHelpPopupClose.text
                onClicked: popup.game.buttonHelpPopupClose.Click()
            }
        }
    }
}
