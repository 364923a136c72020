import QtQuick
import Quibblix.Root
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Windows.Achievements as Achievements

// The newly completed achievement over the dimmed main menu: a heading, its glowing card and the
// button that shows the next one or, after the last, the achievement window.
Item {
    id: view
    required property Achievements.NewAchievementPopupWindow controller
    anchors.fill: parent
    readonly property real u: InterfaceScaler.scaleFactor

    Rectangle {
        anchors.fill: parent
        color: Skins.role.ButtonShadowColor
        MouseArea { anchors.fill: parent; Accessible.ignored: true }
    }
    Panel {
        objectName: "NewAchievementPanel"
        width: Math.min(view.width / view.u - 2 * Style.padding, 440)
        anchors.centerIn: parent
        scale: view.u
        padding: Style.padding

        Column {
            width: parent.width
            spacing: Style.spacing
            SkinText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "PrimaryColor"
                text: view.controller.HeaderText.text
                font.pixelSize: Style.headingFontSize
                font.bold: true
            }
            AchievementCardView {
                width: parent.width
                card: view.controller.card
            }
            ActionButton {
                width: parent.width
                primary: true
                element: view.controller.ButtonOK
            }
        }
    }
}
