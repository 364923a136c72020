pragma ComponentBehavior: Bound
import QtQuick
import Quibblix.Text
import Quibblix.Toolkit
import Quibblix.Ui
import Quibblix.Windows.Achievements as Achievements

// One achievement's card: the icon with its level badge, the title, then the description with the
// progress bar or the medals, or, once clicked, the mission's words with the found ones struck through.
Rectangle {
    id: cardView
    required property Achievements.AchievementCard card
    implicitHeight: Math.max(icon.height, body.implicitHeight) + 2 * Style.spacing
    radius: Style.radius
    color: Skins.role.PanelBackgroundColor
    border.width: Skins.role.PanelFrameEnabled ? 2 : 0
    border.color: Skins.role.PanelFrameColor

    Glow {
        running: cardView.card.glowing
        visible: cardView.card.glowing
        spread: 10
    }
    Accessible.role: cardView.card.clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: cardView.card.title
    Accessible.description: cardView.card.description
    Accessible.onPressAction: if (cardView.card.clickable) cardView.card.Click()
    MouseArea {
        anchors.fill: parent
        enabled: cardView.card.clickable
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: cardView.card.Click()
    }

    Item {
        id: icon
        x: Style.spacing
        y: Style.spacing
        width: 64
        height: 64
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Skins.role.BackgroundColor
            opacity: 0.55
        }
        Text {
            anchors.centerIn: parent
            text: cardView.card.iconGlyph
            font.family: Fonts.symbolFamily
            font.pixelSize: 40
            color: cardView.card.grayScale ? "#8a8a8a" : Skins.role.PrimaryColor
            opacity: cardView.card.grayScale ? 0.65 : 1
        }
        Rectangle {
            objectName: "LevelBadge"
            width: 26
            height: 26
            radius: 13
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -4
            color: cardView.card.badgeColor
            border.width: 1
            border.color: Qt.darker(cardView.card.badgeColor, 1.4)
            Text {
                anchors.centerIn: parent
                text: cardView.card.levelText
                color: cardView.card.levelTextColor
                font.pixelSize: 14
                font.bold: true
            }
        }
    }

    Column {
        id: body
        anchors.left: icon.right
        anchors.right: parent.right
        anchors.leftMargin: Style.spacing
        anchors.rightMargin: Style.spacing
        y: Style.spacing
        spacing: 6

        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: cardView.card.title
            color: Skins.role.PanelTextLightColor
            font.pixelSize: Style.fontSize + 1
            font.bold: true
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            visible: cardView.card.descriptionVisible
            textFormat: Text.PlainText
            text: cardView.card.description
            color: Skins.role.PanelTextNormalColor
            font.pixelSize: Style.smallFontSize + 1
            wrapMode: Text.WordWrap
        }
        Row {
            width: parent.width
            spacing: 8
            visible: cardView.card.progressVisible
            Rectangle {
                objectName: "ProgressBar"
                width: parent.width - values.width - parent.spacing
                height: 10
                anchors.verticalCenter: parent.verticalCenter
                radius: 5
                color: Skins.role.SliderBackgroundColor
                Rectangle {
                    width: parent.width * cardView.card.progress
                    height: parent.height
                    radius: 5
                    color: Skins.role.PrimaryColor
                }
            }
            Text {
                id: values
                text: (cardView.card.progressValueVisible ? cardView.card.progressValueText + " / " : "")
                      + cardView.card.progressMaxValueText
                color: Skins.role.PanelTextNormalColor
                font.pixelSize: Style.smallFontSize
            }
        }
        Text {
            objectName: "Medals"
            visible: cardView.card.medalsVisible
            text: cardView.card.medalsText
            color: Skins.role.PrimaryColor
            font.pixelSize: 26
        }
        Flow {
            width: parent.width
            visible: cardView.card.wordListVisible
            spacing: 4
            Repeater {
                model: cardView.card.wordList
                Text {
                    required property var modelData
                    required property int index
                    // Plain text: the words are the server's.
                    textFormat: Text.PlainText
                    text: modelData.word + (index + 1 < cardView.card.wordList.length ? "," : "")
                    font.strikeout: modelData.found
                    color: modelData.found ? Skins.role.PanelTextDarkColor : Skins.role.PanelTextLightColor
                    font.pixelSize: Style.smallFontSize + 1
                }
            }
        }
    }
}
